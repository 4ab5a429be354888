#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// A door's light: red while the robot is away, blue while it stands in the door's sensor. A tap
/// on a blue light that may be tapped ends the drive.
class Level_05_DoorLED : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_05_DoorLED>& type);

  Callback<> OnDoorLEDTap;
  Ref<SpriteRenderer> selfSpriteRED;
  /// Over the red one.
  Ref<SpriteRenderer> selfSpriteBLUE;
  /// Alpha units a second.
  float speedShow = 5.5f;

  bool IsCanTap() const { return isCanTap; }
  void SetIsCanTap(bool flag) { isCanTap = flag; }
  bool IsRobotTrigered() const { return isRobotTrigered; }

  /// Turns blue, with a sound.
  void ShowLED();
  void HideLED();
  /// Red at once, and no longer blue for the robot.
  void ColorReset();

  void OnTouchUp(WatchTouchableObjects&) override;

 private:
  void Fade(float red, float blue);
  void OnColorUpdateRED(float val);
  void OnColorUpdateBLUE(float val);

  bool isCanTap = false;
  bool isRobotTrigered = false;
};

/// A door's sensor area: it tells when the robot comes in and goes out.
class Level_05_DoorRobotLisener : public Component, public ContactListener {
 public:
  Callback<> OnDoorRobotLisenerTriggerEnter;
  Callback<> OnDoorRobotLisenerTriggerExit;

  /// The robot is in the area now.
  bool IsRobotInside() const { return static_cast<bool>(robotCollider); }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// Empty once the robot is gone, which ends a contact without a notice.
  Ref<Collider> robotCollider;
};

/// A door of the hall. Tapped at its blue light, it slides open and the robot leaves.
class Level_05_Door : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_Door>& type);

  Callback<void(Level_05_Door&)> OnDoorOpenComplete;
  Callback<void(Level_05_Door&)> OnDoorCloseComplete;
  /// Never raised.
  Callback<void(Level_05_Door&)> OnDoorTap;
  Ref<Level_05_DoorLED> script_DoorLED;
  Ref<Level_05_DoorRobotLisener> script_DoorRobotLisener;

  void Open();
  /// Shut at once, with its light red.
  void Close();
  /// While it is held, the light stays red and cannot be tapped, whoever comes and goes.
  void SetHeld(bool flag);

  void OnStart() override;

 private:
  void OnDoorRobotLisenerTriggerEnter();
  void OnDoorRobotLisenerTriggerExit();
  void OnDoorLEDTap();
  void OnOpenComplete();
  void OnCloseComplete();

  bool isHeld = false;
};

/// The doors of the hall.
class Level_05_DoorsController : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_DoorsController>& type);

  /// Never bound.
  Callback<> OnDoorsControllerComplete;
  std::vector<Ref<Level_05_Door>> list_Doors;
  /// The door beside a repair; empty otherwise.
  Ref<Level_05_Door> temporarilyDisactiveDoor;

  /// Shuts every door, and lets its light be tapped or not.
  void SetDoorActive(bool flag);
  /// Lets every light be tapped or not, and leaves the doors as they are.
  void SetLightsCanTap(bool flag);
  /// A repair begins: no door may end the drive until it is done.
  void SetDoorDisactiveTemporarily();
  /// The repair is done: every light shows again where the robot is.
  void SetActiveTemporarilyDoor();

  void OnStart() override;

 private:
  void OnDoorOpenComplete(Level_05_Door& door);
  void OnDoorCloseComplete(Level_05_Door& door);
};

}  // namespace orlo
