#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace orlo {

enum class BodyType {
  /// Falls, is pushed and collides.
  Dynamic,
  /// Moves only by its own velocity, and pushes dynamic bodies aside.
  Kinematic,
  Static,
};

/// Lets physics drive its node's world x, y and angle, with the solid colliders on the node and
/// below it as its shape; it needs none to move. Putting the node somewhere else takes the body
/// along. All is in world units, degrees and seconds, and may be changed at any time.
class RigidBody : public Component {
 public:
  static void Describe(TypeBuilder<RigidBody>& type);

  Vec2 velocity;
  /// Anticlockwise.
  float angularVelocity = 0;
  float mass = 1;
  /// The share of its speed that it loses in a second, roughly.
  float drag = 0;
  float angularDrag = 0.05f;
  /// Multiplies the scene's gravity; at the default settings 100 looks like a real fall.
  float gravityScale = 1;
  bool isRotationFrozen = false;

  BodyType Type() const { return type_; }
  /// A change drops the forces that wait for the next step; a static body also stops.
  void SetType(BodyType type);
  bool IsKinematic() const { return type_ == BodyType::Kinematic; }
  void SetKinematic(bool is) { SetType(is ? BodyType::Kinematic : BodyType::Dynamic); }

  /// Changes a dynamic body's velocity at once, by `impulse / mass`.
  void AddImpulse(Vec2 impulse);
  /// Pushes a dynamic body at a world point for the length of the next step.
  void AddForce(Vec2 force, Vec2 worldPoint);
  /// Shows there at once, and travels there in the next step, colliding on the way: what it meets
  /// may hold it back. Its velocity stays what it was.
  void MoveTo(Vec2 worldPosition);

  void OnCreate() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  void DropForces();

  BodyType type_ = BodyType::Dynamic;
  Vec2 force_;
  float torque_ = 0;  // About the node's position.
  std::optional<Vec2> destination_;
};

/// A rubber band that ties the body on its node to a fixed point.
class Spring : public Component {
 public:
  static void Describe(TypeBuilder<Spring>& type);

  Ref<Node> fixedEnd;
  /// Where it is tied to the body, in the node's own space.
  Vec2 offset;
  /// The length at which it neither pulls nor pushes.
  float length = 0;
  /// Swings a second, whatever the mass; at most about 10.
  float frequency = 1;
  /// From 0, which swings for ever, to 1, which does not swing.
  float damping = 0.1f;

  void OnFixedStep() override;
};

}  // namespace orlo
