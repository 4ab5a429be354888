#pragma once

#include <initializer_list>

#include "engine/base/run_long.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/buttons_main.h"
#include "levels/common/scene_root.h"

namespace orlo {

/// The base of every pop-up. It pauses and darkens the scene, slides in from above, passes touches
/// to its own buttons, and slides out below on the back key or a touch beside its panel.
/// It is active for a tick before it slides in, so a scene keeps it out of view.
class PopUp_Controller : public Component {
 public:
  /// `Destroy`: it shows itself when it starts, and is gone once hidden.
  /// `SetInactive`: it waits for `Show`, any number of times.
  enum class POPUP_HIDE_ACTION { Destroy, SetInactive };
  using actionPopUpEvent = Callback<void(PopUp_Controller&)>;

  static void Describe(TypeBuilder<PopUp_Controller>& type);

  /// From `Show` until the game goes on. The holder tests it, so that only one is ever open.
  static inline RunLong<bool> isPopUpOpen{false};

  POPUP_HIDE_ACTION popupHideAction = POPUP_HIDE_ACTION::Destroy;
  /// The pop-up's own, for its buttons.
  Ref<TouchableObjectController> scritp_TouchableObjectController;
  /// Optional, and hidden at the start.
  Ref<ButtonsMain> buttonClose;
  /// The panel: a touch outside it hides the pop-up.
  Ref<SpriteRenderer> selfBgSprite;
  /// The scene's root, whose touches wait meanwhile. The holder sets it.
  Ref<GamesMainTouchableController> Script_GamesMainTouchableController;
  float showDelay = 0;

  actionPopUpEvent OnPopUpShow;
  /// Raised when the game runs again, so it may open the next pop-up. Each show clears it: set it
  /// just before `Hide`.
  actionPopUpEvent OnPopUpHide;

  void Show();
  /// Calls off a show that is under way. Does nothing while it is hiding or hidden.
  void Hide();

  /// Swaps in the atlases.
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  /// A pop-up that goes with its scene must not leave the game paused.
  void OnDestroy() override;

 protected:
  /// Once, at the start: the place to bind the buttons' actions.
  virtual void Init() {}

  // Showing, in order.
  virtual void ShowStart();
  virtual void PlaySoundShow();
  virtual void ShowStartTween();
  virtual void OnShowStart() {}
  virtual void OnShowUpdate() {}
  virtual void OnShowComplete();
  /// An override calls this, then watches its buttons.
  virtual void AddButtonEvent();

  // What asks to hide.
  /// The back key or the menu key.
  virtual void OnBackKey() { Hide(); }
  virtual void TouchOutsideHide() { Hide(); }
  virtual void OnButtonCloseClick();

  // Hiding, in order.
  void RemoveButtonEvent();
  virtual void HideStartTween();
  virtual void OnHideStart() {}
  virtual void OnHideComplete();

  // For a pop-up's own buttons.
  template <class Self>
  void Bind(ButtonsMain& button, void (Self::*onClick)()) {
    auto* self = static_cast<Self*>(this);
    button.OnButtonsMainAction = {this, [self, onClick](ButtonsMain&) { (self->*onClick)(); }};
  }
  /// Until the next hide.
  void Watch(std::initializer_list<Ref<ButtonsMain>> buttons);
  static void PlaySoundTap();

 private:
  enum class State { Hidden, Waiting, Shown, Hiding };

  void OnTouchDownOutside();
  TouchableObjectController& SceneTouch() const;
  /// The y at which the panel is just out of view.
  float OffscreenY() const;
  void ResumeGame();

  State state_ = State::Hidden;
};

}  // namespace orlo
