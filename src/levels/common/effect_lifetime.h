#pragma once

// Components that end an effect, so that the code which started it need not watch it.

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/scene/node.h"

namespace orlo {

/// Ends its node at the first look after the particles on and below it have played out. It looks
/// twice a second of game time, from each time that it is enabled.
class ParticleSystemAutoDestroy : public Component {
 public:
  static void Describe(TypeBuilder<ParticleSystemAutoDestroy>& type);

  /// Raised just before the node ends.
  Callback<> OnParticleSystemComplete;
  /// For an effect that is used again.
  bool OnlyDeactivate = false;

  void OnEnable() override;

 private:
  Routine CheckIfAlive();
};

/// The same in real time, so that it also ends an effect while the game is paused.
class AutoDestroyParticle : public Component {
 public:
  static void Describe(TypeBuilder<AutoDestroyParticle>& type);

  bool OnlyDeactivate = false;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool MustDestroy() const;

 private:
  Routine CheckIfMustDestroy();
};

/// Ends its node once that has no children left.
class AutoDestroyWhenNoChildren : public AutoDestroyParticle {
 protected:
  bool MustDestroy() const override { return node().ChildCount() == 0; }
};

/// Passes on the news that one emitter has played out.
class ParticleSystemDestroy : public Component {
 public:
  static void Describe(TypeBuilder<ParticleSystemDestroy>& type);

  Callback<void(ParticleSystemDestroy&)> OnParticleSystemDestroy;
  /// By default the one on its own node.
  Ref<ParticleEmitter> particleSystem;

  void OnCreate() override;
};

/// An effect of several emitters, destroyed when the last of them has played out.
class ParticleSystemController : public Component {
 public:
  static void Describe(TypeBuilder<ParticleSystemController>& type);

  Callback<> OnParticleSystemControllerComplete;
  /// What `Init` moves.
  Ref<Node> _transform;
  /// Those that still play. An effect that has none to begin with never ends.
  std::vector<Ref<ParticleSystemDestroy>> list_ParticleSystemDestroy;

  /// Puts a fresh copy at that place in the world, and starts to listen to its emitters.
  void Init(Vec3 pos);
  void OnParticleSystemDestroy(ParticleSystemDestroy& stopped);
};

}  // namespace orlo
