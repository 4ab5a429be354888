#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/node.h"

namespace orlo {

class RigidBody;

/// A flat area that follows its node. Picking finds it, triggers notice it and, unless it is a
/// trigger itself, it is solid: part of the nearest body up the tree, or else a fixed obstacle.
/// While disabled or on an inactive node it does none of that.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// Moves the area, in the node's own space.
  Vec2 offset;
  /// Lets bodies through, and reports what overlaps it (see `ContactListener`).
  bool isTrigger = false;
  float friction = 0.4f;

  /// The area in the world, as the node stands now.
  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

  /// The body that it belongs to, or null.
  RigidBody* Body() const;
  /// False for two parts of one node or body.
  bool CanTouch(const Collider& other) const;

  void OnCreate() override;

 protected:
  Shape ToWorld(std::vector<Vec2> outline) const;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vec2 size{1};

  Shape WorldShape() const override;
};

/// Stays round: an uneven scale counts by its larger side.
class CircleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& type);

  float radius = 0.5f;

  Shape WorldShape() const override;
};

class PolygonCollider : public Collider {
 public:
  static void Describe(TypeBuilder<PolygonCollider>& type);

  /// The outline in the node's own space, convex or not.
  std::vector<Vec2> points;

  Shape WorldShape() const override { return ToWorld(points); }
};

}  // namespace orlo
