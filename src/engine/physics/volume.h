#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace orlo {

/// A thing in space that rays through space can hit (see `Picking`). Nothing collides with it.
class Volume : public Component {
 public:
  struct Entry {
    float distance;
    Vec3 normal;
  };

  /// Where a ray with a unit direction first meets the surface, from either side.
  virtual std::optional<Entry> Cast(Vec3 origin, Vec3 direction) const = 0;

  void OnCreate() override;
};

class BoxVolume : public Volume {
 public:
  static void Describe(TypeBuilder<BoxVolume>& type);

  /// Both in the node's own space.
  Vec3 center;
  Vec3 size{1};

  std::optional<Entry> Cast(Vec3 origin, Vec3 direction) const override;
};

/// The triangles of the `MeshRenderer` on its node, shown or not.
class MeshVolume : public Volume {
 public:
  std::optional<Entry> Cast(Vec3 origin, Vec3 direction) const override;
};

}  // namespace orlo
