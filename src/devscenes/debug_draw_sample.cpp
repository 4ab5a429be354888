#include "devscenes/debug_draw_sample.h"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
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

// The cube's corners at +-1, and its faces as four corners each with the face's outward axis.
constexpr std::array<Vec3, 8> kCorners{{{-1, -1, -1},
                                        {1, -1, -1},
                                        {1, 1, -1},
                                        {-1, 1, -1},
                                        {-1, -1, 1},
                                        {1, -1, 1},
                                        {1, 1, 1},
                                        {-1, 1, 1}}};
struct Face {
  std::array<int, 4> corners;
  Vec3 outward;
};
constexpr std::array<Face, 6> kFaces{{{{0, 1, 2, 3}, {0, 0, -1}},
                                      {{4, 5, 6, 7}, {0, 0, 1}},
                                      {{0, 1, 5, 4}, {0, -1, 0}},
                                      {{3, 2, 6, 7}, {0, 1, 0}},
                                      {{0, 3, 7, 4}, {-1, 0, 0}},
                                      {{1, 2, 6, 5}, {1, 0, 0}}}};

/// As the debug drawing turns its cube: about y, then x, then z.
glm::quat Turn(Vec3 angles) {
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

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
  const glm::quat turn = Turn(angles);
  std::array<Vec2, 8> corners;
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    corners[i] = Vec2(at + turn * (kCorners[i] * kCubeSize));
  }
  // The camera looks along +z: a face looks at it when its outward axis points along -z.
  for (const Face& face : kFaces) {
    if ((turn * face.outward).z >= 0) continue;
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
      const Vec2 from = corners[face.corners[i]];
      const Vec2 to = corners[face.corners[(i + 1) % face.corners.size()]];
      DebugDraw::DrawLine2D(from, to, kCubeEdge, kCubeEdge, layer);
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
