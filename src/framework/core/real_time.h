#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace orlo {

class ParticleEmitter;

/// Runs the particle effect on its node on real time, so that it plays on while the game is
/// paused, and stops it at the end of its cycle.
class IgnoreParticleTimeScale : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<ParticleEmitter> particle;
};

class RoutineUtil {
 public:
  /// Ends once that much real time has passed, also at time scale 0.
  static Routine WaitForRealSeconds(float time);
};

}  // namespace orlo
