/*
 * Turns hits and body contacts into fading marks on a ripple renderer. Both kinds of shield feed
 * the same `AddHit`, which drops hits that come too soon, converts the point to the renderer's
 * space and writes it to the next slot of a ring. Each update ages the time since the last hit and
 * weakens all marks.
 */
#include "levels/common/forcefield.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// Strengths decay towards a little below zero, so that they do arrive there.
constexpr float kDecayTarget = -0.0001f;

}  // namespace

void ForcefieldBase::Describe(TypeBuilder<ForcefieldBase>& type) {
  type.Field("interpolators", &ForcefieldBase::interpolators)
      .Field("CollisionEnter", &ForcefieldBase::CollisionEnter)
      .Field("DecaySpeed", &ForcefieldBase::DecaySpeed)
      .Field("ReactSpeed", &ForcefieldBase::ReactSpeed)
      .Field("FixNonUniformScale", &ForcefieldBase::FixNonUniformScale);
}

// At least one slot is made even if the scene asks for none.
void ForcefieldBase::OnStart() { shield->marks.assign(std::max(interpolators, 1), {}); }

void ForcefieldBase::OnUpdate() {
  curTime += Clock::Delta();
  for (RippleRenderer::Mark& mark : shield->marks) {
    // A step of 0.05 s at speed 2 takes a tenth of the way, so 1 becomes about 0.9. Near zero the
    // target pulls the value below it, and the clamp makes it exactly 0.
    mark.strength = Clamp01(Lerp(mark.strength, kDecayTarget, Clock::Delta() * DecaySpeed));
  }
}

void ForcefieldBase::OnCollisionEnter(Collider&, std::span<const Vec2> points) {
  if (CollisionEnter) AddHits(points);
}

void ForcefieldBase::AddHit(Vec3 hitPoint, float hitPower, float hitAlpha) {
  // `curTime` starts at 0, so hits in the first `ReactSpeed` seconds are dropped as well. Before
  // `OnStart` there may be no slots, and the remainder below would divide by zero.
  if (curTime < ReactSpeed || shield->marks.empty()) return;
  Vec3 point = shield->node().ToLocal(hitPoint);
  const Vec3 scale = node().Scale();
  if (FixNonUniformScale && !Near(scale, Vec3(scale.y))) point *= scale;

  shield->marks[curProp] = {point, Clamp01(hitAlpha), hitPower};
  curProp = (curProp + 1) % static_cast<int>(shield->marks.size());
  curTime = 0;
}

void ForcefieldBase::AddHits(std::span<const Vec2> contacts) {
  // Contacts are flat, so they take the renderer's depth. The first one accepted resets the timer,
  // and with a `ReactSpeed` above 0 the others in the same call are dropped.
  for (const Vec2& contact : contacts) AddHit({contact, shield->node().Position().z}, 0, 1);
}

void Forcefield_Mobile::Describe(TypeBuilder<Forcefield_Mobile>& type) {
  type.Base<ForcefieldBase>().Field("shield", &Forcefield_Mobile::shield);
}

void Forcefield::Describe(TypeBuilder<Forcefield>& type) {
  type.Base<ForcefieldBase>()
      .Field("Field", &Forcefield::shield)
      .Field("CollisionStay", &Forcefield::CollisionStay)
      .Field("CollisionExit", &Forcefield::CollisionExit);
}

void Forcefield::OnCollisionEnter(Collider& other, std::span<const Vec2> points) {
  // Kept even when `CollisionEnter` is off, because the exit brings no points of its own.
  lastContacts_.assign(points.begin(), points.end());
  ForcefieldBase::OnCollisionEnter(other, points);
}

void Forcefield::OnCollisionStay(Collider&, std::span<const Vec2> points) {
  lastContacts_.assign(points.begin(), points.end());
  if (CollisionStay) AddHits(points);
}

void Forcefield::OnCollisionExit(Collider&) {
  if (CollisionExit) AddHits(lastContacts_);
}

}  // namespace orlo
