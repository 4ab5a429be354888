/*
 * Looks up the collider and the mesh renderer on its own node at the start and keeps both.
 */
#include "levels/common/polygon_mesh.h"

#include "engine/scene/describe.h"

namespace orlo {

void PolygonMesh2D::Describe(TypeBuilder<PolygonMesh2D>& type) {
  type.Field("pathIndex", &PolygonMesh2D::pathIndex).Field("zPosition", &PolygonMesh2D::zPosition);
}

void PolygonMesh2D::OnStart() {
  polygon = node().Get<PolygonCollider>();
  meshFilter = node().Get<MeshRenderer>();
}

}  // namespace orlo
