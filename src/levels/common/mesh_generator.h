#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace orlo {

class BezierCurve;

/// Turns a curve into a flat mesh at the start: a chain of triangles along it, which is not drawn
/// but gives particles a place to be born.
class MeshGenerator : public Component {
 public:
  /// Vertices are taken along the curve, or are its anchors.
  enum class CREATION_TYPE { distance, point };

  static void Describe(TypeBuilder<MeshGenerator>& type);

  Ref<BezierCurve> curve;
  CREATION_TYPE selfCreationType = CREATION_TYPE::distance;
  /// Vertices taken along the curve are just over this far apart.
  float distance = 10;
  bool debugShowMesh = false;

  /// The mesh, around this node, and its renderer.
  std::shared_ptr<Mesh> mf;
  Ref<MeshRenderer> mr;

  void OnStart() override { GenerateMesh(); }

 private:
  void GenerateMesh();
  std::vector<Vec3> GetPointArrayByPoint() const;
  std::vector<Vec3> GetPointArrayByDistane() const;
  std::vector<Vec3> ToNormalPos(std::vector<Vec3> points) const;
};

}  // namespace orlo
