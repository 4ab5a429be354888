#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "framework/input/buttons_main.h"
#include "framework/input/object_size_getter.h"
#include "levels/common/scene_root.h"
#include "toysroom/cabinet_item.h"

namespace orlo {

class ToysRoom_BoxController;
class ToysRoom_Buttons_Star;
class ToysRoom_CabinetController;
class ToysRoom_Transport_Controller;

/// A button of the room: it slides down from above the top edge when the room has a use for it.
class ToysRoom_Buttons : public ButtonsMain {
 public:
  enum class BUTTON_TYPE { back = 0, play = 1, star = 2, skin = 3 };
  /// Nothing enters `progress`.
  enum class BUTTON_STATUS { show = 0, hide = 1, progress = 2 };

  static void Describe(TypeBuilder<ToysRoom_Buttons>& type);

  BUTTON_TYPE buttonType = BUTTON_TYPE::back;
  Ref<objectSizeGetter> script_objectSizeGetter;
  Vec3 showPos{0}, hidePos{0};

  BUTTON_STATUS ButtonStatus() const { return buttonStatus; }

  virtual void OnShowComplete();
  virtual void Show();
  virtual bool GetButtonShow() { return true; }
  virtual void StartScene() {}
  /// Watched (but the star), then parked above the top edge unless it is shown.
  virtual void Init();
  void ButtonPulseAnim(bool flag) { IsAnimation = flag; }

 protected:
  BUTTON_STATUS buttonStatus = BUTTON_STATUS::show;
};

/// Shown once a box has been filled; it breathes when it has come down.
class ToysRoom_Buttons_Play : public ToysRoom_Buttons {
 public:
  static void Describe(TypeBuilder<ToysRoom_Buttons_Play>& type);
  void OnShowComplete() override;
  bool GetButtonShow() override;
};

/// Shown once a box has been filled; it has no action yet.
class ToysRoom_Buttons_Skin : public ToysRoom_Buttons {
 public:
  static void Describe(TypeBuilder<ToysRoom_Buttons_Skin>& type);
  bool GetButtonShow() override;
};

/// The room's buttons, in a fixed order, with one tap callback for them all.
class ToysRoom_ButtonsController : public Component {
 public:
  using actionButtonsController = Callback<void(ToysRoom_Buttons&)>;

  static void Describe(TypeBuilder<ToysRoom_ButtonsController>& type);

  actionButtonsController OnButtonsControllerButtonTap;
  std::vector<Ref<ToysRoom_Buttons>> list_Buttons;

  void Init();
  void OnButtonsMainAction(ButtonsMain& self);
  void StartScene();
  /// Null when no button has that type.
  ToysRoom_Buttons* GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE buttonType);
  void StarDecrease();
};

/// A marker with no behaviour of its own.
class ToysRoom_StarBox : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_StarBox>&) {}
};

/// The root of the room: it sets the room up, handles its buttons, chooses the prize of each box
/// and hands it over once the gift has closed.
class ToysRoom_General : public GamesMainTouchableController {
 public:
  static void Describe(TypeBuilder<ToysRoom_General>& type);

  Ref<ToysRoom_ButtonsController> script_ButtonsController;
  Ref<ToysRoom_BoxController> script_BoxController;
  Ref<ToysRoom_CabinetController> script_CabinetController;
  Ref<ToysRoom_Transport_Controller> script_TransportController;
  Ref<Node> receiveToyPositionTransform;

  /// The room's root, while one is loaded.
  static ToysRoom_General* Instance();
  /// Swaps the real pictures in for the placeholders of what was made at run time.
  static void Dress(Node& made);
  /// The prize of the box being filled; points into the cabinet's list.
  ToysRoom_CabinetItem_Struct* CurrentOpenToy() const { return currentOpenToy; }

  void OnStart() override;
  void StartScene();
  void OnButtonsControllerButtonTap(ToysRoom_Buttons& button);
  void ChangeScene();
  void OnChangeSceneComplete();
  void InitOpenToy();
  void OnBoxControllerToysRecive();
  Routine WaitWithDelay(Ref<ToysRoom_Buttons_Star> buttonStar);

 private:
  ToysRoom_CabinetItem_Struct* currentOpenToy = nullptr;
};

}  // namespace orlo
