/*
 * Measures the camera's view, draws random numbers, and answers small questions about directions,
 * nodes and curves. Only the camera size is kept between calls. Both range methods take their size
 * from `RangeSize`, so the generator is asked for at least one value.
 */
#include "framework/core/useful_features.h"

#include "engine/animation/bezier_curve.h"
#include "engine/base/random.h"
#include "engine/base/run_long.h"
#include "engine/render/camera.h"

namespace orlo {
namespace {

RunLong<Vec2> cameraSize;

/// An empty range still gives its start.
int RangeSize(int from, int to) { return std::max(to - from, 1); }

}  // namespace

Vec2 UsefulFeatures::CameraSize() {
  // Zero stands for not yet measured, so a view of nearly no size is measured again at the next
  // call.
  if (Near(*cameraSize, Vec2(0))) {
    const Vec2 view = Camera::Main()->View().Size();
    cameraSize = {std::min(view.x, Screen::kWidest * view.y), view.y};
  }
  return cameraSize;
}

float UsefulFeatures::GetAngle(Vec3 from, Vec3 to) {
  // A target straight to the left gives 90; one straight to the right gives -90, wrapped to 270.
  return WrapDegrees(Degrees(std::atan2(from.x - to.x, to.y - from.y)));
}

bool UsefulFeatures::GenerateRndBool() { return Random::Index(100) > 50; }

int UsefulFeatures::GetSign() { return GenerateRndBool() ? -1 : 1; }

int UsefulFeatures::GenerateRndId(int from, int to, float prevVal) {
  const int size = RangeSize(from, to);
  int id = from;
  do {
    id = from + Random::Index(size);
  } while (size > 1 && static_cast<float>(id) == prevVal);
  return id;
}

std::vector<int> UsefulFeatures::GenerateRandomList(int from, int to, int count) {
  const int size = RangeSize(from, to);
  std::vector<int> drawn;
  // Repeats are drawn again, so the clamp is what ends the loop: asking for 5 numbers from [2, 5)
  // stops at 3.
  while (std::ssize(drawn) < std::clamp(count, 1, size)) {
    const int number = from + Random::Index(size);
    if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
  }
  return drawn;
}

std::vector<Node*> UsefulFeatures::GetChildrenListObject(Node& parent) {
  std::vector<Node*> nodes = parent.Subtree();
  std::erase(nodes, &parent);
  return nodes;
}

Rect UsefulFeatures::BezierCurveToRect(const BezierCurve& curveRect) {
  const Rect bounds = curveRect.Bounds();
  // Bounds from y 1 to 3 give a y of 3 and a height of -2.
  return {bounds.x, bounds.Max().y, bounds.width, -bounds.height};
}

}  // namespace orlo
