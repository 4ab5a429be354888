#include "devscenes/debug_draw_sample.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/render/mesh.h"
#include "engine/scene/describe.h"
#include "engine/scene/node.h"
#include "framework/extras/debug_draw.h"

namespace orlo {
namespace {

constexpr float kDegreesPerSecond = 40;
constexpr int kRays = 8;
constexpr float kRayLength = 0.3f;
constexpr float kSphereRadius = 0.28f;
constexpr float kCubeSize = 0.2f;
constexpr Vec3 kSphereAt{-0.6f, 0.15f, 0};
constexpr Vec3 kCubeAt{0.6f, 0.15f, 0};
constexpr Vec2 kRaysAt{0, -0.6f};
constexpr Color kSphereColor{1, 0.82f, 0.25f, 1};
constexpr Color kSphereLight{1, 0.92f, 0.6f, 1};
constexpr Color kSphereShine{1, 1, 0.92f, 1};
constexpr Color kCubeColor{0.37f, 0.86f, 0.96f, 1};
constexpr Color kCubeEdge{0.16f, 0.5f, 0.6f, 1};
constexpr Color kRayColor{1, 0.56f, 0.72f, 1};
// Nearer the camera, so drawn over the sphere.
constexpr float kNearer = 0.01f;

/// A flat disc reads as a ball with a lit side and a shine, each a smaller sphere drawn over it.
void DrawBall(Vec3 at, int layer) {
  DebugDraw::DrawSphere(at, kSphereRadius, kSphereColor, layer);
  DebugDraw::DrawSphere(at + Vec3(-0.22f, 0.22f, -kNearer) * kSphereRadius, 0.62f * kSphereRadius,
                        kSphereLight, layer);
  DebugDraw::DrawSphere(at + Vec3(-0.42f, 0.42f, -2 * kNearer) * kSphereRadius,
                        0.16f * kSphereRadius, kSphereShine, layer);
}

/// A flat cube reads as one with the edges of the faces that look at the camera drawn over it.
void DrawCubeWithEdges(Vec3 at, Vec3 angles, int layer) {
  DebugDraw::DrawCube(at, angles, kCubeSize, kCubeColor, layer);
  const Mat4 placed = DebugDraw::CubeMatrix(at, angles, kCubeSize);
  const Mesh& cube = *DebugDraw::SolidCube();
  // Its mesh has four corners a face, in order round it.
  constexpr std::size_t kFaceCorners = 4;
  for (std::size_t face = 0; face + kFaceCorners <= cube.vertices.size(); face += kFaceCorners) {
    // The camera looks along +z: a face looks at it when its normal points along -z.
    if ((glm::mat3(placed) * cube.normals[face]).z >= 0) continue;
    for (std::size_t i = 0; i < kFaceCorners; ++i) {
      const Vec3 from = TransformPoint(placed, cube.vertices[face + i]);
      const Vec3 to = TransformPoint(placed, cube.vertices[face + (i + 1) % kFaceCorners]);
      DebugDraw::DrawLine2D(Vec2(from), Vec2(to), kCubeEdge, kCubeEdge, layer);
    }
  }
}

}  // namespace

void DebugDrawSample::Describe(TypeBuilder<DebugDrawSample>&) {}

void DebugDrawSample::OnUpdate() {
  angle_ += kDegreesPerSecond * Clock::Delta();
  const Vec3 at = node().Position();
  const int layer = node().layer;
  DrawBall(at + kSphereAt, layer);
  DrawCubeWithEdges(at + kCubeAt, {angle_ * 0.6f, angle_, angle_ * 0.3f}, layer);
  const Vec2 centre = Vec2(at) + kRaysAt;
  for (int i = 0; i < kRays; ++i) {
    const float turn = Radians(angle_ + 360.0f * i / kRays);
    DebugDraw::DrawLine2D(centre, centre + kRayLength * Vec2(std::cos(turn), std::sin(turn)),
                          kRayColor, layer);
  }
}

}  // namespace orlo
