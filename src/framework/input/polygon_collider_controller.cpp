/*
 * Tests polygon colliders against points and each other by building their world outlines afresh
 * from the node's position, angle and scale at each call. Nothing is stored between calls, so a
 * moved node needs no refresh.
 */
#include "framework/input/polygon_collider_controller.h"

namespace orlo {
namespace {

bool HasCornerIn(const Polygon& corners, const Polygon& area) {
  return std::ranges::any_of(corners.Points(), [&](Vec2 corner) { return area.Contains(corner); });
}

}  // namespace

std::vector<Vec2> PolygonCollider2DController::GetPointArray(const PolygonCollider& col) {
  // The scaled axes carry each local point: with scale (2, 3), point (1, 1) lands two units along
  // the turned x axis and three along the turned y axis.
  const Node& node = col.node();
  const Vec2 xAxis = Direction(node.Angle()) * node.Scale().x;
  const Vec2 yAxis = Direction(node.Angle() + 90) * node.Scale().y;
  std::vector<Vec2> outline = col.points;
  for (Vec2& point : outline) point = Vec2(node.Position()) + xAxis * point.x + yAxis * point.y;
  return outline;
}

bool PolygonCollider2DController::CheckIntersect(std::vector<Vec2> points, Vec2 point) {
  return Polygon(std::move(points)).Contains(point);
}

bool PolygonCollider2DController::CheckIntersect(const PolygonCollider& col1, Vec2 point) {
  return InitPolygon(col1).Contains(point);
}

bool PolygonCollider2DController::CheckIntersect(const PolygonCollider& col1,
                                                 const PolygonCollider& col2) {
  const Polygon p1 = InitPolygon(col1);
  const Polygon p2 = InitPolygon(col2);
  // Both tests are needed: a polygon wholly inside another crosses no edge, and two bars laid as a
  // plus sign have no corner in each other.
  return CheckPointInside(p1, p2) || CheckSegmentIntersect(p1, p2);
}

bool PolygonCollider2DController::CheckPointInside(const Polygon& p1, const Polygon& p2) {
  // Asked both ways, because when one polygon encloses the other only the inner one has corners
  // inside.
  return HasCornerIn(p2, p1) || HasCornerIn(p1, p2);
}

bool PolygonCollider2DController::CheckSegmentIntersect(const Polygon& p1, const Polygon& p2) {
  for (std::size_t edge = 0; edge < p2.EdgeCount(); ++edge) {
    if (p1.Crosses(p2.Edge(edge))) return true;
  }
  return false;
}

}  // namespace orlo
