#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace orlo {

/// Pairs the outline and the mesh of one node, for whoever wants to shape one after the other.
class PolygonMesh2D : public Component {
 public:
  static void Describe(TypeBuilder<PolygonMesh2D>& type);

  /// Both are found at the start.
  Ref<PolygonCollider> polygon;
  Ref<MeshRenderer> meshFilter;
  int pathIndex = 0;
  float zPosition = 0;

  void OnStart() override;
};

}  // namespace orlo
