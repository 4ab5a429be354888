#include "engine/render/mesh.h"

#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {

std::shared_ptr<Mesh> Mesh::FromData(const Data& data) {
  const bool isPlane = data.AsString() == "Plane";
  if (!isPlane && data.AsString() != "Quad") data.Fail("expected \"Quad\" or \"Plane\"");

  auto mesh = std::make_shared<Mesh>();
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  for (const Vec2& uv : mesh->uvs) {
    const Vec2 corner = uv - 0.5f;
    mesh->vertices.push_back(isPlane ? Vec3(corner.x, 0, corner.y) * -kPlaneSide : Vec3(corner, 0));
  }
  return mesh;
}

Rect Mesh::Bounds(const Mat4& matrix) const {
  Rect bounds = Rect::Around(TransformPoint(matrix, vertices.empty() ? Vec3() : vertices[0]), {});
  for (const Vec3& vertex : vertices) bounds = bounds.Including(TransformPoint(matrix, vertex));
  return bounds;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Rect MeshRenderer::WorldBounds() const {
  return mesh ? mesh->Bounds(node().WorldMatrix()) : Renderer::WorldBounds();
}

void MeshRenderer::Draw(Canvas& canvas) {
  if (!mesh || TintedColor().a <= 0) return;
  std::vector<Vertex> vertices;
  vertices.reserve(mesh->vertices.size());
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Color tint = i < mesh->colors.size() ? mesh->colors[i] : kWhite;
    vertices.push_back({node().ToWorld(mesh->vertices[i]),
                        i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(),
                        Canvas::Tint(tint * TintedColor(), MaterialBlend())});
  }
  canvas.DrawTriangles(material ? material->texture : nullptr, vertices, mesh->triangles);
}

}  // namespace orlo
