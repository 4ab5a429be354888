#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "levels/common/effect_lifetime.h"

namespace orlo {

/// Flies one piece. Each step it gives the body the sum of three velocities: the piece's own, the
/// flight's, and the push of a border. It also makes the piece's trail and explosion.
/// While the collider is off, the piece is in someone else's hands.
class Level_03_GarbageItemPhysics : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<Level_03_GarbageItemPhysics>& type);

  Ref<RigidBody> selfRigidBody;
  Ref<PolygonCollider> selfCollider;

  /// In the piece's colour; the field sets these three.
  Template<> Prefab_ParticleSystemTray;
  Template<ParticleSystemAutoDestroy> Prefab_ParticleSystemBoom;
  float ParalaxSpeed = 0;

  /// Draws a new cruise, and sets off at it.
  void Init();
  /// Eases into the cruise.
  void SetMaxSpeed(float time, float delay);
  /// A throw, which settles back into the cruise within a second.
  void Push(Vec2 velocity);
  /// Halts, and switches the collider off.
  void Stop();
  /// Drifts on through everything while the explosion plays.
  void Boom(Callback<> onComplete);
  /// Empty unless it is exploding.
  Ref<ParticleSystemAutoDestroy> CurrentParticlesBoom() const { return currentParticlesBoom; }

  /// Only at the depth of the rows: a piece that bounces off the display or the station has none.
  void CreateParticlesTray();
  /// Leaves the trail and the explosion in the scene, to end by themselves.
  void DeleteParticles();

  void OnStart() override { startZOrder = node().Position().z; }
  void OnFixedStep() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// Makes a fresh effect a child, at the piece's size.
  void Attach(Node& effect, float depth);
  void OnSpeedUpdate(Vec3 speed) { vCurSpeed = speed; }
  void OnBorderUpdate(Vec2 speed) { borderSpeed = speed; }

  /// The cruise, and the present motion: a velocity in x and y, and a spin in z.
  Vec3 vMaxSpeed, vCurSpeed;
  Vec2 borderSpeed;
  Ref<Node> currentParticlesTray;
  Ref<ParticleSystemAutoDestroy> currentParticlesBoom;
  float startZOrder = 0;
};

}  // namespace orlo
