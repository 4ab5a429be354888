/*
 * Checks debug drawing from the generated meshes, through the matrix that lays a bar along a line,
 * to what is submitted for a tick. The sample drawers are tested by what they add to the queue
 * that LineDrawer shares. Submitted meshes and queued lines are both global, so a test either
 * clears the list first or looks only at the entries added by its own call.
 */
#include "framework/extras/debug_draw.h"

#include <cmath>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/line_drawer.h"
#include "engine/render/mesh.h"
#include "framework/extras/line_samples.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

TEST(DebugDrawMeshes, ACubeOfTwelveTrianglesSplitsIntoFourEachSharingItsMiddles) {
  DebugDraw::MeshCreator creator;
  const auto cube = creator.CreateCube(0);
  // Six faces with four corners each: corners are not shared between faces, which lets every face
  // keep its own flat normal.
  EXPECT_EQ(cube->vertices.size(), 24u);
  EXPECT_EQ(cube->triangles.size(), 36u);
  for (const Vec3& v : cube->vertices) EXPECT_FLOAT_EQ(std::abs(v.x * v.y * v.z), 1);
  // Every face turns outward: its normal points the way its corners lie.
  for (std::size_t i = 0; i < cube->vertices.size(); ++i) {
    // At a corner of a cube reaching from -1 to 1 this product is 1 for an outward normal and -1
    // for an inward one.
    EXPECT_GT(glm::dot(cube->normals[i], cube->vertices[i]), 0.9f) << i;
  }

  const auto split = creator.CreateCube(1);
  // One split turns each triangle into four: 12 * 4 = 48.
  EXPECT_EQ(split->triangles.size(), 48u * 3);
  // A face's two triangles share their diagonal: five middles a face, not six.
  EXPECT_EQ(split->vertices.size(), 24u + 6 * 5);
  // An edge's middle is the same vertex whichever end is named first. Neighbouring triangles walk
  // their shared edge in opposite directions, so an order-dependent lookup would create it twice.
  EXPECT_EQ(creator.getMiddlePoint(0, 3), creator.getMiddlePoint(3, 0));
}

TEST(DebugDrawMeshes, TheSphereIsOfUnitRadiusWithNormalsAndTangentsAtRightAngles) {
  DebugDraw::MeshCreator creator;
  const auto sphere = creator.CreateSphere(3);
  // Matches twelve triangles split three times: 12 * 4 * 4 * 4 = 768.
  EXPECT_EQ(sphere->triangles.size(), 768u * 3);
  // These sizes are asserted, not just expected, because the loop indexes the other arrays by
  // vertex.
  ASSERT_EQ(sphere->tangents.size(), sphere->vertices.size());
  ASSERT_EQ(sphere->colors.size(), sphere->vertices.size());
  for (std::size_t i = 0; i < sphere->vertices.size(); ++i) {
    EXPECT_NEAR(glm::length(sphere->vertices[i]), 1, 1e-5);
    EXPECT_NEAR(glm::length(sphere->normals[i]), 1, 1e-5);
    EXPECT_NEAR(glm::dot(Vec3(sphere->tangents[i]), sphere->normals[i]), 0, 1e-4);
    // The fourth component holds only a sign, the handedness from which a shader derives the
    // bitangent.
    EXPECT_EQ(std::abs(sphere->tangents[i].w), 1);
  }
}

// A line's bar runs from its start to its end: the cube's +x face lands on the end.
TEST(DebugDrawLines, ABarIsCentredOnItsLineAndTurnedToItsEnd) {
  struct Case {
    Vec2 from, to;
    float angle;
  };
  for (const Case& c :
       std::vector<Case>{{{0, 1}, {2, 1}, 0}, {{2, 1}, {0, 1}, 180}, {{0, 1}, {0, 0}, -90}}) {
    const Mat4 matrix = DebugDraw::LineMatrix(c.from, c.to);
    const Vec3 centre = TransformPoint(matrix, {});
    EXPECT_NEAR(centre.x, (c.from.x + c.to.x) / 2, 1e-5);
    EXPECT_NEAR(centre.y, (c.from.y + c.to.y) / 2, 1e-5);
    // The cube reaches 1 from its centre, so the matrix scales x by half the line's length: for
    // (0, 1) to (2, 1) that is 1, and the end lands on x = 2.
    const Vec3 end = TransformPoint(matrix, {1, 0, 0});
    EXPECT_NEAR(end.x, c.to.x, 1e-5);
    EXPECT_NEAR(end.y, c.to.y, 1e-5);
    // Subtracting the centre leaves only turn and scale. The thickness is measured from the middle
    // line to one side, so the bar is twice as wide.
    const Vec3 side = TransformPoint(matrix, {0, 1, 0}) - centre;
    EXPECT_NEAR(glm::length(side), DebugDraw::kLineThickness, 1e-6) << c.angle;
  }
}

TEST(DebugDrawLines, ALineIsABarAndTwoDotsForThisTickOnly) {
  Stage stage;
  stage.Load("[]");
  // The list is shared by the whole program, so entries from earlier drawing would upset the count
  // and the indices below.
  SubmittedMeshes::Clear();
  DebugDraw::DrawLine2D({0, 0}, {100, 0}, {0, 0, 1, 0.5f}, 3);
  const auto& all = SubmittedMeshes::All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].mesh, DebugDraw::SolidCube());
  EXPECT_EQ(all[1].mesh, DebugDraw::SolidSphere());
  // The dots take the line's colour inverted, with alpha kept: (0, 0, 1) becomes (1, 1, 0) at 0.5.
  EXPECT_EQ(all[1].color, (Color{1, 1, 0, 0.5f}));
  EXPECT_EQ(all[2].layer, 3);
  EXPECT_EQ(all[0].material, DebugDraw::DebugMaterial());
  EXPECT_EQ(all[0].material->name, "DebugDraw-Mat") << "the content's material";
  stage.Tick();
  EXPECT_TRUE(SubmittedMeshes::All().empty());
}

// Returns only the lines this one call queued, by remembering the queue's length and copying what
// follows it. The copy lets a test hold the results of two draws while the shared queue grows.
std::vector<LineDrawer::QueuedLine> LinesOf(LineDrawer& drawer) {
  const std::size_t before = LineDrawer::Queued().size();
  drawer.OnDrawLines();
  return {LineDrawer::Queued().begin() + static_cast<std::ptrdiff_t>(before),
          LineDrawer::Queued().end()};
}

class LineSamples : public PointerStage {
 protected:
  // Loads a scene where A and C are fixed and only B and the step count vary. Doubled braces are
  // how fmt writes literal ones; the single pairs take the arguments.
  Bezier& Fan(Vec2 b, int segments) {
    Load(fmt::format(R"([{{"name": "A", "position": [0, 0]}}, {{"name": "B", "position": [{}, {}]}},
                         {{"name": "C", "position": [200, 0]}},
                         {{"name": "Fan", "Bezier": {{"a": "/A", "b": "/B", "c": "/C",
                                                     "segments": {}}}}}])",
                     b.x, b.y, segments));
    return stage.Get<Bezier>("Fan");
  }
};

TEST_F(LineSamples, TheFanRunsFromAToBWhileItsOtherEndRunsFromBToC) {
  // A fan of n steps has n + 1 lines, both ends included: one step gives A to B and then B to C,
  // and 20 steps give 21 lines.
  const auto one = LinesOf(Fan({100, 100}, 1));
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].points, (std::vector<Vec2>{{0, 0}, {100, 100}}));
  EXPECT_EQ(one[1].points, (std::vector<Vec2>{{100, 100}, {200, 0}}));

  const auto flat = LinesOf(Fan({100, 0}, 20));
  EXPECT_EQ(flat.size(), 21u);
  for (const auto& line : flat) {
    for (const Vec2& point : line.points) EXPECT_FLOAT_EQ(point.y, 0);
  }
}

TEST_F(LineSamples, AFanOfNoStepsDrawsNothing) {
  // By the n + 1 rule a count of 0 would still give one line, so it has to be handled apart, as do
  // negative counts.
  for (const int segments : {0, -3}) {
    const auto lines = LinesOf(Fan({100, 100}, segments));
    EXPECT_TRUE(lines.empty()) << segments;
  }
}

TEST_F(LineSamples, TheFigureIsOneClosedStrokeThatTurnsAStepAFrame) {
  Load(R"([{"name": "Figure", "Lissajous": {}}])");
  auto& figure = stage.Get<Lissajous>("Figure");
  const auto first = LinesOf(figure);
  // The curve parameter moves 0.01 a line, so 631 lines cover 6.31, just over a full turn of
  // 6.283, and the stroke closes.
  EXPECT_EQ(first.size(), 631u);
  EXPECT_FLOAT_EQ(figure.t, 0.2f);
  for (std::size_t i = 1; i < first.size(); ++i) {
    EXPECT_EQ(first[i].points.front(), first[i - 1].points.back());
  }
  const auto second = LinesOf(figure);
  // The second drawing starts at 0.2, not 0.4: t moves on only after the lines of the current call
  // have been made.
  EXPECT_NEAR(second[0].points[0].x, std::sin(0.2f), 1e-6);
  EXPECT_NEAR(second[0].points[1].y, Lissajous::Function(0.2f, 0.01f).y, 1e-6);
}

}  // namespace
}  // namespace orlo
