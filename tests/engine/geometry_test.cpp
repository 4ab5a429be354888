/*
 * Checks normals, polygons, key curves and Bézier paths against values worked out by hand. Most
 * cases need no stage; the path does, because its anchors are nodes of a scene.
 */
#include <gtest/gtest.h>

#include "engine/animation/bezier_curve.h"
#include "engine/base/data.h"
#include "engine/base/key_curve.h"
#include "engine/base/polygon.h"
#include "engine/render/mesh.h"
#include "support/stage.h"

namespace orlo {
namespace {

TEST(MeshTest, NormalsAreThoseOfTheTrianglesAroundEachVertexWeightedByArea) {
  // Two slopes meeting along the x axis, the one down twice as long as the one up, and a vertex
  // that no triangle uses.
  Mesh roof;
  roof.vertices = {{0, 0, 0},   {1, 0, 0},   {0, 1, -1}, {1, 1, -1},
                   {0, -2, -2}, {1, -2, -2}, {5, 5, 5}};
  roof.triangles = {0, 1, 3, 0, 3, 2, 1, 0, 4, 1, 4, 5};
  roof.RecalculateNormals();
  ASSERT_EQ(roof.normals.size(), roof.vertices.size());
  // The cross product of two sides is (0, 1, 1) for a triangle of the slope up and (0, -2, 2) for
  // one of the slope down. Vertex 0 sums 2 * (0, 1, 1) + (0, -2, 2) = (0, 0, 4), where the y parts
  // cancel.
  const Vec3 up = glm::normalize(Vec3(0, 1, 1)), down = glm::normalize(Vec3(0, -1, 1));
  EXPECT_LT(glm::distance(roof.normals[2], up), 1e-5f);
  EXPECT_LT(glm::distance(roof.normals[5], down), 1e-5f);
  // Vertex 0 is in both triangles of the slope up and in one, twice as large, of the other.
  EXPECT_LT(glm::distance(roof.normals[0], Vec3(0, 0, 1)), 1e-5f);
  // A sum of zero must stay zero, since normalising it would divide by zero.
  EXPECT_EQ(roof.normals[6], Vec3());
}

TEST(PolygonTest, AConcaveOutlineOfEitherWindingKnowsItsInside) {
  // A square of 6 by 6 with a notch of 2 by 4 cut from its top, and one needless point on its
  // bottom edge. The area is 36 - 8 = 28 and the centroid's height (36 * 3 - 8 * 4) / 28 = 76 /
  // 28.
  std::vector<Vec2> cup{{0, 0}, {3, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(cup)) {
    const Polygon polygon(cup);
    EXPECT_TRUE(polygon.Contains({1, 2}));
    EXPECT_FALSE(polygon.Contains({3, 4}));
    EXPECT_NEAR(polygon.Centroid().y, 76 / 28.0, 1e-5);

    float area = 0;
    // The areas are signed, so the triangles must come out counterclockwise for both windings to
    // add up to +28.
    for (const auto& [a, b, c] : polygon.Triangulate()) area += Polygon({a, b, c}).SignedArea();
    EXPECT_FLOAT_EQ(area, 28);
  }
  // Two points enclose no area to divide by; the answer is their middle.
  EXPECT_EQ(Polygon({{1, 1}, {3, 1}}).Centroid(), Vec2(2, 1));
}

TEST(PolygonTest, OverlapsByCrossingOrByHolding) {
  const Polygon bar({{-5, -1}, {5, -1}, {5, 1}, {-5, 1}});
  // In turn: edges that cross with no corner inside the other, a shape held whole, a triangle
  // whose bounding box overlaps while its slanted side passes the bar's corner, and an empty
  // polygon.
  const std::pair<Polygon, bool> cases[] = {{Polygon({{-1, -5}, {1, -5}, {1, 5}, {-1, 5}}), true},
                                            {Polygon({{0, 0}, {1, 0}, {0, 0.5f}}), true},
                                            {Polygon({{4, 3}, {8, 3}, {8, -1}}), false},
                                            {Polygon(), false}};
  for (const auto& [other, overlaps] : cases) {
    EXPECT_EQ(bar.Overlaps(other), overlaps);
    EXPECT_EQ(other.Overlaps(bar), overlaps);
  }
}

TEST(KeyCurveTest, FollowsItsKeysAndSlopes) {
  const auto read = [](const char* text) { return KeyCurve::FromData(Data::Parse(text, "")); };
  // A key is time, value, slope in and slope out. The third case is a quarter of the way between
  // flat keys: 3 / 16 - 2 / 64 = 0.15625. The fourth gives 0.125 * 4 + 0.125 * 4 = 1, so the outer
  // slopes of 9 play no part. The repeating curve has a period of 2, which takes -0.5 to 1.5.
  const std::tuple<const char*, float, float> cases[] = {
      {"[[0, 0], [1, 2]]", 0.25f, 0.5f},
      {"[[0, 0], [1, 2]]", 5, 2},
      {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
      {"[[0, 0, 9, 4], [1, 0, -4, 9]]", 0.5f, 1},
      {"[[0, 0], [0.1, 1], [0.9, 1], [1, 0]]", 0.3f, 1},
      {R"({"keys": [[1, 0], [3, 2]], "repeats": true})", -0.5f, 0.5f},
      {R"({"keys": [[1, 0], [3, 2]], "repeats": true})", 100001.5f, 0.5f}};
  for (const auto& [text, time, value] : cases) {
    EXPECT_FLOAT_EQ(read(text).Evaluate(time), value) << text;
  }
  EXPECT_THROW(read("[[1, 0], [1, 2]]"), ContentError);
}

TEST(BezierCurveTest, FollowsItsAnchorsAndSharesTheWayByLength) {
  Stage stage;
  stage.Load(
      R"([{"name": "Path", "position": [0, 10], "BezierCurve": {"anchors": "*"}, "children": [
    {"name": "A", "BezierAnchor": {}},
    {"name": "B", "position": [100, 0], "BezierAnchor": {}},
    {"name": "C", "position": [100, 300], "BezierAnchor": {}}]}])");
  const BezierCurve& curve = stage.Get<BezierCurve>("Path");
  EXPECT_NEAR(curve.Length(), 400, 0.01);
  // The legs are 100 and 300 long, so 0.625 of the way is 250: all of the first and 150 up the
  // second.
  EXPECT_LT(glm::distance(curve.PointAt(0.625f), Vec3(100, 160, 0)), 0.01);
  EXPECT_EQ(curve.PointAt(1.5f), Vec3(100, 310, 0));
  EXPECT_EQ(curve.Bounds(), Rect(0, 10, 100, 300));

  BezierAnchor& b = stage.Get<BezierAnchor>("Path/B");
  b.SetHandleOut({0, -80, 0});
  DestroyNow(stage["Path/C"]);
  // B's other handle mirrors the one set, to (0, 80). The middle of the cubic from A to B is then
  // (10 + 3 * 10 + 3 * 90 + 10) / 8 = 40 high.
  EXPECT_LT(glm::distance(curve.PointAt(0.5f), Vec3(50, 40, 0)), 0.01);
  b.SetHandleIn({0, 30, 0});
  EXPECT_EQ(b.HandleOut(), Vec3(0, -30, 0));
}

}  // namespace
}  // namespace orlo
