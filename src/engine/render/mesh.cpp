/*
 * Turns meshes into tinted world-space triangles for the canvas, by two routes that share
 * `VerticesOf`. A `MeshRenderer` draws its mesh whole, both sides; a submitted entry waits in a
 * shared list until `Clear` and draws only the faces turned to the camera.
 */
#include "engine/render/mesh.h"

#include "engine/base/run_long.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr int kLayerCount = 32;

RunLong<std::vector<SubmittedMeshes::Entry>> submitted;

// Missing texture coordinates become zero and missing colours white, so a mesh may leave out
// either list.
std::vector<Vertex> VerticesOf(const Mesh& mesh, const Mat4& toWorld, Color tint, Blend blend) {
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Color vertexTint = i < mesh.colors.size() ? mesh.colors[i] : kWhite;
    vertices.push_back({TransformPoint(toWorld, mesh.vertices[i]),
                        i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(),
                        Canvas::Tint(vertexTint * tint, blend)});
  }
  return vertices;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromData(const Data& data) {
  const bool isPlane = data.AsString() == "Plane";
  if (!isPlane && data.AsString() != "Quad") data.Fail("expected \"Quad\" or \"Plane\"");

  auto mesh = std::make_shared<Mesh>();
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  for (const Vec2& uv : mesh->uvs) {
    const Vec2 corner = uv - 0.5f;
    // Each corner runs from -0.5 to 0.5. For the plane, the factor -10 puts the picture's corner
    // (0, 0) at x = 5, z = 5.
    mesh->vertices.push_back(isPlane ? Vec3(corner.x, 0, corner.y) * -kPlaneSide : Vec3(corner, 0));
  }
  return mesh;
}

Rect Mesh::Bounds(const Mat4& matrix) const {
  // Starts from the first vertex, so that the origin isn't drawn into the box. An empty mesh gives
  // a box without size where the matrix puts the origin.
  Rect bounds = Rect::Around(TransformPoint(matrix, vertices.empty() ? Vec3() : vertices[0]), {});
  for (const Vec3& vertex : vertices) bounds = bounds.Including(TransformPoint(matrix, vertex));
  return bounds;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // The cross product is twice as long as the triangle's area, so large triangles weigh more in
    // the sum. The vertex numbers must lie within `vertices`.
    const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    for (const auto corner : {a, b, c}) normals[corner] += face;
  }
  for (Vec3& normal : normals) {
    // A vertex that no triangle uses, or whose faces cancel out, keeps a zero normal, since
    // normalizing it would divide by zero.
    if (glm::dot(normal, normal) > 0) normal = glm::normalize(normal);
  }
}

void SubmittedMeshes::Submit(std::shared_ptr<const Mesh> mesh, const Mat4& matrix,
                             MaterialPtr material, int layer, Color color) {
  // Entries therefore always have a mesh, which `Entry::Draw` relies on. The material may be null.
  if (!mesh || layer < 0 || layer >= kLayerCount) return;
  submitted->push_back({std::move(mesh), matrix, std::move(material), layer, color});
}

void SubmittedMeshes::Clear() { submitted->clear(); }

const std::vector<SubmittedMeshes::Entry>& SubmittedMeshes::All() { return submitted; }

void SubmittedMeshes::Entry::Draw(Canvas& canvas) const {
  const Color tint = (material ? material->color : kWhite) * color;
  const Blend blend = material ? material->blend : Blend::Alpha;
  // Compares the alpha as a byte: anything below about 0.002 rounds to 0 and would not show.
  if (ToByte(tint.a) == 0 || !canvas.View().Overlaps(mesh->Bounds(matrix))) return;

  const std::vector<Vertex> vertices = VerticesOf(*mesh, matrix, tint, blend);
  // The camera looks along +z: a face turned towards it winds clockwise on the screen.
  std::vector<std::uint16_t> front;
  for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
    const auto a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
    const Vec2 ab = vertices[b].position - vertices[a].position;
    const Vec2 ac = vertices[c].position - vertices[a].position;
    // The sign tells the winding: (0, 0), (0, 1), (1, 0) gives 0 * 0 - 1 * 1 = -1, clockwise, and
    // is kept. Triangles seen edge-on give 0 and are dropped.
    if (ab.x * ac.y - ab.y * ac.x < 0) front.insert(front.end(), {a, b, c});
  }
  canvas.DrawTriangles(material ? material->texture : nullptr, vertices, front);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Rect MeshRenderer::WorldBounds() const {
  // Transforms the vertices themselves rather than the local box, which keeps the bounds tight
  // when the node is turned.
  return mesh ? mesh->Bounds(node().WorldMatrix()) : Renderer::WorldBounds();
}

void MeshRenderer::Draw(Canvas& canvas) {
  if (!mesh || TintedColor().a <= 0) return;
  canvas.DrawTriangles(material ? material->texture : nullptr,
                       VerticesOf(*mesh, node().WorldMatrix(), TintedColor(), MaterialBlend()),
                       mesh->triangles);
}

}  // namespace orlo
