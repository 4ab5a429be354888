/*
 * Follows pointers over a set of watched objects and turns them into presses, drags and releases.
 * Each tick `OnUpdate` hands a pointer to `Poll`, which first moves what that finger drags and
 * then runs `Press` or `Release`; these fill the touched, moving and released lists before the
 * owner's callback is called. The lists share the same records, so a finger id or point written
 * through one list is seen through the others. Callbacks may change the lists, which is why the
 * walks that call them are written to survive it.
 */
#include "framework/input/touchable_object_controller.h"

#include <set>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// Each further object that is dragged at once lies this much nearer.
constexpr float kDragDepthStep = 0.01f;

// Needs a main camera, since the pointer is used unchecked.
Vec3 WorldPoint(Vec2 pixel, float depth = 0) {
  return Camera::Main()->ScreenToWorld({pixel, depth});
}

// Matches by node rather than by record, so it also finds an earlier record of an object that has
// since been watched again.
auto FindRecord(auto& list, const Node* obj) {
  return std::ranges::find(
      list, obj, [](const WatchRecord& each) -> const Node* { return each->SelfObj.get(); });
}

bool Holds(const WatchList& list, const WatchRecord& record) {
  return std::ranges::count(list, record) > 0;
}

/// Removes one finger's records from a list, and answers them, the last first.
WatchList TakeFinger(WatchList& list, int fingerId) {
  const auto isHeld = [=](const WatchRecord& record) { return record->TouchFingerId == fingerId; };
  WatchList taken;
  // The copy must come before the erase, which drops the same records from the list.
  std::copy_if(list.rbegin(), list.rend(), std::back_inserter(taken), isHeld);
  std::erase_if(list, isHeld);
  return taken;
}

void StopBody(const WatchTouchableObjects& record) {
  if (record.SelfRigidbody2D) record.SelfRigidbody2D->velocity = {};
}

}  // namespace

void TouchableObjectController::Describe(TypeBuilder<TouchableObjectController>& type) {
  using Self = TouchableObjectController;
  type.Field("useTouchBy", &Self::useTouchBy)
      .Field("touchObjectReturn", &Self::touchObjectReturn)
      .Field("isUseMultyTouch", &Self::isUseMultyTouch)
      .Field("isSetAboveTouchWhenMoving", &Self::isSetAboveTouchWhenMoving)
      .Field("defZorder", &Self::defZorder);
}

void TouchableObjectController::AddWatchObject(Node& obj, Component* component,
                                               std::optional<touchType> type, bool isMove,
                                               RigidBody* rigidBody) {
  // The defaults are read now; changing `useTouchBy` or `defZorder` later does not alter records
  // already made.
  AddWatchObject(std::make_shared<WatchTouchableObjects>(obj, type.value_or(useTouchBy), component,
                                                         isMove, defZorder, rigidBody));
}

void TouchableObjectController::AddWatchObject(GamesTouchableObject& object) {
  AddWatchObject(object.node(), &object, object.selfTouchType, object.isMove);
}

void TouchableObjectController::AddWatchObject(WatchRecord record) {
  // Only the watch list gets the new record. A press or drag under way goes on with the old one in
  // its own list.
  const auto old = FindRecord(list_objects, record->SelfObj.get());
  (old != list_objects.end() ? *old : list_objects.emplace_back()) = std::move(record);
}

void TouchableObjectController::RemoveWatchObject(const Node& obj) {
  const auto record = FindRecord(list_objects, &obj);
  if (record != list_objects.end()) list_objects.erase(record);
}

WatchRecord TouchableObjectController::GetWatchObject(const Node& obj) const {
  const auto record = FindRecord(list_objects, &obj);
  return record != list_objects.end() ? *record : nullptr;
}

void TouchableObjectController::ChangeDefaultZOrder(const Node& obj, float zOrder) {
  // Takes effect when a drag next starts, because the depth is set only then.
  if (const WatchRecord record = GetWatchObject(obj)) record->ZOrder = zOrder;
}

void TouchableObjectController::AddUnprocessedObject(Node& obj) {
  if (std::ranges::count(list_UnprocessedObjects, Ref(obj)) > 0)
    return Log::Info("AddUnprocessedObject EXIST");
  list_UnprocessedObjects.emplace_back(obj);
}

void TouchableObjectController::RemoveUnprocessedObject(Node& obj) {
  std::erase(list_UnprocessedObjects, Ref(obj));
}

bool TouchableObjectController::IsUnprocessed(const WatchTouchableObjects& record) const {
  return std::ranges::count(list_UnprocessedObjects, record.SelfObj) > 0;
}

void TouchableObjectController::AddMovingObjectToList(const WatchRecord& record) {
  if (!record->SelfObj) return;
  Node& obj = *record->SelfObj;
  // An object already dragged is just handed to the new finger; its depth and last drag point
  // stay.
  if (const auto dragged = FindRecord(list_moving_objects, &obj);
      dragged != list_moving_objects.end()) {
    (*dragged)->TouchFingerId = record->TouchFingerId;
    return;
  }
  list_moving_objects.push_back(record);
  // Taking the object's own position as the last finger point makes the next step close the whole
  // gap: object at x 2, finger at 5, delta -3, target 5 if no compensation alters it. `Press`
  // overwrites this with the press point.
  record->PointPrevPosition = obj.Position();
  // The record is already in the list, so the count starts at 1: with `ZOrder` -10 the first
  // object goes to -10.01 and the second to -10.02.
  obj.SetZ(record->ZOrder - kDragDepthStep * list_moving_objects.size());
}

void TouchableObjectController::AddMovingObjectToList(const Node& obj) {
  if (const WatchRecord record = GetWatchObject(obj)) AddMovingObjectToList(record);
}

bool TouchableObjectController::IsDragging(const Node& obj) const {
  return FindRecord(list_moving_objects, &obj) != list_moving_objects.end();
}

void TouchableObjectController::ClearMoovingList() {
  list_touched_objects.clear();
  list_moving_objects.clear();
}

void TouchableObjectController::CancelTouches() {
  // The fingers are collected first because `Release` and its callbacks change both lists. The set
  // releases a finger once, even if it holds several objects.
  std::set<int> fingers;
  for (const WatchList* held : {&list_touched_objects, &list_moving_objects}) {
    for (const WatchRecord& record : *held) fingers.insert(record->TouchFingerId);
  }
  for (const int finger : fingers) Release(std::nullopt, finger) ? OnTouchUp() : OnTouchUpOutside();
}

void TouchableObjectController::SetIsWait(bool wait) {
  ClearMoovingList();
  ClearReleasedLists();
  isWait = wait;
}

Vec3 TouchableObjectController::GetTouchPos() const {
  if (Device::Type() == DeviceType::Desktop) return {Input::MousePosition(), 0};
  return Input::Touches().empty() ? Vec3(0) : Vec3(Input::Touches().front().position, 0);
}

bool TouchableObjectController::IsMouseDriven() {
  return Device::Type() == DeviceType::Desktop && !Input::IsFingerDown();
}

void TouchableObjectController::SendTouchDown() {
  ForEachHandler(list_touched_objects, &GamesTouchableObject::OnTouchDown);
}

void TouchableObjectController::SendTouchUp() {
  ForEachHandler(list_untouched_objects, &GamesTouchableObject::OnTouchUp);
}

void TouchableObjectController::SendTouchUpOutside() {
  ForEachHandler(list_untouched_outside_objects, &GamesTouchableObject::OnTouchUpOutside);
}

void TouchableObjectController::OnUpdate() {
  if (isWait) return;
  if (IsMouseDriven()) {
    // The mouse is polled even without a touch of its own, so that a drag goes on while no button
    // is down.
    const Touch* mouse = Input::MouseTouch();
    return Poll(Input::MousePosition(), mouse ? mouse->fingerId : 0, mouse);
  }
  for (const Touch& touch : Input::Touches()) {
    // A handler called for the previous finger may have set the wait.
    if (isWait) return;
    Poll(touch.position, touch.fingerId, &touch);
    if (!isUseMultyTouch) return;
  }
}

void TouchableObjectController::OnFocus(bool hasFocus) {
  if (hasFocus) return;
  Release(WorldPoint(GetTouchPos()), 0) ? OnTouchUp() : OnTouchUpOutside();
}

void TouchableObjectController::Poll(Vec2 position, int fingerId, const Touch* touch) {
  // The hold callback and the drag step come before the press or release, so a dropped object has
  // already reached the finger's last position when its release is handled.
  if (isTouchDown) OnTouchSimpleDownUpdate({Input::MousePosition(), 0});
  MoveObjects(position, fingerId);
  if (!touch) return;

  if (touch->phase == TouchPhase::Began) {
    isTouchDown = true;
    Press(WorldPoint(position), fingerId) ? OnTouchDown() : OnTouchDownOutside();
  } else if (touch->IsOver()) {
    isTouchDown = false;
    std::optional<Vec3> point;
    // A touch that is over in any other phase leaves the point empty, which `Release` treats as
    // cancelled.
    if (touch->phase == TouchPhase::Ended) point = WorldPoint(position);
    Release(point, fingerId) ? OnTouchUp() : OnTouchUpOutside();
  }
}

bool TouchableObjectController::Press(Vec3 point, int fingerId) {
  ClearReleasedLists();
  if (list_objects.empty()) return false;

  for (const WatchRecord& record : list_objects) {
    if (!isTouched(point, *record)) continue;
    StopBody(*record);
    record->TouchFingerId = fingerId;
    record->PointTouchDown = record->PointPrevPosition = point;
    record->PointStartPosition = record->SelfObj->Position();
    record->PointStartLocalPosition = record->SelfObj->LocalPosition();
    if (record->IsMoving && isSetAboveTouchWhenMoving) record->CalculateDistanceUnderTouch();
    list_touched_objects.push_back(record);
  }
  // Must run before the drags are started, so that objects which lose the choice are not picked
  // up.
  KeepChosenObject(point);

  // Goes from the last to the first, so among equal `ZOrder` values the object watched earliest
  // gets the largest depth step and lies nearest.
  for (auto i = std::ssize(list_touched_objects); i-- > 0;) {
    const WatchRecord& record = list_touched_objects[i];
    // What another finger drags must go on from that finger, not jump by the distance to this one.
    if (!record->IsMoving || record->TouchFingerId != fingerId) continue;
    AddMovingObjectToList(record);
    // Replaces the object's position set by the call above. The drag then follows the finger's
    // movement from the press point, and the object does not jump to the finger.
    record->PointPrevPosition = point;
  }
  return !list_touched_objects.empty();
}

bool TouchableObjectController::Release(std::optional<Vec3> point, int fingerId) {
  ClearReleasedLists();
  // An owner that has stopped watching wants no click and no drop; the finger is freed all the
  // same.
  if (list_objects.empty()) {
    RemoveMovingObjectFromList(fingerId, std::nullopt);
    list_untouched_objects.clear();
    return false;
  }

  RemoveMovingObjectFromList(fingerId, point);
  if (point) {
    for (const WatchRecord& record : list_objects) {
      if (isTouched(*point, *record)) StopBody(*record);
    }
    KeepChosenObject(*point);
  }
  return !list_touched_objects.empty() || !list_untouched_objects.empty();
}

void TouchableObjectController::RemoveMovingObjectFromList(int fingerId,
                                                           std::optional<Vec3> point) {
  // What the finger dragged counts as released on the object, wherever the finger is. Pressed
  // objects are sorted by the hit test below.
  list_untouched_objects = TakeFinger(list_moving_objects, fingerId);
  for (const WatchRecord& record : TakeFinger(list_touched_objects, fingerId)) {
    const bool isOver = point && isTouched(*point, *record);
    WatchList& released = isOver ? list_untouched_objects : list_untouched_outside_objects;
    // A dragged object is normally in the touched list too; without this check it would be listed
    // twice when the finger is let go over it.
    if (!Holds(released, record)) released.push_back(record);
  }
  for (const WatchList* released : {&list_untouched_objects, &list_untouched_outside_objects}) {
    // Written for both outcomes, since records are reused and a later ordinary release must clear
    // an earlier cancellation.
    for (const WatchRecord& record : *released) record->WasCancelled = !point;
  }
}

void TouchableObjectController::KeepChosenObject(Vec2 point) {
  if (touchObjectReturn == TOUCH_OBJECT_RETURN::all) return;
  // Records whose node is gone must leave first, because the depth measure reads the node.
  std::erase_if(list_touched_objects, [](const WatchRecord& record) { return !record->SelfObj; });
  if (list_touched_objects.empty()) return;

  const auto remoteness = [&](const WatchRecord& record) {
    return touchObjectReturn == TOUCH_OBJECT_RETURN::z_order_front
               ? record->SelfObj->Position().z
               : glm::distance(record->Center(), point);
  };
  // The smallest value wins, so of depths -10 and -12 the object at -12 stays. On a tie the one
  // earlier in the list is kept.
  list_touched_objects = {*std::ranges::min_element(list_touched_objects, {}, remoteness)};
}

bool TouchableObjectController::isTouched(Vec2 point, const WatchTouchableObjects& record) const {
  return !IsUnprocessed(record) && record.Contains(point);
}

void TouchableObjectController::MoveObjects(Vec2 inputPosition, int fingerId) {
  // Uses an index and a copy of the record because callbacks in `OnMove` may clear or change this
  // list. An iterator could then dangle, and the copy keeps the record alive until the step ends.
  for (std::size_t i = 0; i < list_moving_objects.size(); ++i) {
    const WatchRecord record = list_moving_objects[i];
    if (record->TouchFingerId == fingerId && record->SelfObj) OnMove(inputPosition, *record);
  }
}

void TouchableObjectController::OnMove(Vec2 inputPosition, WatchTouchableObjects& record) {
  const Vec3 finger = WorldPoint(inputPosition, node().Position().z);
  // Previous point minus current one, hence the subtraction below: from 2 to 5 gives -3, and an
  // object at 4 goes to 7 if the compensation returns the delta unchanged. Depth takes no part, so
  // the object keeps its z.
  const Vec2 delta = record.PointPrevPosition - finger;
  if (delta == Vec2(0)) return OnMoveObjectStay();

  Vec3 target = record.SelfObj->Position() - Vec3(record.CompensateDistanceUnderTouch(delta), 0);
  if (OnMoveObjectToPosition) target = OnMoveObjectToPosition(target, record);
  // With no time passed there is no speed to compute, and the last one stays. Otherwise a move of
  // 0.5 in a delta of 0.02 gives 25.
  if (Clock::Delta() > 0)
    record.VelocityMovement = (finger - record.PointPrevPosition) / Clock::Delta();

  if (record.SelfRigidbody2D) {
    // With a rigid body the move goes through the body, and the node is not set directly.
    record.SelfRigidbody2D->MoveTo(target);
  } else if (record.SelfObj) {
    // Checked again because the position callback above may have removed the node.
    record.SelfObj->SetPosition(target);
  }
  // Must follow the velocity, which needs the old point, and precede the callback, so that a
  // handler finds the record up to date.
  record.PointPrevPosition = finger;
  OnMoveObject();
}

void TouchableObjectController::ClearReleasedLists() {
  // Runs at the start of each press and each release, so these lists describe one release at most.
  // A handler that needs them longer must copy them.
  list_untouched_objects.clear();
  list_untouched_outside_objects.clear();
}

}  // namespace orlo
