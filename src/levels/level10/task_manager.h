#pragma once

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// The base of the five task controllers; each raises `OnTaskComplete` once, after its objects
/// have gone.
class Level_10_TaskManager : public GamesTouchableObject {
 public:
  using actionTaskManager = Callback<>;

  static void Describe(TypeBuilder<Level_10_TaskManager>& type);

  actionTaskManager OnTaskComplete;

  /// The completion of the tween that takes the task's objects away.
  virtual void OnHideComplete();
};

}  // namespace orlo
