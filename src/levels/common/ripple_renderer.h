#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace orlo {

/// An oval bubble that shows only where it was hit: a ring of light spreads from each mark as the
/// mark fades. The light is worked out for each vertex, so it needs no shader of its own.
class RippleRenderer : public MeshRenderer {
 public:
  static void Describe(TypeBuilder<RippleRenderer>& type);

  struct Mark {
    /// In the node's own space.
    Vec3 point;
    /// From 1, just hit, to 0, gone.
    float strength = 0;
    /// Widens the ring, by this share.
    float power = 0;
  };

  /// Read once, to make the mesh: a shallow dome that bulges along the node's z axis.
  Vec2 size{100};
  /// How far a ring has spread when its mark is gone.
  float reach = 100;
  std::vector<Mark> marks;

  void OnCreate() override;
  void Draw(Canvas& canvas) override;

 private:
  /// From 0 to 1, at a point of the bubble.
  float LightAt(Vec2 point) const;
};

}  // namespace orlo
