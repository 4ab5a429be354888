#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/scene/node.h"

namespace orlo {

/// The engine's flame: longer in fast flight, and trailing behind as the ship climbs or dives.
class Level_03_ShipFire : public Component {
 public:
  /// The intensity that puts it out.
  static constexpr float kOff = -1;

  static void Describe(TypeBuilder<Level_03_ShipFire>& type);

  /// The speeds of its layers are multiplied by `normalSpeed`, or by up to twice that.
  Ref<ParticleEmitter> particleSystemFire;
  /// The nozzle, which turns the flame and its particles with it.
  Ref<Node> soploGO;
  Vec3 fireLocalPos;
  float normalSpeed = 1.75f;

  void Init();
  /// `k` is the flight's speed factor.
  void SetFireIntencity(float k);

  void OnUpdate() override;

 private:
  void CalculateAngle();
  void SetAngle();

  Vec3 prevPos;
  float curAngle = 0;
  float needAngle = 0;
};

}  // namespace orlo
