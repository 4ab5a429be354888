#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/mesh.h"
#include "framework/extras/debug_draw.h"

namespace orlo {
namespace {

bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; }

// The sample outlines the faces of its turning cube that look at the camera: every line it draws
// about the cube runs between two corners of the cube as it is drawn, and the outermost corners
// are all outlined, however the cube has turned.
TEST(DebugDrawSample, TheOutlineRunsThroughTheCornersOfTheCubeAsItIsDrawn) {
  Driver scene("Framework_DebugDraw", {.size = {1024, 768}});
  const std::shared_ptr<const Mesh>& cube = DebugDraw::SolidCube();
  const std::shared_ptr<const Mesh>& sphere = DebugDraw::SolidSphere();
  for (int frame = 0; frame < 40; ++frame) {
    scene.Wait(0.25f);
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const std::vector<SubmittedMeshes::Entry>& drawn = SubmittedMeshes::All();
    // The solid cube is the one entry of the cube's mesh that is not a thin bar.
    const auto solid = std::ranges::find_if(drawn, [&](const SubmittedMeshes::Entry& entry) {
      return entry.mesh == cube && glm::length(Vec3(entry.matrix[1])) > 0.01f;
    });
    ASSERT_NE(solid, drawn.end());
    const Vec2 centre = solid->matrix[3];
    const float reach = glm::length(Vec3(solid->matrix * Vec4(1, 1, 1, 0)));
    std::vector<Vec2> corners;
    for (const Vec3& corner : cube->vertices)
      corners.push_back(TransformPoint(solid->matrix, corner));

    // A line's ends are the small dots drawn at them.
    std::vector<Vec2> ends;
    for (const SubmittedMeshes::Entry& entry : drawn) {
      const Vec2 at = entry.matrix[3];
      const bool isDot = entry.mesh == sphere &&
                         glm::length(Vec3(entry.matrix[0])) < 2 * DebugDraw::kLinePointRadius;
      if (isDot && glm::distance(at, centre) < 1.5f * reach) ends.push_back(at);
    }
    ASSERT_GE(ends.size(), 8u) << "a face at least, of four lines";
    for (const Vec2& end : ends) {
      EXPECT_TRUE(std::ranges::any_of(corners, [&](Vec2 c) { return IsNear(c, end); }))
          << end.x << ", " << end.y << " is no corner of the cube";
    }
    const auto outermost = [&](auto along) {
      return *std::ranges::max_element(corners, {}, along);
    };
    for (const Vec2& corner :
         {outermost([](Vec2 c) { return c.x; }), outermost([](Vec2 c) { return -c.x; }),
          outermost([](Vec2 c) { return c.y; }), outermost([](Vec2 c) { return -c.y; })}) {
      EXPECT_TRUE(std::ranges::any_of(ends, [&](Vec2 e) { return IsNear(e, corner); }))
          << corner.x << ", " << corner.y << " is not outlined";
    }
  }
  EXPECT_THAT(scene.UnexpectedFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace orlo
