#pragma once

#include "framework/input/watch_touchable_objects.h"

namespace orlo {

/// The base of all that answers a touch. The scene root or pop-up that watches it calls these
/// steps, each with the object's own record.
class GamesTouchableObject : public Component {
 public:
  static void Describe(TypeBuilder<GamesTouchableObject>& type);

  /// How it asks to be watched.
  touchType selfTouchType = touchType::touchTestBy_none;
  bool isMove = false;

  /// Every tick while it is held; `pos` is the pointer in screen pixels.
  virtual void OnTouchSimpleDownUpdate(Vec3 /*pos*/) {}
  /// Answers where a drag that wants it at `newPos` may put it.
  virtual Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& /*watchObj*/) { return newPos; }
  virtual void OnTouchDown(WatchTouchableObjects& /*watchObj*/) {}
  /// The finger left over it, or dropped it.
  virtual void OnTouchUp(WatchTouchableObjects& /*watchObj*/) {}
  /// The finger left elsewhere, or the touch was cancelled.
  virtual void OnTouchUpOutside(WatchTouchableObjects& /*watchObj*/) {}
  /// It is being dragged, and the finger rests.
  virtual void OnMoveObjectStay(WatchTouchableObjects& /*watchObj*/) {}
};

/// Calls `step(handler, record)` for each record of a controller's list whose object is active and
/// whose handler is a `Handler`. A step may empty the list, which ends the walk.
///
///     ForEachHandler(touch.List_touched_objects(), &GamesTouchableObject::OnTouchDown);
template <class Handler = GamesTouchableObject, class Step>
void ForEachHandler(const WatchList& list, Step step) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const WatchRecord record = list[i];
    Handler* handler = record->SelfComponent.As<Handler>();
    if (handler && record->SelfObj && record->SelfObj->IsActiveSelf()) {
      std::invoke(step, *handler, *record);
    }
  }
}

}  // namespace orlo
