#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

/// Put one anywhere in a scene that needs other values than these; the newest running one holds.
class PhysicsSettings : public Component {
 public:
  static void Describe(TypeBuilder<PhysicsSettings>& type);

  static constexpr Vec2 kDefaultGravity{0, -9.81f};
  static constexpr float kDefaultUnitsPerMetre = 100;

  /// In world units a second squared.
  Vec2 gravity = kDefaultGravity;
  /// The solver works best with bodies of about this size.
  float unitsPerMetre = kDefaultUnitsPerMetre;

  void OnCreate() override;
};

/// For the engine's loop.
class Physics {
 public:
  /// One fixed step: moves the bodies and reports their collisions.
  static void Step();
  /// Once a tick, after any steps and also while paused: reports what overlaps the triggers.
  static void RunTriggers();
};

}  // namespace orlo
