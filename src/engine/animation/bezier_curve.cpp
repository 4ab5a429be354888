/*
 * Finds points and lengths on a path of cubic Bezier pieces through scene nodes. Queries about the
 * path build its segments anew from the anchors that still exist, so they follow nodes that have
 * moved, at the cost of that work on each call. A place on the path is found by length first, then
 * within one segment.
 */
#include "engine/animation/bezier_curve.h"

#include "engine/base/polygon.h"
#include "engine/scene/describe.h"

namespace orlo {

void BezierAnchor::Describe(TypeBuilder<BezierAnchor>& type) {
  type.Field("handleOut", &BezierAnchor::handleOut_);
}

BezierSegment::BezierSegment(const BezierAnchor& from, const BezierAnchor& to)
    : start_(from.node().Position()),
      startHandle_(from.node().ToWorld(from.HandleOut())),
      endHandle_(to.node().ToWorld(to.HandleIn())),
      end_(to.node().Position()) {}

Vec3 BezierSegment::PointAt(float t) const {
  const float u = 1 - t;
  // The cubic Bernstein form: at `t` 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * start_ + 3 * u * t * (u * startHandle_ + t * endHandle_) + t * t * t * end_;
}

float BezierSegment::Length() const {
  constexpr int kChords = 10;
  float length = 0;
  Vec3 last = start_;
  for (int i = 1; i <= kChords; ++i) {
    const Vec3 next = PointAt(static_cast<float>(i) / kChords);
    length += glm::distance(std::exchange(last, next), next);
  }
  return length;
}

void BezierCurve::Describe(TypeBuilder<BezierCurve>& type) {
  type.Field("anchors", &BezierCurve::anchors).Field("isClosed", &BezierCurve::isClosed);
}

std::vector<Vec3> BezierCurve::AnchorPositions() const {
  std::vector<Vec3> positions;
  for (const Ref<BezierAnchor>& anchor : anchors) {
    if (anchor) positions.push_back(anchor->node().Position());
  }
  return positions;
}

Rect BezierCurve::Bounds() const {
  const std::vector<Vec3> positions = AnchorPositions();
  return Polygon({positions.begin(), positions.end()}).Bounds();
}

float BezierCurve::Length() const {
  float length = 0;
  for (const BezierSegment& segment : Segments()) length += segment.Length();
  return length;
}

Vec3 BezierCurve::PointAt(float t) const {
  const std::vector<BezierSegment> segments = Segments();
  if (segments.empty()) {
    const std::vector<Vec3> positions = AnchorPositions();
    return positions.empty() ? node().Position() : positions.front();
  }
  if (t < 1) {
    float distance = std::max(t, 0.0f) * Length();
    for (const BezierSegment& segment : segments) {
      const float length = segment.Length();
      // With segments 30 and 10 long, `t` 0.8 is a distance of 32: the first takes 30, and the
      // second is asked for 2 / 10 = 0.2. A segment of length 0 never passes this test, so nothing
      // is divided by 0.
      if (distance < length) return segment.PointAt(distance / length);
      distance -= length;
    }
  }
  // Also catches a distance that rounding leaves past the last segment.
  return segments.back().PointAt(1);
}

std::vector<BezierSegment> BezierCurve::Segments() const {
  std::vector<Ref<BezierAnchor>> route = anchors;
  EraseEmpty(route);
  // Three anchors give two segments, or three when closed.
  if (isClosed && !route.empty()) route.push_back(route.front());

  std::vector<BezierSegment> segments;
  for (std::size_t i = 1; i < route.size(); ++i) segments.emplace_back(*route[i - 1], *route[i]);
  return segments;
}

}  // namespace orlo
