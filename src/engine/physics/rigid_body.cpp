/*
 * Gathers what game code asks of a body between steps: forces add up and a destination waits until
 * `Simulation` consumes them, while impulses alter the velocity at once. A spring feeds the same
 * force sum from its own fixed step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/polygon.h"
#include "engine/physics/roster.h"
#include "engine/scene/describe.h"

namespace orlo {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
  type.Field("type", &RigidBody::type_)
      .Field("velocity", &RigidBody::velocity)
      .Field("angularVelocity", &RigidBody::angularVelocity)
      .Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("gravityScale", &RigidBody::gravityScale)
      .Field("isRotationFrozen", &RigidBody::isRotationFrozen);
}

void RigidBody::SetType(BodyType type) {
  // Setting the type it already has keeps the waiting forces.
  if (std::exchange(type_, type) == type) return;
  DropForces();
  if (type != BodyType::Static) return;
  velocity = {};
  angularVelocity = 0;
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (type_ == BodyType::Dynamic && mass > 0) velocity += impulse / mass;
}

void RigidBody::AddForce(Vec2 force, Vec2 worldPoint) {
  force_ += force;
  // The lever arm times the force: (0, 10) applied 3 units right of the node adds a torque of 30.
  torque_ += Cross(worldPoint - Vec2(node().Position()), force);
}

void RigidBody::MoveTo(Vec2 worldPosition) {
  // Both must hold the same place: `Simulation` takes a node that stands elsewhere as moved by
  // hand, and puts the body there without a glide.
  destination_ = worldPosition;
  node().SetXY(worldPosition);
}

void RigidBody::OnCreate() { Roster<RigidBody>::Add(*this); }

void RigidBody::OnDisable() {
  DropForces();
  destination_.reset();
}

void RigidBody::DropForces() {
  force_ = {};
  torque_ = 0;
}

void Spring::Describe(TypeBuilder<Spring>& type) {
  type.Field("fixedEnd", &Spring::fixedEnd)
      .Field("offset", &Spring::offset)
      .Field("length", &Spring::length)
      .Field("frequency", &Spring::frequency)
      .Field("damping", &Spring::damping);
}

void Spring::OnFixedStep() {
  RigidBody* body = node().Get<RigidBody>();
  if (!body || !body->IsRunning() || !fixedEnd) return;
  const Vec2 knot = node().ToWorld({offset, 0});
  const Vec2 band = Vec2(fixedEnd->Position()) - knot;
  if (Near(band, Vec2(0))) return;

  const Vec2 along = glm::normalize(band);
  const float rate = 2 * kPi * frequency;
  // An acceleration, multiplied by the mass below so that the mass cancels out. At frequency 1,
  // `rate` is about 6.28, so 10 units of stretch pull with about 395; a band shorter than `length`
  // gives a negative value and pushes.
  const float pull = rate * rate * (glm::length(band) - length) -
                     2 * damping * rate * glm::dot(body->velocity, along);
  body->AddForce(along * (pull * body->mass), knot);
}

}  // namespace orlo
