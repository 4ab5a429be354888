/*
 * Geometry on segments and closed outlines, resting largely on the sign of Cross. Crosses tests a
 * segment against the outline edge by edge, and Overlaps combines it with Contains. SignedArea
 * gives Triangulate the winding, which it needs anticlockwise, and tells Centroid whether there is
 * an area to divide by.
 */
#include "engine/base/polygon.h"

#include <algorithm>
#include <cmath>

namespace orlo {
namespace {

constexpr float kNoArea = 1e-6f;

/// Whether the anticlockwise `triangle` can be cut off `outline` without taking another corner.
bool IsEar(const Triangle& triangle, const std::vector<Vec2>& outline) {
  const auto [a, b, c] = triangle;
  // A right turn is a notch in the outline, so cutting it would add area from outside.
  if (Cross(b - a, c - b) < 0) return false;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    // Corners are told apart by position, so another corner at the same point as one of the
    // triangle's does not block the cut. One that lies on a side does.
    return std::ranges::find(triangle, p) == triangle.end() && Cross(b - a, p - a) >= 0 &&
           Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

}  // namespace

std::optional<float> Segment::Crossing(const Segment& other) const {
  const Vec2 way = to - from;
  const Vec2 otherWay = other.to - other.from;
  const float turn = Cross(way, otherWay);
  if (turn == 0) return std::nullopt;
  // Crossing both sides with one direction removes the other unknown. From (0, 0) to (4, 0), met
  // by (1, -1) to (1, 1), the share is 2 / 8 = 0.25.
  const float share = Cross(other.from - from, otherWay) / turn;
  const float otherShare = Cross(other.from - from, way) / turn;
  if (share < 0 || share > 1 || otherShare < 0 || otherShare > 1) return std::nullopt;
  return share;
}

Vec2 Segment::ClosestTo(Vec2 point) const {
  const Vec2 way = to - from;
  const float lengthSquared = glm::dot(way, way);
  // A segment of no length would otherwise divide by zero.
  if (lengthSquared == 0) return from;
  return from + way * std::clamp(glm::dot(point - from, way) / lengthSquared, 0.0f, 1.0f);
}

Segment Polygon::Edge(std::size_t index) const {
  return {corners_[index], corners_[(index + 1) % corners_.size()]};
}

Rect Polygon::Bounds() const {
  if (corners_.empty()) return {};
  // Starts at a corner, since an empty rectangle at the origin would stretch the bounds to there.
  Rect bounds = Rect::Around(corners_.front(), {});
  for (Vec2 corner : corners_) bounds = bounds.Including(corner);
  return bounds;
}

float Polygon::SignedArea() const {
  float area = 0;
  // A fan of triangles from corner 0. Where the outline is not convex, some count negative and
  // cancel what the others cover outside it.
  for (std::size_t i = 2; i < corners_.size(); ++i) {
    area += Cross(corners_[i - 1] - corners_[0], corners_[i] - corners_[0]) / 2;
  }
  return area;
}

Vec2 Polygon::Centroid() const {
  Vec2 centre{};
  const float area = SignedArea();
  if (std::abs(area) < kNoArea) {
    for (Vec2 corner : corners_) centre += corner / static_cast<float>(corners_.size());
    return centre;
  }
  for (std::size_t i = 2; i < corners_.size(); ++i) {
    const Vec2 a = corners_[i - 1] - corners_[0];
    const Vec2 b = corners_[i] - corners_[0];
    // A triangle's centre is (a + b) / 3 from corner 0 and its area Cross(a, b) / 2, hence the 6
    // in the divisor below. Clockwise corners turn both signs, which cancel.
    centre += (a + b) * Cross(a, b);
  }
  return corners_[0] + centre / (6 * area);
}

bool Polygon::Contains(Vec2 point) const {
  bool inside = false;
  for (std::size_t i = 0; i < EdgeCount(); ++i) {
    const auto [a, b] = Edge(i);
    // Counting only one end as above makes a ray through a shared corner count properly, and skips
    // level edges, which would divide by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

bool Polygon::Crosses(const Segment& segment) const {
  for (std::size_t i = 0; i < EdgeCount(); ++i) {
    if (segment.Crossing(Edge(i))) return true;
  }
  return false;
}

bool Polygon::Overlaps(const Polygon& other) const {
  if (corners_.empty() || other.corners_.empty()) return false;
  for (std::size_t i = 0; i < EdgeCount(); ++i) {
    if (other.Crosses(Edge(i))) return true;
  }
  // With no edges crossing, either one holds all of the other or they are apart.
  return Contains(other.corners_.front()) || other.Contains(corners_.front());
}

std::vector<Triangle> Polygon::Triangulate() const {
  std::vector<Vec2> rest = corners_;
  if (SignedArea() < 0) std::ranges::reverse(rest);

  std::vector<Triangle> triangles;
  for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    const std::size_t count = rest.size();
    const Triangle triangle{rest[(i + count - 1) % count], rest[i], rest[(i + 1) % count]};
    const bool isFlat = Cross(triangle[1] - triangle[0], triangle[2] - triangle[1]) == 0;
    // A flat corner is dropped without a triangle, as it encloses nothing.
    if (isFlat || IsEar(triangle, rest)) {
      if (!isFlat) triangles.push_back(triangle);
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      // A cut changes the neighbouring corners, so the search starts over. It ends when a full
      // pass finds nothing to cut.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

}  // namespace orlo
