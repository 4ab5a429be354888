#pragma once

#include <vector>

#include "levels/common/mesh_generator.h"

namespace orlo {

class ParticleEmitter;

/// The steam that rises from the pad, and sets the strip off from the segments already built.
class Level_02_SmokeController : public Component {
 public:
  static void Describe(TypeBuilder<Level_02_SmokeController>& type);

  std::vector<Ref<ParticleEmitter>> list_particles;
  bool IsEmit = false;

  /// Also activates its node.
  void StartEmition();
  /// The puffs that are out live on.
  void StopEmition();
};

/// Smoke that is born along a curve, from the start of its node on.
class Level_02_RocketSmokeGenerator : public MeshGenerator {
 public:
  static void Describe(TypeBuilder<Level_02_RocketSmokeGenerator>& type);

  /// On an inactive node at the same place.
  Ref<ParticleEmitter> particleSmoke;

  void OnStart() override;

 private:
  void StartSmokeGeneration();
};

}  // namespace orlo
