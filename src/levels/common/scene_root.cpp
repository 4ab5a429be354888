/*
 * Connects a scene's touch controller to the objects being touched. OnStart binds the controller's
 * callbacks to this class, and each event then goes to the objects held or moving, or back to the
 * controller through its Send methods. The back key does not come by this path; it is polled on
 * each update.
 */
#include "levels/common/scene_root.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "framework/core/camera_fade_controller.h"
#include "levels/common/boy_controller.h"

namespace orlo {

using Root = GamesMainTouchableController;

void GamesMainTouchableController::Describe(TypeBuilder<GamesMainTouchableController>& type) {
  type.Field("script_TouchableObjectController", &Root::script_TouchableObjectController)
      .Field("script_BoyController", &Root::script_BoyController);
}

// An override must call this one, or the callbacks stay unbound and the hero is not initialised.
void GamesMainTouchableController::OnStart() {
  TouchableObjectController& touch = *script_TouchableObjectController;
  // The bound methods are virtual, so a subclass that overrides one receives the event without
  // binding anything itself.
  touch.OnTouchSimpleDownUpdate = {this, &Root::OnTouchSimpleDownUpdate};
  touch.OnMoveObject = {this, &Root::OnMoveObject};
  touch.OnMoveObjectToPosition = {this, &Root::OnMoveObjectToPosition};
  touch.OnTouchDown = {this, &Root::OnTouchDown};
  touch.OnTouchUp = {this, &Root::OnTouchUp};
  touch.OnTouchUpOutside = {this, &Root::OnTouchUpOutside};
  touch.OnMoveObjectStay = {this, &Root::OnMoveObjectStay};
  if (script_BoyController) script_BoyController->Init();
}

void GamesMainTouchableController::OnUpdate() {
  if (Input::WentDown(Key::Escape)) OnEscapeClick();
}

void GamesMainTouchableController::OnTouchSimpleDownUpdate(Vec3 pos) {
  ForEachHandler(script_TouchableObjectController->List_touched_objects(),
                 [pos](GamesTouchableObject& held, auto&) { held.OnTouchSimpleDownUpdate(pos); });
}

void GamesMainTouchableController::OnMoveObjectStay() {
  ForEachHandler(script_TouchableObjectController->List_moving_objects(),
                 &GamesTouchableObject::OnMoveObjectStay);
}

Vec3 GamesMainTouchableController::OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) {
  auto* dragged = obj.SelfComponent.As<GamesTouchableObject>();
  // The object may answer with another position than the one asked for, which lets it limit its
  // own drag. For a component that is not a GamesTouchableObject, the position goes back
  // unchanged.
  return dragged ? dragged->OnMovePos(newPos, obj) : newPos;
}

void GamesMainTouchableController::OnTouchDown() {
  script_TouchableObjectController->SendTouchDown();
}

void GamesMainTouchableController::OnTouchUp() { script_TouchableObjectController->SendTouchUp(); }

void GamesMainTouchableController::OnTouchUpOutside() {
  script_TouchableObjectController->SendTouchUpOutside();
}

bool GamesMainTouchableController::IsSceneFadingIn() {
  // Counts from the loading of the scene, not from a signal of the fade itself, so the answer
  // turns false once timeCameraFade has passed.
  return Clock::SinceSceneLoad() < CameraFadeController::timeCameraFade;
}

}  // namespace orlo
