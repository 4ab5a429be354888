#include "devscenes/debug_draw_sample.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "engine/scene/node.h"
#include "framework/extras/debug_draw.h"

namespace orlo {
namespace {

constexpr float kDegreesPerSecond = 40;
constexpr int kRays = 8;
constexpr float kRayLength = 0.9f;
constexpr Color kSphereColor{1, 0.82f, 0.25f, 1};
constexpr Color kCubeColor{0.37f, 0.86f, 0.96f, 1};
constexpr Color kRayColor{1, 0.56f, 0.72f, 1};

}  // namespace

void DebugDrawSample::Describe(TypeBuilder<DebugDrawSample>&) {}

void DebugDrawSample::OnUpdate() {
  angle_ += kDegreesPerSecond * Clock::Delta();
  const Vec3 at = node().Position();
  const int layer = node().layer;
  DebugDraw::DrawSphere(at + Vec3(-1.6f, 0, 0), 0.5f, kSphereColor, layer);
  DebugDraw::DrawCube(at + Vec3(1.6f, 0, 0), {angle_ * 0.6f, angle_, angle_ * 0.3f}, 0.4f,
                      kCubeColor, layer);
  const Vec2 centre(at.x, at.y - 1.6f);
  for (int i = 0; i < kRays; ++i) {
    const float turn = Radians(angle_ + 360.0f * i / kRays);
    DebugDraw::DrawLine2D(centre, centre + kRayLength * Vec2(std::cos(turn), std::sin(turn)),
                          kRayColor, layer);
  }
}

}  // namespace orlo
