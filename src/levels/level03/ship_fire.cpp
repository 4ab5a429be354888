#include "levels/level03/ship_fire.h"

#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

constexpr float kSpeedPerFactor = 0.5f;
/// The flame points to where it was in the last tick, as if that were this far behind.
constexpr float kWake = 20;
constexpr float kStraightBack = 90;
/// The share of the way to its target angle that it turns in a tick.
constexpr float kTurnShare = 0.1f;

}  // namespace

void Level_03_ShipFire::Describe(TypeBuilder<Level_03_ShipFire>& type) {
  type.Field("particleSystemFire", &Level_03_ShipFire::particleSystemFire)
      .Field("soploGO", &Level_03_ShipFire::soploGO)
      .Field("fireLocalPos", &Level_03_ShipFire::fireLocalPos)
      .Field("normalSpeed", &Level_03_ShipFire::normalSpeed);
}

void Level_03_ShipFire::Init() {
  prevPos = node().Position();
  particleSystemFire->node().SetParent(soploGO.get());
  particleSystemFire->node().SetLocalPosition(fireLocalPos);
  SetFireIntencity(1);
}

void Level_03_ShipFire::SetFireIntencity(float k) {
  for (ParticleEmitter* layer : particleSystemFire->node().GetAllBelow<ParticleEmitter>()) {
    layer->sizeFactor = k == kOff ? 0 : 1;
    layer->speedFactor = std::min((k - 1) * kSpeedPerFactor + normalSpeed, 2 * normalSpeed);
  }
}

void Level_03_ShipFire::OnUpdate() {
  CalculateAngle();
  SetAngle();
}

void Level_03_ShipFire::CalculateAngle() {
  const Vec3 position = node().Position();
  if (Near(position, prevPos) && soploGO->Angle() == 0) return;
  const Vec3 behind(position.x - kWake, prevPos.y, prevPos.z);
  needAngle = UsefulFeatures::GetAngle(position, behind) - kStraightBack;
  prevPos = position;
}

void Level_03_ShipFire::SetAngle() {
  if (curAngle == needAngle) return;
  curAngle = Lerp(curAngle, needAngle, kTurnShare);
  soploGO->SetAngles({Vec2(node().Angles()), curAngle});
}

}  // namespace orlo
