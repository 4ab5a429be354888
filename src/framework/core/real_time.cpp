#include "framework/core/real_time.h"

#include "engine/animation/particle_emitter.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace orlo {

void IgnoreParticleTimeScale::OnCreate() { particle = node().Get<ParticleEmitter>(); }

void IgnoreParticleTimeScale::OnUpdate() {
  if (!particle) return;
  // The effect's own clock runs on game time; this adds what that misses of real time.
  if (!particle->isUnscaled) particle->Advance(Clock::UnscaledDelta() - Clock::Delta());
  if (particle->CycleTime() == particle->duration) particle->Stop();
}

Routine RoutineUtil::WaitForRealSeconds(float time) {
  const double end = Clock::Unscaled() + time;
  if (Clock::Unscaled() >= end) co_return;
  co_await Wait::Until([end] { return Clock::Unscaled() + Clock::kSlack >= end; });
}

}  // namespace orlo
