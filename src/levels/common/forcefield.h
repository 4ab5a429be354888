#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "levels/common/ripple_renderer.h"

namespace orlo {

/// What the two kinds of shield share: a ring of slots for the latest hits, each fading away. With
/// all slots in use, a hit takes the oldest.
class ForcefieldBase : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<ForcefieldBase>& type);

  /// The number of slots.
  int interpolators;
  /// A body that strikes the node's collider counts as a hit.
  bool CollisionEnter = false;
  float DecaySpeed = 2;
  /// Hits closer together than this many seconds are dropped.
  float ReactSpeed = 0.1f;
  /// Multiplies hit points by the node's scale when that is uneven.
  bool FixNonUniformScale = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(Collider& other, std::span<const Vec2> points) override;

 protected:
  explicit ForcefieldBase(int slots) : interpolators(slots) {}

  void AddHit(Vec3 hitPoint, float hitPower, float hitAlpha);
  void AddHits(std::span<const Vec2> contacts);

  /// Holds the slots, as its marks.
  Ref<RippleRenderer> shield;

 private:
  int curProp = 0;
  /// Since the last accepted hit.
  float curTime = 0;
};

/// The plain shield; the scene names its renderer as "shield".
class Forcefield_Mobile : public ForcefieldBase {
 public:
  static void Describe(TypeBuilder<Forcefield_Mobile>& type);

  Forcefield_Mobile() : ForcefieldBase(3) {}

  /// A hit at a world point, with a strength from 0 to 1.
  void OnHit(Vec3 hitPoint, float hitAlpha) { AddHit(hitPoint, 0, hitAlpha); }
};

/// A shield whose hits have a power, and that can feel a body rest on it and leave; the scene names
/// its renderer as "Field".
class Forcefield : public ForcefieldBase {
 public:
  static void Describe(TypeBuilder<Forcefield>& type);

  Forcefield() : ForcefieldBase(6) {}

  bool CollisionStay = false;
  bool CollisionExit = false;

  void OnHit(Vec3 hitPoint, float hitPower, float hitAlpha) {
    AddHit(hitPoint, hitPower, hitAlpha);
  }

  void OnCollisionEnter(Collider& other, std::span<const Vec2> points) override;
  void OnCollisionStay(Collider& other, std::span<const Vec2> points) override;
  void OnCollisionExit(Collider& other) override;

 private:
  /// A body that has left touches nowhere, so it is marked where the shield was touched last.
  std::vector<Vec2> lastContacts_;
};

}  // namespace orlo
