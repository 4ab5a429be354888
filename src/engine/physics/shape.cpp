/*
 * Answers containment, overlap and ray questions for an area fixed at construction. An empty
 * outline marks a circle, whose centre is kept only as the centre of its bounds. Overlaps that
 * involve a circle come down to the distance from its centre to the other shape.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace orlo {

// `bounds_` reads the member, not the moved-from parameter, so `outline_` must stay declared
// before it.
Shape::Shape(Polygon outline) : outline_(std::move(outline)), bounds_(outline_.Bounds()) {}

Shape::Shape(Vec2 center, float radius)
    : radius_(radius), bounds_(Rect::Around(center, Vec2(2 * radius))) {}

bool Shape::Contains(Vec2 point) const {
  return IsCircle() ? glm::distance(point, bounds_.Center()) < radius_ : outline_.Contains(point);
}

bool Shape::Overlaps(const Shape& other) const {
  const Vec2 shared =
      glm::min(bounds_.Max(), other.bounds_.Max()) - glm::max(bounds_.Min(), other.bounds_.Min());
  if (shared.x <= 0 || shared.y <= 0) return false;
  // Radii 3 and 2 with centres 4 apart give 4 - 2 = 2 < 3, an overlap; at 5 apart they only touch.
  if (IsCircle()) return other.DistanceTo(bounds_.Center()) < radius_;
  return other.IsCircle() ? other.Overlaps(*this) : outline_.Overlaps(other.outline_);
}

std::optional<Shape::Entry> Shape::Cast(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return Entry{0, -direction};
  if (direction == Vec2(0)) return std::nullopt;

  const Vec2 toCenter = bounds_.Center() - origin;
  if (IsCircle()) {
    const float along = glm::dot(toCenter, direction);
    const float aside = Cross(direction, toCenter);
    // The origin is outside, so a centre behind it means no hit. Otherwise, from (0, 0) along (1,
    // 0) to a circle at (10, 3) of radius 5, `along` is 10, `aside` 3 and the distance 10 - 4 = 6.
    if (along < 0 || std::abs(aside) >= radius_) return std::nullopt;
    const float distance = along - std::sqrt(radius_ * radius_ - aside * aside);
    return Entry{distance, (direction * distance - toCenter) / radius_};
  }

  // Long enough to pass the farthest corner, since `Crossing` needs a finite segment.
  const float reach = glm::length(toCenter) + glm::length(bounds_.Size());
  const Segment ray{origin, origin + direction * reach};
  std::optional<Entry> first;
  for (std::size_t i = 0; i < outline_.EdgeCount(); ++i) {
    const Segment edge = outline_.Edge(i);
    const std::optional<float> share = ray.Crossing(edge);
    if (!share || (first && first->distance <= *share * reach)) continue;
    const Vec2 normal = glm::normalize(Vec2(edge.to.y - edge.from.y, edge.from.x - edge.to.x));
    // Turned against the ray, so the outline may wind either way.
    first = {*share * reach, glm::dot(normal, direction) < 0 ? normal : -normal};
  }
  return first;
}

float Shape::DistanceTo(Vec2 point) const {
  if (Contains(point)) return 0;
  if (IsCircle()) return glm::distance(point, bounds_.Center()) - radius_;
  float distance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < outline_.EdgeCount(); ++i) {
    distance = std::min(distance, glm::distance(point, outline_.Edge(i).ClosestTo(point)));
  }
  return distance;
}

}  // namespace orlo
