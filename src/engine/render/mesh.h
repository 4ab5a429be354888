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
  /// Each either empty or one for every vertex. A tangent's w is 1, or -1 where the texture's v
  /// runs the other way round the normal.
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;

  /// Gives each vertex the sum of the normals of the triangles that use it, each as long as the
  /// triangle is large, made a unit long.
  void RecalculateNormals();
};

/// Meshes given for the frames of this tick only: every camera that draws the layer shows them,
/// at the matrix's depth among the renderers of the default sorting layer and order, after those
/// of the same depth. Only the faces that turn towards the camera are drawn, so a solid in a
/// see-through colour is one layer thick. No node is made, and the material is not copied: the
/// colour multiplies its own. A layer outside 0 to 31 draws nothing.
class SubmittedMeshes {
 public:
  static void Submit(std::shared_ptr<const Mesh> mesh, const Mat4& matrix, MaterialPtr material,
                     int layer, Color color);

  /// For the engine's loop, at the start of each tick.
  static void Clear();

  struct Entry {
    std::shared_ptr<const Mesh> mesh;
    Mat4 matrix;
    MaterialPtr material;
    int layer;
    Color color;

    float Depth() const { return matrix[3].z; }
    void Draw(Canvas& canvas) const;
  };
  static const std::vector<Entry>& All();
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
