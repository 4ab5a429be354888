/*
 * Turns the robot's presence at a door into a light that can be tapped to end the drive. The
 * sensor remembers the robot's collider and notifies its door, which switches the light unless the
 * door is held. A tap on a blue light hides the panel, takes the repairs out of touch and slides
 * the door up; when the slide ends, the controller sends the robot away. The controller also holds
 * and releases all doors around a repair, and on release each light is set again from what the
 * sensor remembers.
 */
#include "levels/level05/doors.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/level05/breakings.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr char kRobotTag[] = "Level_05_Robot";
// Both heights are local to the door's parent, as Open and Close work in local space.
constexpr float kOpenY = 380;
constexpr float kClosedY = -33.32f;
constexpr float kOpenSeconds = 1.5f;
/// After a door has opened, the view waits this long before it goes back.
constexpr float kCameraBackDelay = 1.5f;

}  // namespace

// The light.

void Level_05_DoorLED::Describe(TypeBuilder<Level_05_DoorLED>& type) {
  using Self = Level_05_DoorLED;
  type.Base<GamesTouchableObject>()
      .Field("selfSpriteRED", &Self::selfSpriteRED)
      .Field("selfSpriteBLUE", &Self::selfSpriteBLUE)
      .Field("speedShow", &Self::speedShow)
      .Method("OnColorUpdateRED", &Self::OnColorUpdateRED)
      .Method("OnColorUpdateBLUE", &Self::OnColorUpdateBLUE);
}

void Level_05_DoorLED::ShowLED() {
  // A repeated entry neither replays the sound nor restarts the fade.
  if (isRobotTrigered) return;
  isRobotTrigered = true;
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_DoorLED_Show);
  Fade(0, 1);
}

void Level_05_DoorLED::HideLED() {
  if (!isRobotTrigered) return;
  isRobotTrigered = false;
  Fade(1, 0);
}

void Level_05_DoorLED::Fade(float red, float blue) {
  // The earlier fade is stopped once, before either new tween starts; stopping between them would
  // end the red one just begun. Each tween starts from the present alpha, so a reversal does not
  // jump: at 5.5 a second, a blue light caught at 0.4 is gone in about 0.07 s.
  Tween::Stop(node(), TweenKind::Value);
  Tween::Value(node(), selfSpriteRED->color.a, red)
      .Speed(speedShow)
      .OnUpdate(this, &Level_05_DoorLED::OnColorUpdateRED);
  Tween::Value(node(), selfSpriteBLUE->color.a, blue)
      .Speed(speedShow)
      .OnUpdate(this, &Level_05_DoorLED::OnColorUpdateBLUE);
}

void Level_05_DoorLED::ColorReset() {
  // A fade still running would write over the colours set below.
  Tween::Stop(node());
  OnColorUpdateRED(1);
  OnColorUpdateBLUE(0);
  // Red means the robot is not seen; a later entry must turn it blue again.
  isRobotTrigered = false;
}

// Colour and alpha carry the same value, so 0.5 means half in all four channels. Fade reads the
// alpha back as its starting point.
void Level_05_DoorLED::OnColorUpdateRED(float val) { selfSpriteRED->color = {val, val, val, val}; }

void Level_05_DoorLED::OnColorUpdateBLUE(float val) {
  selfSpriteBLUE->color = {val, val, val, val};
}

void Level_05_DoorLED::OnTouchUp(WatchTouchableObjects&) {
  if (!isCanTap || !isRobotTrigered) return;
  // The callback is copied before it is called, so a handler may rebind or clear the member while
  // it runs. The other callbacks below follow the same pattern.
  if (auto call = OnDoorLEDTap) call();
}

// The sensor.

void Level_05_DoorRobotLisener::OnTriggerEnter(Collider& other) {
  if (other.node().tag != kRobotTag) return;
  // Stored even if the door is held and ignores the notice, since SetHeld and Close ask for it
  // later.
  robotCollider = other;
  if (auto call = OnDoorRobotLisenerTriggerEnter) call();
}

void Level_05_DoorRobotLisener::OnTriggerExit(Collider& other) {
  if (other.node().tag != kRobotTag) return;
  robotCollider = nullptr;
  if (auto call = OnDoorRobotLisenerTriggerExit) call();
}

// The door.

void Level_05_Door::Describe(TypeBuilder<Level_05_Door>& type) {
  using Self = Level_05_Door;
  type.Field("script_DoorLED", &Self::script_DoorLED)
      .Field("script_DoorRobotLisener", &Self::script_DoorRobotLisener)
      .Method("OnOpenComplete", &Self::OnOpenComplete)
      .Method("OnCloseComplete", &Self::OnCloseComplete);
}

void Level_05_Door::OnStart() {
  script_DoorRobotLisener->OnDoorRobotLisenerTriggerEnter = {
      this, &Level_05_Door::OnDoorRobotLisenerTriggerEnter};
  script_DoorRobotLisener->OnDoorRobotLisenerTriggerExit = {
      this, &Level_05_Door::OnDoorRobotLisenerTriggerExit};
  GamesMainTouchableController::SceneTouches().AddWatchObject(*script_DoorLED);
  script_DoorLED->OnDoorLEDTap = {this, &Level_05_Door::OnDoorLEDTap};
}

void Level_05_Door::OnDoorRobotLisenerTriggerEnter() {
  // An entry during a hold is not lost: the light catches up when SetHeld(false) asks the sensor.
  if (!isHeld) script_DoorLED->ShowLED();
}

void Level_05_Door::OnDoorRobotLisenerTriggerExit() { script_DoorLED->HideLED(); }

void Level_05_Door::SetHeld(bool flag) {
  isHeld = flag;
  // Releasing a door always makes its light tappable, so a caller that wants otherwise has to set
  // it afterwards, as SetDoorActive does.
  script_DoorLED->SetIsCanTap(!flag);
  if (flag) return script_DoorLED->HideLED();
  // A robot that came in or stayed during the hold causes no new entry event, so the sensor is
  // asked directly.
  if (script_DoorRobotLisener->IsRobotInside()) script_DoorLED->ShowLED();
}

// The robot is not sent off here; that waits until the door is fully open. If there is no level,
// the door still opens.
void Level_05_Door::OnDoorLEDTap() {
  if (Level_05_General* level = Level_05_General::Instance()) {
    level->script_ControllPanel->HidePanel();
    level->script_BreakingsController->RemoveRepearsFromTouches();
  }
  Open();
}

void Level_05_Door::Open() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Tween::MoveTo(node(), {.y = kOpenY}, Space::Local)
      .Time(kOpenSeconds)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_05_Door::OnOpenComplete);
}

void Level_05_Door::OnOpenComplete() {
  if (auto call = OnDoorOpenComplete) call(*this);
}

void Level_05_Door::Close() {
  // Clears the triggered flag as well as the colours; otherwise ShowLED at the end would return
  // early for a robot already inside.
  script_DoorLED->ColorReset();
  // An opening still under way would otherwise pull the door up again and report it as open.
  Tween::Stop(node(), TweenKind::Move);
  Vec3 position = node().LocalPosition();
  position.y = kClosedY;
  node().SetLocalPosition(position);
  // The robot of the next drive is seen afresh.
  if (!isHeld && script_DoorRobotLisener->IsRobotInside()) script_DoorLED->ShowLED();
}

void Level_05_Door::OnCloseComplete() {
  if (auto call = OnDoorCloseComplete) call(*this);
}

// The doors.

void Level_05_DoorsController::Describe(TypeBuilder<Level_05_DoorsController>& type) {
  type.Field("list_Doors", &Level_05_DoorsController::list_Doors);
}

void Level_05_DoorsController::OnStart() {
  for (const Ref<Level_05_Door>& door : list_Doors) {
    door->OnDoorOpenComplete = {this, &Level_05_DoorsController::OnDoorOpenComplete};
    door->OnDoorCloseComplete = {this, &Level_05_DoorsController::OnDoorCloseComplete};
  }
}

void Level_05_DoorsController::SetDoorActive(bool flag) {
  for (const Ref<Level_05_Door>& door : list_Doors) {
    // The order matters: SetHeld(false) turns tapping on, so the flag has to be applied after it.
    // Close comes last and lights the door afresh if the robot is inside.
    door->SetHeld(false);
    door->script_DoorLED->SetIsCanTap(flag);
    door->Close();
  }
}

void Level_05_DoorsController::SetLightsCanTap(bool flag) {
  for (const Ref<Level_05_Door>& door : list_Doors) door->script_DoorLED->SetIsCanTap(flag);
}

void Level_05_DoorsController::SetDoorDisactiveTemporarily() {
  temporarilyDisactiveDoor = nullptr;
  for (const Ref<Level_05_Door>& door : list_Doors) {
    // Read before this door is held, because SetHeld(true) clears the triggered flag through
    // HideLED. If several lights are blue, the first in list order is remembered.
    if (!temporarilyDisactiveDoor && door->script_DoorLED->IsRobotTrigered()) {
      temporarilyDisactiveDoor = door;
    }
    door->SetHeld(true);
  }
}

void Level_05_DoorsController::SetActiveTemporarilyDoor() {
  // All doors were held, so all are released, not just the remembered one, and every light can be
  // tapped again.
  for (const Ref<Level_05_Door>& door : list_Doors) door->SetHeld(false);
  temporarilyDisactiveDoor = nullptr;
}

void Level_05_DoorsController::OnDoorOpenComplete(Level_05_Door&) {
  if (Level_05_General* level = Level_05_General::Instance()) {
    // Any door ends the drive in the same way. The slide takes 1.5 s and the delay passed here
    // another 1.5 s, so the view starts back about 3 s after the tap.
    level->script_ControllPanel->HideRobotAuto(kCameraBackDelay);
  }
}

void Level_05_DoorsController::OnDoorCloseComplete(Level_05_Door&) {
  if (auto call = OnDoorsControllerComplete) call();
}

}  // namespace orlo
