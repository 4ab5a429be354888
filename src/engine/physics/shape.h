#pragma once

#include <optional>

#include "engine/base/polygon.h"

namespace orlo {

/// The area of a collider at one moment: a polygon or a circle.
class Shape {
 public:
  /// Where a ray first meets a shape.
  struct Entry {
    float distance;
    Vec2 normal;
  };

  explicit Shape(Polygon outline);
  Shape(Vec2 center, float radius);

  bool IsCircle() const { return outline_.Points().empty(); }
  const Polygon& Outline() const { return outline_; }
  float Radius() const { return radius_; }
  const Rect& Bounds() const { return bounds_; }

  bool Contains(Vec2 point) const;
  /// Boxes that only lie side by side do not overlap, and nor does a shape scaled to nothing.
  bool Overlaps(const Shape& other) const;
  /// `direction` is a unit vector or zero. A ray that starts inside enters at once.
  std::optional<Entry> Cast(Vec2 origin, Vec2 direction) const;

 private:
  float DistanceTo(Vec2 point) const;

  Polygon outline_;
  float radius_ = 0;
  Rect bounds_;
};

}  // namespace orlo
