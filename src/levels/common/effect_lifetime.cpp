/*
 * Ends effects in two ways. Two components poll: a routine started on enabling waits, looks at the
 * node, and deactivates or destroys it once nothing plays. The other pair listens: each emitter's
 * stop is passed to a controller, which destroys the whole effect after the last one.
 */
#include "levels/common/effect_lifetime.h"

#include "engine/scene/describe.h"
#include "engine/scene/routine.h"

namespace orlo {
namespace {

constexpr float kLookInterval = 0.5f;

bool IsEffectPlaying(Node& node) {
  const ParticleEmitter* effect = node.Get<ParticleEmitter>();
  // A node without an emitter counts as finished, so it is ended at the first look.
  return effect && effect->IsPlaying();
}

void EndEffect(Node& node, bool onlyDeactivate) {
  if (onlyDeactivate) {
    node.SetActive(false);
  } else {
    Destroy(node);
  }
}

}  // namespace

void ParticleSystemAutoDestroy::Describe(TypeBuilder<ParticleSystemAutoDestroy>& type) {
  type.Field("OnlyDeactivate", &ParticleSystemAutoDestroy::OnlyDeactivate);
}

void ParticleSystemAutoDestroy::OnEnable() {
  StopRoutines("CheckIfAlive");  // A routine outlasts the disabling of its component.
  StartRoutine("CheckIfAlive", CheckIfAlive());
}

Routine ParticleSystemAutoDestroy::CheckIfAlive() {
  // Waiting before the first look gives the effect half a second to begin; looking at once could
  // end one that has not started playing.
  do {
    co_await Wait::Seconds(kLookInterval);
  } while (IsEffectPlaying(node()));
  OnParticleSystemComplete();
  EndEffect(node(), OnlyDeactivate);
}

void AutoDestroyParticle::Describe(TypeBuilder<AutoDestroyParticle>& type) {
  type.Field("OnlyDeactivate", &AutoDestroyParticle::OnlyDeactivate);
}

void AutoDestroyParticle::OnEnable() { StartRoutine("CheckIfMustDestroy", CheckIfMustDestroy()); }

// Here disabling cancels the look, so the node is not ended meanwhile, and enabling starts a fresh
// half second.
void AutoDestroyParticle::OnDisable() { StopRoutines("CheckIfMustDestroy"); }

bool AutoDestroyParticle::MustDestroy() const { return !IsEffectPlaying(node()); }

Routine AutoDestroyParticle::CheckIfMustDestroy() {
  do {
    co_await Wait::UnscaledSeconds(kLookInterval);
  } while (!MustDestroy());
  EndEffect(node(), OnlyDeactivate);
}

void ParticleSystemDestroy::Describe(TypeBuilder<ParticleSystemDestroy>& type) {
  type.Field("particleSystem", &ParticleSystemDestroy::particleSystem);
}

void ParticleSystemDestroy::OnCreate() {
  if (!particleSystem) particleSystem = node().Get<ParticleEmitter>();
  // The callback is looked up when the emitter stops, not now, so a controller can still set it
  // later in `Init`.
  particleSystem->OnStopped.Add(this, [this] { OnParticleSystemDestroy(*this); });
}

void ParticleSystemController::Describe(TypeBuilder<ParticleSystemController>& type) {
  type.Field("_transform", &ParticleSystemController::_transform)
      .Field("list_ParticleSystemDestroy", &ParticleSystemController::list_ParticleSystemDestroy);
}

void ParticleSystemController::Init(Vec3 pos) {
  _transform->SetPosition(pos);
  for (const Ref<ParticleSystemDestroy>& emitter : list_ParticleSystemDestroy) {
    emitter->OnParticleSystemDestroy = {this, &ParticleSystemController::OnParticleSystemDestroy};
  }
}

void ParticleSystemController::OnParticleSystemDestroy(ParticleSystemDestroy& stopped) {
  // Each stop removes its own entry by address. With three emitters the first two stops leave 2
  // and 1 and return; the third empties the list and ends the effect.
  std::erase(list_ParticleSystemDestroy, &stopped);
  if (!list_ParticleSystemDestroy.empty()) return;
  OnParticleSystemControllerComplete();
  Destroy(node());
}

}  // namespace orlo
