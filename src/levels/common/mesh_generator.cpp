/*
 * Takes points from a curve, shifts them to this node and joins them into a chain of triangles.
 * The mesh stays in mf even when its renderer is switched off.
 */
#include "levels/common/mesh_generator.h"

#include "engine/animation/bezier_curve.h"
#include "engine/scene/describe.h"

namespace orlo {

void MeshGenerator::Describe(TypeBuilder<MeshGenerator>& type) {
  type.Field("curve", &MeshGenerator::curve)
      .Field("selfCreationType", &MeshGenerator::selfCreationType)
      .Field("distance", &MeshGenerator::distance)
      .Field("debugShowMesh", &MeshGenerator::debugShowMesh);
}

void MeshGenerator::GenerateMesh() {
  mf = std::make_shared<Mesh>();
  mf->vertices =
      selfCreationType == CREATION_TYPE::point ? GetPointArrayByPoint() : GetPointArrayByDistane();

  // Each triangle begins where the one before ends; one that is a corner short takes the first.
  const std::size_t count = mf->vertices.size();
  // Five vertices give 0-1-2 and 2-3-4; four give 0-1-2 and 2-3-0. Fewer than two give none.
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    for (const std::size_t corner : {i, i + 1, (i + 2) % count}) mf->triangles.push_back(corner);
  }

  mr = node().AddComponent<MeshRenderer>();
  mr->mesh = mf;
  mr->SetEnabled(debugShowMesh);
}

std::vector<Vec3> MeshGenerator::GetPointArrayByPoint() const {
  return ToNormalPos(curve->AnchorPositions());
}

std::vector<Vec3> MeshGenerator::GetPointArrayByDistane() const {
  // A curve 200 units long is tested at steps of 0.005, about one unit apart; points no further
  // than distance from the last kept one are skipped.
  const float step = 1 / curve->Length();
  std::vector<Vec3> points;
  for (float t = 0; t < 1; t += step) {
    const Vec3 point = curve->PointAt(t);
    if (points.empty() || glm::distance(Vec2(point), Vec2(points.back())) > distance) {
      points.push_back(point);
    }
  }
  return ToNormalPos(std::move(points));
}

std::vector<Vec3> MeshGenerator::ToNormalPos(std::vector<Vec3> points) const {
  // The z of the points is kept, and the node's rotation and scale are not taken into account.
  for (Vec3& point : points) point -= Vec3(Vec2(node().Position()), 0);
  return points;
}

}  // namespace orlo
