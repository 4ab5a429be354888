#pragma once

#include "engine/base/event.h"
#include "engine/render/label.h"
#include "framework/input/buttons_main.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

class SpriteRenderControllier;
class ToysRoom_FortuneWhellController;

/// The gift's one button: first it stops the wheel, then it takes the prize.
class ToysRoom_FortuneWhell_Button : public ButtonsMain {
 public:
  enum class BUTTON_STATE { button_stop = 0, button_get = 1 };

  static void Describe(TypeBuilder<ToysRoom_FortuneWhell_Button>& type);

  Ref<Label> textMesh;
  Ref<SpriteRenderControllier> script_SpriteRenderControllier;

  BUTTON_STATE ButtonState() const { return buttonState; }

  /// Shrunk to nothing, `button_stop` and inactive.
  void Init(TouchableObjectController& _popupTouchableObjectController);
  /// An inactive button stands in the pop-up's pass-by list, so no touch reaches it.
  void SetState(BUTTON_STATE _buttonState, bool isActive);
  void Show();
  void Hide();
  void OnShowComplete();
  void OnHideComplete();

 private:
  Ref<TouchableObjectController> popupTouchableObjectController;
  BUTTON_STATE buttonState = BUTTON_STATE::button_stop;
  Ref<Node> parentTransform;
  Vec3 startLocalPos{0};
};

/// The gift: it slides in over the paused room, spins the wheel to the prize chosen beforehand,
/// and leaves upward once the child has taken it.
class PopUp_ToysRoom : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_ToysRoom>& type);

  /// The child took the prize.
  actionPopUpEvent OnPopUpToysRoomTouch;
  /// It has left the screen after the prize was taken.
  actionPopUpEvent OnPopUpToysRoomApply;
  Ref<ToysRoom_FortuneWhell_Button> script_Button;
  Ref<ToysRoom_FortuneWhellController> script_WhellController;

  void OnButtonTap(ButtonsMain& selfButton);
  void OnFortuneWhellControllerStartRotationComplete();
  void OnFortuneWhellControllerStopRotationComplete();
  void OnFortuneWhellControllerWinIcoHideComplete();

 protected:
  void Init() override;
  void OnShowStart() override;
  void OnShowComplete() override;
  void AddButtonEvent() override;
  void PlaySoundShow() override {}
  void TouchOutsideHide() override {}
  void HideStartTween() override;
  /// A prize not taken would leave the box full and the room waiting for good: the gift is only
  /// left by taking it.
  void OnBackKey() override {}
};

}  // namespace orlo
