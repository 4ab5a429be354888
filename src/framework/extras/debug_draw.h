#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"

namespace orlo {

struct Mesh;

/// Flat-coloured markers drawn into the present frame only, with no scene object: solid
/// spheres, cubes and 2D lines, on a chosen layer. The meshes and the material are made once.
class DebugDraw {
 public:
  /// Builds the debug meshes: a cube, and a sphere blown up from a subdivided cube.
  class MeshCreator {
   public:
    /// The new vertex's index.
    int addVertex(Vec3 p, Vec2 uv);
    /// The vertex halfway between two, made once for each pair.
    int getMiddlePoint(int p1, int p2);
    /// Corners at +-1; each pass splits every triangle into four.
    std::shared_ptr<Mesh> CreateCube(int subdivisions);
    /// Of radius 1.
    std::shared_ptr<Mesh> CreateSphere(int subdivisions);
    static void RecalculateTangents(Mesh& mesh);

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    int index = 0;
    std::map<std::int64_t, int> middlePointIndexCache;

   private:
    std::vector<int> triangles_;
  };

  /// The material "DebugDraw-Mat"; else a plain one of its own.
  static const MaterialPtr& DebugMaterial();
  static void DrawSphere(Vec3 position, float radius, Color color, int p_layer);
  /// `size` is half the edge; `rotation` are angles as a node's.
  static void DrawCube(Vec3 position, Vec3 rotation, float size, Color color, int p_layer);
  /// A bar from one point to the other, with a dot at each end in yellow.
  static void DrawLine2D(Vec2 p_initialPosition, Vec2 p_finalPosition, Color p_color, int p_layer);
  static void DrawLine2D(Vec2 p_initialPosition, Vec2 p_finalPosition, Color p_color,
                         Color p_pointColor, int p_layer);

  static const std::shared_ptr<const Mesh>& SolidSphere();
  static const std::shared_ptr<const Mesh>& SolidCube();

  /// The matrix that `DrawCube` places `SolidCube` with: the mesh's corners at +-1 go through it
  /// to the drawn cube's.
  static Mat4 CubeMatrix(Vec3 position, Vec3 rotation, float size);
  /// The matrix that a 2D line's bar is drawn with.
  static Mat4 LineMatrix(Vec2 p_initialPosition, Vec2 p_finalPosition);

  static constexpr std::string_view kMaterialName = "DebugDraw-Mat";
  static constexpr float kLineThickness = 0.003f;
  static constexpr float kLinePointRadius = 0.01f;
  static constexpr int kSphereSubdivisions = 3;
};

}  // namespace orlo
