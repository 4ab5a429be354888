/*
 * Turns each collider's local size, radius or points into a world shape on request, and decides
 * which body a collider belongs to. Shapes are worked out from the node each time, so nothing here
 * needs refreshing when it moves.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/roster.h"
#include "engine/scene/describe.h"

namespace orlo {

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("offset", &Collider::offset)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("friction", &Collider::friction);
}

RigidBody* Collider::Body() const {
  RigidBody* body = node().GetAbove<RigidBody>();
  // A nearest body that is not running counts as none; the search does not go on above it.
  return body && body->IsRunning() ? body : nullptr;
}

bool Collider::CanTouch(const Collider& other) const {
  if (&node() == &other.node()) return false;
  const RigidBody* body = Body();
  // Without the null test, two colliders with no body would pass for parts of one.
  return !body || body != other.Body();
}

void Collider::OnCreate() { Roster<Collider>::Add(*this); }

Shape Collider::ToWorld(std::vector<Vec2> outline) const {
  for (Vec2& point : outline) point = node().ToWorld({point + offset, 0});
  return Shape(Polygon(std::move(outline)));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
  const Vec2 half = size / 2.0f;
  return ToWorld({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

Shape CircleCollider::WorldShape() const {
  // Mirroring must not make the radius negative: scale (-2, 1) turns 0.5 into 1.
  const Vec3 scale = glm::abs(node().Scale());
  return {node().ToWorld({offset, 0}), radius * std::max(scale.x, scale.y)};
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::points);
}

}  // namespace orlo
