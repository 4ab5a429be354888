/*
 * Casts rays against the running colliders or volumes through one shared search, which differs
 * only in the `meet` function that tests a single target. The search makes the direction a unit
 * vector, filters by layer and length, and builds the list in order as it goes. The single casts
 * run the whole search and take its front.
 */
#include "engine/physics/picking.h"

#include "engine/physics/roster.h"

namespace orlo {
namespace {

/// `meet` gives a target's entry, with its distance and normal, for a unit direction.
template <class Target, class Hit, class Vector>
std::vector<Hit> FindHits(Vector origin, Vector direction, CastLimits limits, auto meet) {
  // A zero direction stays zero, as normalizing it would give NaN.
  if (direction != Vector(0)) direction = glm::normalize(direction);
  std::vector<Target*> targets = Roster<Target>::Running();
  // The order here settles ties later: smaller z first, and at equal z the older component.
  std::ranges::stable_sort(targets, {}, [](Target* each) { return each->node().Position().z; });

  std::vector<Hit> hits;
  for (Target* target : targets) {
    // `& 31` keeps the shift within the mask's 32 bits, so layer 33 tests bit 1.
    if (!(limits.layerMask >> (target->node().layer & 31) & 1)) continue;
    const auto entry = meet(*target, direction);
    if (!entry || entry->distance > limits.length) continue;
    // `upper_bound` inserts behind equal distances, which preserves the z order: distances 3, 1, 3
    // end as 1, 3, 3 with the later 3 last.
    hits.insert(std::ranges::upper_bound(hits, entry->distance, {}, &Hit::distance),
                {target, origin + direction * entry->distance, entry->normal, entry->distance});
  }
  return hits;
}

template <class Hit>
std::optional<Hit> First(const std::vector<Hit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::vector<ColliderHit> Picking::CastAll(Vec2 origin, Vec2 direction, CastLimits limits) {
  return FindHits<Collider, ColliderHit>(origin, direction, limits,
                                         [=](const Collider& collider, Vec2 unit) {
                                           return collider.WorldShape().Cast(origin, unit);
                                         });
}

std::optional<ColliderHit> Picking::Cast(Vec2 origin, Vec2 direction, CastLimits limits) {
  return First(CastAll(origin, direction, limits));
}

std::vector<VolumeHit> Picking::CastAll(Vec3 origin, Vec3 direction, CastLimits limits) {
  return FindHits<Volume, VolumeHit>(
      origin, direction, limits,
      [=](const Volume& volume, Vec3 unit) { return volume.Cast(origin, unit); });
}

std::optional<VolumeHit> Picking::Cast(Vec3 origin, Vec3 direction, CastLimits limits) {
  return First(CastAll(origin, direction, limits));
}

}  // namespace orlo
