#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/volume.h"

namespace orlo {

/// How far a ray reaches and what it sees.
struct CastLimits {
  float length = std::numeric_limits<float>::infinity();
  /// One bit for each node layer.
  std::uint32_t layerMask = ~0u;
};

struct ColliderHit {
  Ref<Collider> collider;
  Vec2 point, normal;
  float distance = 0;
};

struct VolumeHit {
  Ref<Volume> volume;
  Vec3 point, normal;
  float distance = 0;
};

/// Finds what lies at a point or along a ray, as the nodes stand now, also while the game is
/// paused. It sees triggers too, and nothing that is disabled or inactive. Hits come nearest first;
/// at equal distance the smaller z leads. A direction may have any length.
class Picking {
 public:
  /// A ray in the picture's plane. It hits at once the colliders that contain its origin, and with
  /// a zero direction only those.
  static std::vector<ColliderHit> CastAll(Vec2 origin, Vec2 direction, CastLimits limits = {});
  static std::optional<ColliderHit> Cast(Vec2 origin, Vec2 direction, CastLimits limits = {});

  /// A ray through space, which sees volumes only.
  static std::vector<VolumeHit> CastAll(Vec3 origin, Vec3 direction, CastLimits limits = {});
  static std::optional<VolumeHit> Cast(Vec3 origin, Vec3 direction, CastLimits limits = {});
};

}  // namespace orlo
