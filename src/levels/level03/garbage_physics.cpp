/*
 * Moves a piece by steering its body towards a wanted velocity in each fixed step. Tweens change
 * the piece's own speed and fade the border's push, and OnFixedStep adds both to the layer's
 * speed. The step acts only while the collider is enabled, so Stop switches it off, and Init and
 * Boom switch it on. Effects hang on the piece while it flies and are let go when it stops.
 */
#include "levels/level03/garbage_physics.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

/// A cruise is one to three times this.
constexpr float kCruiseStep = -10;
constexpr int kMostCruiseSteps = 3;
constexpr float kLeastCruiseSpin = 3, kMostCruiseSpin = 10;

constexpr float kFastestThrow = 500;
constexpr int kLeastThrowSpin = 30, kMostThrowSpin = 129;
constexpr float kThrowSeconds = 1;

/// What a border's push gains in each step.
constexpr float kBorderStep = 10;
constexpr float kStrongestBorderPush = 200;
constexpr float kBorderFadeSeconds = 3;

constexpr float kTrailDepth = 0.1f;
constexpr float kSameDepth = 0.001f;

}  // namespace

void Level_03_GarbageItemPhysics::Describe(TypeBuilder<Level_03_GarbageItemPhysics>& type) {
  type.Field("selfRigidBody", &Level_03_GarbageItemPhysics::selfRigidBody)
      .Field("selfCollider", &Level_03_GarbageItemPhysics::selfCollider);
}

void Level_03_GarbageItemPhysics::Init() {
  // The draw gives -10, -20 or -30, so a cruise goes to the left; the spin may turn either way.
  vMaxSpeed = {kCruiseStep * Random::Int(1, kMostCruiseSteps), 0,
               Random::Range(kLeastCruiseSpin, kMostCruiseSpin)};
  vMaxSpeed.z *= UsefulFeatures::GetSign();
  selfCollider->SetEnabled(true);
  SetMaxSpeed(0, 0);
}

void Level_03_GarbageItemPhysics::SetMaxSpeed(float time, float delay) {
  Tween::Value(node(), vCurSpeed, vMaxSpeed)
      .Delay(delay)
      .Time(time)
      .OnUpdate(this, &Level_03_GarbageItemPhysics::OnSpeedUpdate);
}

void Level_03_GarbageItemPhysics::Push(Vec2 velocity) {
  // Either axis over the limit cuts the whole length down to it and keeps the direction: (600,
  // 800) becomes (300, 400).
  if (std::abs(velocity.x) > kFastestThrow || std::abs(velocity.y) > kFastestThrow) {
    velocity = glm::normalize(velocity) * kFastestThrow;
  }
  CreateParticlesTray();
  const int spin = Random::Int(kLeastThrowSpin, kMostThrowSpin);
  Tween::Value(node(), Vec3(velocity, spin * UsefulFeatures::GetSign()), vMaxSpeed)
      .Time(kThrowSeconds)
      .OnUpdate(this, &Level_03_GarbageItemPhysics::OnSpeedUpdate);
}

void Level_03_GarbageItemPhysics::Stop() {
  // Comes first, or a running tween could write a speed back after it is cleared.
  Tween::Stop(node());
  borderSpeed = {};
  DeleteParticles();
  selfCollider->SetEnabled(false);
  vCurSpeed = {};
  selfRigidBody->AddImpulse(-selfRigidBody->velocity);
  selfRigidBody->angularVelocity = 0;
}

void Level_03_GarbageItemPhysics::OnFixedStep() {
  if (!selfCollider->IsEnabled()) return;
  const Vec2 target = Vec2(vCurSpeed) + Vec2(ParalaxSpeed, 0) + borderSpeed;
  // With a cruise of -20, a layer speed of -50 and a push of (-10, 10), the target is (-80, 10); a
  // body moving at (-70, 0) gets (-10, 10).
  selfRigidBody->AddImpulse(target - selfRigidBody->velocity);
  selfRigidBody->angularVelocity = vCurSpeed.z;
}

void Level_03_GarbageItemPhysics::OnTriggerStay(Collider& other) {
  if (other.node().tag != "Level_03_Border") return;
  const Vec2 inwardsAndBack(-1, other.node().Position().y < 0 ? 1 : -1);
  // Grows by 10 a step on each axis, so from rest it is at its strongest after 20 steps in the
  // border.
  borderSpeed = glm::clamp(borderSpeed + inwardsAndBack * kBorderStep, -kStrongestBorderPush,
                           kStrongestBorderPush);
}

void Level_03_GarbageItemPhysics::OnTriggerExit(Collider&) {
  if (borderSpeed == Vec2(0)) return;
  Tween::Value(node(), borderSpeed, Vec2(0))
      .Time(kBorderFadeSeconds)
      .Ease(Ease::OutBack)
      .OnUpdate(this, &Level_03_GarbageItemPhysics::OnBorderUpdate);
}

void Level_03_GarbageItemPhysics::CreateParticlesTray() {
  DeleteParticles();
  if (std::abs(node().Position().z - startZOrder) > kSameDepth) return;
  currentParticlesTray = Instantiate(*Prefab_ParticleSystemTray);
  Attach(*currentParticlesTray, kTrailDepth);
}

void Level_03_GarbageItemPhysics::Boom(Callback<> onComplete) {
  DeleteParticles();
  selfCollider->isTrigger = true;
  // Stop may have switched it off, and without it the fixed step would no longer move the
  // exploding piece.
  selfCollider->SetEnabled(true);
  currentParticlesBoom = Instantiate(*Prefab_ParticleSystemBoom);
  currentParticlesBoom->OnParticleSystemComplete = std::move(onComplete);
  Attach(currentParticlesBoom->node(), 0);
}

void Level_03_GarbageItemPhysics::Attach(Node& effect, float depth) {
  effect.SetLocalScale(effect.LocalScale() * selfCollider->node().LocalScale().x);
  effect.SetParent(&node());
  effect.SetLocalPosition({0, 0, depth});
}

void Level_03_GarbageItemPhysics::DeleteParticles() {
  if (const Ref<Node> trail = std::exchange(currentParticlesTray, nullptr)) {
    trail->SetParent(nullptr);
  }
  if (const auto explosion = std::exchange(currentParticlesBoom, nullptr)) {
    // The explosion plays on without the piece, and its end must not hide a piece that may be in
    // use again.
    explosion->OnParticleSystemComplete = nullptr;
    explosion->node().SetParent(nullptr);
  }
}

}  // namespace orlo
