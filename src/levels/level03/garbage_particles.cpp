#include "levels/level03/garbage_particles.h"

#include "framework/core/useful_features.h"

namespace orlo {
namespace {

/// From the heading to the trail's own axes: straight behind is 45 degrees in those.
constexpr float kTurn = 225;

}  // namespace

void Level_03_GarbageParticles::OnUpdate() {
  const Vec3 position = node().Position();
  if (Vec2(position) == prevPos) return;
  const float heading = UsefulFeatures::GetAngle({prevPos, 0}, position);
  node().SetLocalAngles({Vec2(node().LocalAngles()), heading + kTurn});
  prevPos = position;
}

}  // namespace orlo
