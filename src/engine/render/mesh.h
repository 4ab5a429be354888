#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace orlo {

/// Triangles in a node's space. Both sides are drawn.
struct Mesh {
  static constexpr float kPlaneSide = 10;

  /// "Quad", a unit square facing the camera; or "Plane", 10 x 10 in the x-z plane, whose picture
  /// stands upright at the angles (90, 0, 180).
  static std::shared_ptr<Mesh> FromData(const Data& data);

  /// Around the vertices after a transform.
  Rect Bounds(const Mat4& matrix = Mat4(1)) const;

  std::vector<Vec3> vertices;
  /// Each either empty or one for every vertex.
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// Three vertex numbers a triangle.
  std::vector<std::uint16_t> triangles;
};

/// Draws a mesh with its material's texture, or in plain colour without one.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Rect LocalBounds() const override { return mesh ? mesh->Bounds() : Rect(); }
  Rect WorldBounds() const override;
  void Draw(Canvas& canvas) override;

  std::shared_ptr<Mesh> mesh;
};

}  // namespace orlo
