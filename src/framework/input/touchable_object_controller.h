#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

struct Touch;

/// The game's touch input; each scene root and each pop-up owns one. Every tick it tests the
/// pointer against the objects that it watches, drags those that are movable, and tells its owner,
/// who finds the objects concerned in the lists. Handlers may watch, unwatch, wait and clear
/// freely. On a desktop it follows the mouse, which drags and holds even while no button is down,
/// as finger 0; while fingers touch a screen there, and on a handheld, it follows the fingers.
class TouchableObjectController : public Component {
 public:
  /// Which of several objects under one press are touched.
  enum class TOUCH_OBJECT_RETURN { all, z_order_front, distance_min };

  /// Takes the pointer in screen pixels.
  using actionOnTouchActionSimple = Callback<void(Vec3 pos)>;
  using actionOnTouchAction = Callback<>;
  /// Answers the position to give a dragged object instead of `newPos`.
  using actionOnMoveObjectPosition = Callback<Vec3(Vec3 newPos, WatchTouchableObjects& moveObj)>;

  static void Describe(TypeBuilder<TouchableObjectController>& type);

  /// Every tick while a press is held, with the pointer in screen pixels.
  actionOnTouchActionSimple OnTouchSimpleDownUpdate;
  /// A press hit `List_touched_objects`, or nothing.
  actionOnTouchAction OnTouchDown, OnTouchDownOutside;
  /// A release freed `List_untouched_objects`, or else only `List_untouched_outside_objects`.
  actionOnTouchAction OnTouchUp, OnTouchUpOutside;
  /// A drag step moved one of `List_moving_objects`, or found its finger at rest.
  actionOnTouchAction OnMoveObject, OnMoveObjectStay;
  /// May answer another position than the one that a drag step is about to give.
  actionOnMoveObjectPosition OnMoveObjectToPosition;

  /// The test for objects that are watched without one.
  touchType useTouchBy = touchType::touchTestBy_none;
  TOUCH_OBJECT_RETURN touchObjectReturn = TOUCH_OBJECT_RETURN::all;
  /// Otherwise only the finger that has been down longest counts.
  bool isUseMultyTouch = false;
  /// Dragged objects creep up from under the finger.
  bool isSetAboveTouchWhenMoving = false;
  /// The `ZOrder` of new records.
  float defZorder = -10;

  // Watching. An object that is watched again keeps its place in the list, with a new record.

  void AddWatchObject(Node& obj, Component* component = nullptr, std::optional<touchType> type = {},
                      bool isMove = false, RigidBody* rigidBody = nullptr);
  /// With its own `selfTouchType` and `isMove`.
  void AddWatchObject(GamesTouchableObject& object);
  void AddWatchObject(WatchRecord record);
  /// Neither ends a press or drag that is under way.
  void RemoveWatchObject(const Node& obj);
  void RemoveAllWatchObject() { list_objects.clear(); }
  /// Null if the object is not watched.
  WatchRecord GetWatchObject(const Node& obj) const;
  void ChangeDefaultZOrder(const Node& obj, float zOrder);

  // Objects that stay watched but cannot be hit for now.

  void AddUnprocessedObject(Node& obj);
  void RemoveUnprocessedObject(Node& obj);
  void ClearUnprocessedObjects() { list_UnprocessedObjects.clear(); }
  bool IsUnprocessed(const WatchTouchableObjects& record) const;

  /// Starts a drag without a press: the next step brings the object under its record's finger.
  void AddMovingObjectToList(const WatchRecord& record);
  void AddMovingObjectToList(const Node& obj);
  bool IsDragging(const Node& obj) const;
  /// Forgets every press and drag, and tells nobody.
  void ClearMoovingList();
  /// Ends every press and drag as a cancelled touch does: each object is told, and none clicks.
  void CancelTouches();

  /// While it waits it polls nothing. Setting either value forgets every press and drag.
  bool IsWait() const { return isWait; }
  void SetIsWait(bool wait);

  /// In screen pixels: on a desktop the mouse, hovering or not; else the first finger, and zero
  /// when none is down.
  Vec3 GetTouchPos() const;
  /// Whether this tick's pointer is the mouse: on a desktop, while no finger touches.
  static bool IsMouseDriven();

  WatchList& List_objects() { return list_objects; }
  /// Pressed and not yet released.
  WatchList& List_touched_objects() { return list_touched_objects; }
  WatchList& List_moving_objects() { return list_moving_objects; }
  /// Of the last release: let go over the object or dropped, and let go elsewhere.
  WatchList& List_untouched_objects() { return list_untouched_objects; }
  WatchList& List_untouched_outside_objects() { return list_untouched_outside_objects; }
  const std::vector<Ref<Node>>& List_UnprocessedObjects() const { return list_UnprocessedObjects; }

  // For the owner's handlers: each tells the touchable objects of the list that goes with it.

  void SendTouchDown();
  void SendTouchUp();
  void SendTouchUpOutside();

  void OnUpdate() override;
  /// Losing the focus releases finger 0 where it is.
  void OnFocus(bool hasFocus) override;

 private:
  /// One pointer: the hold callback and the drag walk, then its press or release if it has one.
  void Poll(Vec2 position, int fingerId, const Touch* touch);
  /// Each pass answers whether it concerned any object. A cancelled touch has no point.
  bool Press(Vec3 point, int fingerId);
  bool Release(std::optional<Vec3> point, int fingerId);
  void RemoveMovingObjectFromList(int fingerId, std::optional<Vec3> point);
  void KeepChosenObject(Vec2 point);
  bool isTouched(Vec2 point, const WatchTouchableObjects& record) const;
  void MoveObjects(Vec2 inputPosition, int fingerId);
  void OnMove(Vec2 inputPosition, WatchTouchableObjects& record);
  void ClearReleasedLists();

  WatchList list_objects;
  WatchList list_touched_objects;
  WatchList list_untouched_objects;
  WatchList list_untouched_outside_objects;
  WatchList list_moving_objects;
  std::vector<Ref<Node>> list_UnprocessedObjects;
  bool isTouchDown = false;
  bool isWait = false;
};

}  // namespace orlo
