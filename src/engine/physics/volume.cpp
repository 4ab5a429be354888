#include "engine/physics/volume.h"

#include "engine/physics/roster.h"
#include "engine/render/mesh.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// Keeps rounding from letting a ray slip between two triangles.
constexpr float kSeam = 1e-5f;

/// Works on the triangles in the world, so a node that is scaled flat is no special case.
std::optional<Volume::Entry> CastOnMesh(const Mesh& mesh, const Node& node, Vec3 origin,
                                        Vec3 direction) {
  const auto corner = [&](std::size_t i) { return node.ToWorld(mesh.vertices[mesh.triangles[i]]); };
  std::optional<Volume::Entry> first;
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const Vec3 a = corner(i), ab = corner(i + 1) - a, ac = corner(i + 2) - a;
    const Vec3 normal = glm::cross(ab, ac);
    const float facing = glm::dot(normal, direction);
    if (facing == 0) continue;

    // The ray meets the triangle's plane at a + u * ab + v * ac.
    const Vec3 sweep = glm::cross(direction, origin - a);
    const float u = glm::dot(ac, sweep) / facing, v = -glm::dot(ab, sweep) / facing;
    const float distance = glm::dot(normal, a - origin) / facing;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || distance < 0) continue;
    if (first && first->distance <= distance) continue;
    first = {distance, glm::normalize(facing < 0 ? normal : -normal)};
  }
  return first;
}

}  // namespace

void Volume::OnCreate() { Roster<Volume>::Add(*this); }

void BoxVolume::Describe(TypeBuilder<BoxVolume>& type) {
  type.Field("center", &BoxVolume::center).Field("size", &BoxVolume::size);
}

std::optional<Volume::Entry> BoxVolume::Cast(Vec3 origin, Vec3 direction) const {
  Mesh box{.triangles = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                         2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5}};
  for (int i = 0; i < 8; ++i) {
    box.vertices.push_back(center + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
  }
  return CastOnMesh(box, node(), origin, direction);
}

std::optional<Volume::Entry> MeshVolume::Cast(Vec3 origin, Vec3 direction) const {
  const MeshRenderer* renderer = node().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return std::nullopt;
  return CastOnMesh(*renderer->mesh, node(), origin, direction);
}

}  // namespace orlo
