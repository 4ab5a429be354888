#pragma once

#include "engine/base/math.h"

namespace orlo {

/// For the engine's loop.
class Physics {
 public:
  /// In world units a second squared; a body's `gravityScale` of 100 makes a real fall.
  static constexpr Vec2 kGravity{0, -9.81f};
  /// The solver works best with bodies of about this size.
  static constexpr float kUnitsPerMetre = 100;

  /// One fixed step: moves the bodies and reports their collisions.
  static void Step();
  /// Once a tick, after any steps and also while paused: reports what overlaps the triggers.
  static void RunTriggers();
};

}  // namespace orlo
