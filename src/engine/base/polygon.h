#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace orlo {

/// A straight piece of line, both ends included.
struct Segment {
  Vec2 from{};
  Vec2 to{};

  /// The share of the way from `from` to `to` at which `other` is met. Parallel ones never meet.
  std::optional<float> Crossing(const Segment& other) const;
  Vec2 ClosestTo(Vec2 point) const;
};

using Triangle = std::array<Vec2, 3>;

/// A closed outline, convex or not, wound either way.
class Polygon {
 public:
  Polygon() = default;
  explicit Polygon(std::vector<Vec2> points) : corners_(std::move(points)) {}

  const std::vector<Vec2>& Points() const { return corners_; }
  std::size_t EdgeCount() const { return corners_.size(); }
  /// From a corner to the next; the last edge closes the outline.
  Segment Edge(std::size_t index) const;

  Rect Bounds() const;
  /// Positive when the corners run anticlockwise.
  float SignedArea() const;
  /// The centre of the area, or of the corners when they enclose none.
  Vec2 Centroid() const;

  /// By the even-odd rule.
  bool Contains(Vec2 point) const;
  /// Whether an edge crosses the segment; one that lies wholly inside crosses nothing.
  bool Crosses(const Segment& segment) const;
  bool Overlaps(const Polygon& other) const;

  /// Triangles that cover the area exactly, provided the outline does not cross itself.
  std::vector<Triangle> Triangulate() const;

 private:
  std::vector<Vec2> corners_;
};

/// The z of the cross product: positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace orlo
