/*
 * Builds the flight path as a chain of Bezier anchors. The two anchors of the scene are moved to
 * the start, and then each new anchor is cloned, placed at random within reach of the one before
 * and joined to it by handles. The curve's list of anchors is the shared state: its back is where
 * the next point attaches.
 */
#include "levels/level01/moon_trajectory.h"

#include "engine/animation/bezier_curve.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

/// The anchors that come with the scene.
constexpr std::size_t kOwnAnchors = 2;
constexpr int kMostDraws = 27;
constexpr float kLowestPoint = -150;
constexpr float kHighestEnd = 271;

}  // namespace

void Level_01_MoonTraectoryController::Describe(
    TypeBuilder<Level_01_MoonTraectoryController>& type) {
  type.Field("bezierCurve", &Level_01_MoonTraectoryController::bezierCurve)
      .Field("border", &Level_01_MoonTraectoryController::border)
      .Field("distanceRange", &Level_01_MoonTraectoryController::distanceRange);
}

void Level_01_MoonTraectoryController::GeneratePath(Vec3 startPos, float angle, int pointCount) {
  // A flight always takes the same time, so with the old points it would get faster and faster.
  auto& anchors = bezierCurve->anchors;
  // Removes the clones of the last flight from the back; the node has to be destroyed while the
  // list still leads to it.
  for (; anchors.size() > kOwnAnchors; anchors.pop_back()) Destroy(anchors.back()->node());

  BezierAnchor& first = *anchors.at(0);
  BezierAnchor& second = *anchors.at(1);
  first.node().SetPosition(startPos);
  // Direction(-90) is straight down, so taking off 90 makes an angle of 0 mean down.
  second.node().SetPosition(startPos + Vec3(distanceRange.x * Direction(angle - 90), 0));
  SetHandles(first, second);
  for (int i = 1; i <= pointCount; ++i) AddPoint(*bezierCurve, i == pointCount);
}

void Level_01_MoonTraectoryController::AddPoint(BezierCurve& path, bool isLast) {
  const BezierAnchor& first = *path.anchors.front();
  // Has to be read before the push below, after which the back of the list is the new anchor.
  BezierAnchor& previous = *path.anchors.back();
  BezierAnchor& point = Instantiate(first, first.node().Parent());
  path.anchors.push_back(point);

  point.node().SetPosition(GetPos(previous.node().Position()));
  if (isLast) {
    const float reach = UsefulFeatures::CameraSize().x / 3;
    point.node().SetXY({Random::Range(-reach, reach), Random::Range(0, kHighestEnd)});
  }
  SetHandles(previous, point);
}

Vec3 Level_01_MoonTraectoryController::GetPos(Vec3 pos) const {
  Vec2 candidate;
  // If no draw falls within the range, the last candidate stands, whatever its distance. This
  // keeps the search finite.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    candidate = GetRndPos();
    const float step = glm::distance(candidate, Vec2(pos));
    if (step >= distanceRange.x && step <= distanceRange.y) break;
  }
  return {candidate, pos.z};
}

Vec2 Level_01_MoonTraectoryController::GetRndPos() const {
  const Vec2 half = UsefulFeatures::CameraSize() / 2.0f;
  return {Random::Range(border.x - half.x, half.x - border.y),
          Random::Range(kLowestPoint, half.y - border.y)};
}

// An inner anchor comes here twice, as the end of one segment and then as the start of the next.
// The second pass decides its handles.
void Level_01_MoonTraectoryController::SetHandles(BezierAnchor& bpoint1, BezierAnchor& bpoint2) {
  const Vec3 from = bpoint1.node().Position();
  const Vec3 to = bpoint2.node().Position();
  // A quarter of the gap: anchors 80 apart get handles of 20.
  const float length = glm::distance(Vec2(from), Vec2(to)) / 4;
  const float angle = UsefulFeatures::GetAngle(from, to);
  // On a smooth anchor, the second step of each pair turns both handles round.
  bpoint1.SetHandleOut({length * Direction(angle - 45), 0});
  bpoint1.SetHandleIn(bpoint1.HandleOut());
  bpoint2.SetHandleIn({length * Direction(angle + 45), 0});
  bpoint2.SetHandleOut(bpoint2.HandleIn());
}

}  // namespace orlo
