#pragma once

#include <vector>

#include "engine/base/polygon.h"
#include "engine/physics/collider.h"

namespace orlo {

/// Tests on the outlines of polygon colliders. Unlike picking, they also work on a collider that is
/// disabled, and they leave out its `offset`.
class PolygonCollider2DController {
 public:
  /// The outline in the world.
  static std::vector<Vec2> GetPointArray(const PolygonCollider& col);
  static Polygon InitPolygon(const PolygonCollider& col) { return Polygon(GetPointArray(col)); }

  static bool CheckIntersect(std::vector<Vec2> points, Vec2 point);
  static bool CheckIntersect(const PolygonCollider& col1, Vec2 point);
  static bool CheckIntersect(const PolygonCollider& col1, const PolygonCollider& col2);

  /// A corner of either lies inside the other.
  static bool CheckPointInside(const Polygon& p1, const Polygon& p2);
  /// Their edges cross.
  static bool CheckSegmentIntersect(const Polygon& p1, const Polygon& p2);
};

}  // namespace orlo
