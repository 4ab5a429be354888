#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "framework/core/marked_to_destroy.h"

namespace orlo {

class Block;
class DamageEventArgs;
class Polyline;
class RigidBody;

/// A behaviour that rides on a block: it hears the block's damage, death and destruction, may
/// show an aura around it, and takes taps under its own rule.
class BlockSpecialProperty : public DisposableBehaviour {
 public:
  static void Describe(TypeBuilder<BlockSpecialProperty>& type);

  bool AwaysAcceptClick() const { return m_awaysAcceptClick; }
  void SetAwaysAcceptClick(bool value) { m_awaysAcceptClick = value; }
  const Template<>& RadiusParticlePrefab() const { return m_radiusParticlePrefab; }
  void SetRadiusParticlePrefab(Template<> value) {
    if (m_radiusParticlePrefab != value) m_radiusParticlePrefab = std::move(value);
  }
  Node* CurrentRadiusAura() const { return _currentRadiusAura.get(); }
  void SetCurrentRadiusAura(Node* value) {
    if (_currentRadiusAura.get() != value) _currentRadiusAura = value;
  }

  void OnCreate() override;
  void OnStart() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The pointer camera's press message.
  void OnPress(bool p_isDown);
  virtual void OnUserClick() {}
  virtual void HandleOnDestroyedByUser() {}
  virtual void HandleOnDie() {}
  virtual void HandleOnDamaged(DamageEventArgs& /*p_args*/) {}
  /// False without a template, or while one is shown and not forced.
  virtual bool ShowParticleAuraRadius(bool p_force);
  /// False when none was shown.
  virtual bool HideParticleAuraRadius();
  /// Never subscribes twice.
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  virtual bool CanBeClicked() const;

 private:
  // The block's events take these, so that a derived handler runs as it overrides.
  void OnBlockDestroyedByUser() { HandleOnDestroyedByUser(); }
  void OnBlockDie() { HandleOnDie(); }
  void OnBlockDamaged(DamageEventArgs& p_args) { HandleOnDamaged(p_args); }

  bool m_awaysAcceptClick = false;
  Template<> m_radiusParticlePrefab;
  Ref<Node> _currentRadiusAura;
};

/// A balloon that lifts what it is tied to. Its lift is its body's: a gravity scale below 0.
class BalloonProperty : public BlockSpecialProperty {
 public:
  static void Describe(TypeBuilder<BalloonProperty>& type);
};

/// A rope between two objects.
class Rope2D : public Component {
 public:
  static void Describe(TypeBuilder<Rope2D>& type);

  virtual Node* ObjectA() const { return m_objectA.get(); }
  virtual void SetObjectA(Node* value) { m_objectA = value; }
  virtual Node* ObjectB() const { return m_objectB.get(); }
  virtual void SetObjectB(Node* value) { m_objectB = value; }

  /// The object's body, or with `p_searchInParent` the nearest one up its parent chain.
  static RigidBody* GetRigidBody2DFromObject(Node* p_object, bool p_searchInParent);

 protected:
  Ref<Node> m_objectA;
  Ref<Node> m_objectB;
};

/// A rope tied to its two objects' bodies: slack up to its length, then pulling both ends
/// together. It draws itself as a line, with its node's `Polyline`, from A to B.
class TackRope : public Rope2D {
 public:
  static void Describe(TypeBuilder<TackRope>& type);

  /// Ties the rope at the distance that its ends are apart now; `p_clearNodes` forgets the old.
  void CreateRope(bool p_clearNodes);
  bool IsCreated() const { return _isCreated; }
  float Length() const { return _length; }

  /// A rope laid in a scene with both its ends ties itself.
  void OnStart() override;
  void OnFixedStep() override;
  void OnLateUpdate() override;

 private:
  /// How hard a stretched rope pulls, in swings a second, and how soon it stops swinging.
  float m_frequency = 3;
  float m_damping = 0.5f;
  bool _isCreated = false;
  float _length = 0;
};

/// The ropes plugged into an object: those tied to it, and any that its scene lists.
class RopesAttached : public Component {
 public:
  static void Describe(TypeBuilder<RopesAttached>& type);

  std::vector<Ref<Rope2D>>& PluggedRopes() { return m_pluggedRopes; }

 private:
  std::vector<Ref<Rope2D>> m_pluggedRopes;
};

/// Ties balloons to objects with ropes.
class BalloonUtils {
 public:
  static constexpr std::string_view kRopesContainer = "RopesContainer";
  static constexpr std::string_view kBlocksContainer = "BlocksContainer";
  static constexpr std::string_view kTagToAvoid = "AvoidByResourcesLoadAll";

  /// A missing balloon is taken from the templates of `p_errorSolverDirectory`, else from any
  /// loaded; a missing rope likewise. The balloon floats at a random offset from the object.
  static void PlugBallonToObject(Node* p_object, BalloonProperty* p_ballon, Rope2D* p_rope,
                                 Vec2 p_minDistance, Vec2 p_maxDistance, bool p_ballonIsAPrefab,
                                 bool p_ropeIsAPrefab, bool p_useBallonPrefabScale,
                                 bool p_useRopePrefabScale,
                                 std::string_view p_errorSolverDirectory);
};

}  // namespace orlo
