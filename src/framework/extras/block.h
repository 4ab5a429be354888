#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "framework/scheduling/time_scheduler.h"

namespace orlo {

class FragmentSpawner;
class RigidBody;
class SpriteRenderer;

/// How a block removes itself. Removal raises no event and shows no effect.
enum class AutomaticDestroyEnum {
  DontDestroy,
  /// After staying beyond the outer limits for the destroy time.
  DestroyWhenOutOfBounds,
  /// After staying out of the camera's view (or beyond the outer limits) for the destroy time.
  DestroyWhenOutOfCamera,
  /// After moving freely, resting on and touching nothing, for the destroy time.
  DestroyWhenNotColliding,
  DestroyWhenOutOfCameraOrNotColliding,
};

class Block;

/// One damage event; a handler may change `Damage` before it is applied.
class DamageEventArgs {
 public:
  DamageEventArgs(Block* p_sender, float p_damage) : m_damage(p_damage), m_sender(p_sender) {}
  float Damage() const { return m_damage; }
  void SetDamage(float value) { m_damage = value; }
  Block* Sender() const { return m_sender.get(); }

 private:
  float m_damage;
  Ref<Block> m_sender;
};

/// A breakable physics block. It needs a body and a collider on its node to take impact damage,
/// and a sprite renderer to show its wear. Works in metres: see `PhysicsSettings`.
class Block : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<Block>& type);

  // Stabiliser runs in progress: while any runs, no block takes a tap.
  static bool GlobalPressOnly() { return *m_globalPressCount > 0; }
  static void AddInGlobalPressCount() { ++*m_globalPressCount; }
  static void SubInGlobalPressCount();
  static void ResetGlobalPressCount() { *m_globalPressCount = 0; }

  /// Before damage is applied; handlers may lower or raise it.
  Event<DamageEventArgs&> OnDamaged;
  /// It died of damage.
  Event<> OnDie;
  /// It was destroyed through `Destroy`, by a tap or by force.
  Event<> OnDestroyedByUser;

  std::vector<Ref<Object>>& RecentCollidedObjects() { return _recentCollidedObjects; }
  Vec2 OldVelocity() const { return _oldVelocity; }
  void SetOldVelocity(Vec2 value) { _oldVelocity = value; }
  int MaxDistanceToOutOfBounds() const { return m_maxDistanceToOutOfBounds; }
  void SetMaxDistanceToOutOfBounds(int value) { m_maxDistanceToOutOfBounds = value; }
  bool AcceptUserClick() const { return m_acceptUserClick; }
  void SetAcceptUserClick(bool value) { m_acceptUserClick = value; }
  bool SafeRemove() const { return m_safeRemove; }
  void SetSafeRemove(bool value) { m_safeRemove = value; }
  float Attack() const { return m_attack; }
  void SetAttack(float value) { m_attack = value; }
  float Defense() const { return m_defense; }
  void SetDefense(float value) { m_defense = value; }
  bool IsInsideCamera() const { return _isInsideCamera; }
  void SetIsInsideCamera(bool value) { _isInsideCamera = value; }
  AutomaticDestroyEnum AutomaticDestroyPolitic() const { return m_automaticDestroyPolitic; }
  void SetAutomaticDestroyPolitic(AutomaticDestroyEnum value) { m_automaticDestroyPolitic = value; }
  bool UseFragments() const { return m_useFragments; }
  void SetUseFragments(bool value) { m_useFragments = value; }
  float MinDamageToShowCollisionEffect() const { return m_minDamageToShowCollisionEffect; }
  void SetMinDamageToShowCollisionEffect(float value) { m_minDamageToShowCollisionEffect = value; }
  std::vector<Sprite>& DamageSprites() { return m_damageSprites; }
  const Template<>& CollisionEffectObject() const { return m_collisionEffectObject; }
  void SetCollisionEffectObject(Template<> value) { m_collisionEffectObject = std::move(value); }
  const Template<>& DestroyEffectObject() const { return m_destroyEffectObject; }
  void SetDestroyEffectObject(Template<> value) { m_destroyEffectObject = std::move(value); }
  float MaxLife() const { return m_maxLife; }
  void SetMaxLife(float value) { m_maxLife = value; }
  float CurrentLife() const { return _currentLife; }
  /// Stores the life and shows the damage picture that fits it; never kills.
  void SetCurrentLife(float value);
  /// Looked up once and kept.
  SpriteRenderer* SpriteRendererComponent();
  /// The one set, or the first component of exactly that class on the node.
  FragmentSpawner* GetFragmentSpawner();

  // Hooks for a stage controller.
  virtual void OnStageBeginEnd() {}
  virtual void OnLose() {}
  virtual void OnWin() {}

  /// The pointer camera's press message.
  void OnPress(bool p_isDown);
  void SimulateOnPress(bool p_isDown);
  virtual bool CanBeClicked() const;
  virtual void OnUserClick() {}
  void MarkToDie() { _markToDie = true; }

  /// The damage taken, 0 when none. Defense lowers it unless it is true damage; below the
  /// least that counts it is ignored unless forced.
  float ApplyDamage(float p_damage, bool p_forceApplyDamage, bool p_forceDestroyImmediate,
                    bool p_isTrueDamage);
  float ApplyTrueDamage(float p_damage) { return ApplyDamage(p_damage, true, false, true); }
  float ApplySimpleDamage(float p_damage) { return ApplyDamage(p_damage, true, false, false); }
  void CheckIfBlockDied(bool p_forceDie);
  /// Raises `OnDestroyedByUser`, shows the effects and hands the node to deferred destruction.
  virtual void Destroy();

  /// Per axis, the distance between the two objects' velocities before this step's collisions.
  Vec2 GetRelativeVelocity(Node* p_object1, Node* p_object2) const;
  float GetImpactVelocityMagnitude(Node* p_object1, Node* p_object2, float p_scale) const;
  float GetImpactForce(Node* p_otherObject) const;
  static float GetImpactForce(float p_mass, float p_impactMagnitude);
  /// The block's own speed, between 0.4 and 1.
  float GetForceAttenuation() const;
  virtual bool IsFallingOrRotating() const;
  virtual bool IsUnderMove() const;

  virtual void CorrectCurrentDamageInEditor(bool p_force);
  /// Within `MaxDistanceToOutOfBounds` views of the camera's view.
  virtual bool CheckIfIsInsideMaxLimits();
  virtual bool CheckIfIsInsideCameraView();
  virtual void UpdateIsInsideCameraTimer();
  virtual void UpdateDestroyTimer();
  virtual void StartCollisionEffects(Vec2 p_collisionLocation);
  virtual void StartDestroyEffects(bool p_useFragments);
  /// For a count of blocks by kind: +1 when made, -1 when destroyed.
  virtual void AddInBlockType(int /*p_amount*/) {}

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnCollisionEnter(Collider& other, std::span<const Vec2> points) override;
  void OnCollisionStay(Collider& other, std::span<const Vec2> points) override;

  static constexpr float kFallingSpeed = 0.7f;
  static constexpr float kTurningSpeed = 25;
  static constexpr float kMovingSpeed = 0.01f;
  static constexpr float kRestingSpeed = 0.02f;
  static constexpr float kRestingTurn = 2;
  /// The impact speed counts this much more.
  static constexpr float kImpactScale = 1.5f;
  /// A fixed obstacle strikes back with the block's own attack, this much harder.
  static constexpr float kObstacleAttack = 1.5f;

 protected:
  RigidBody* Body() const;
  /// Forgets the objects that struck it once the countdown runs out.
  void UpdateTimeToApplyDamage();
  void ResetDestroyTimer() { m_currentTimeToDestroy = m_timeToDestroy; }
  bool IsPolicy(AutomaticDestroyEnum a, AutomaticDestroyEnum b) const {
    return m_automaticDestroyPolitic == a || m_automaticDestroyPolitic == b;
  }

  static inline RunLong<int> m_globalPressCount;

  std::vector<Sprite> m_damageSprites;
  Template<> m_collisionEffectObject;
  Template<> m_destroyEffectObject;
  float m_minDamageToShowCollisionEffect = 0.3f;
  float m_maxLife = 10;
  float _currentLife = -1;
  float m_currentLife = -1;
  float m_attack = 1;
  float m_defense = 1;
  AutomaticDestroyEnum m_automaticDestroyPolitic = AutomaticDestroyEnum::DestroyWhenOutOfCamera;
  int m_maxDistanceToOutOfBounds = 5;
  bool m_useFragments = true;
  bool m_acceptUserClick = true;
  bool m_safeRemove = false;
  float m_timeToDestroy = 1;
  float m_currentTimeToDestroy = 1;
  float _currentTimeToEnableApplyDamage = 0.8f;
  float _maxCurrentTimeToEnableApplyDamage = 0.8f;
  Ref<FragmentSpawner> m_fragmentSpawner;
  float _timeToCheckIfInsideCameraView = 1;
  float _currentTimeCheckToIfInsideCameraView = 1;
  bool _isInsideCamera = true;
  Vec2 _oldVelocity;
  std::vector<Ref<Object>> _recentCollidedObjects;
  Ref<SpriteRenderer> _spriteRendererComponent;
  bool _hasLookedForSpriteRenderer = false;
  bool _markToDie = false;
};

/// A block of a material, which a tap may destroy.
class BlockMaterial : public Block {
 public:
  static void Describe(TypeBuilder<BlockMaterial>& type);

  bool CanDestroyOnClick() const { return m_canDestroyOnClick; }
  void SetCanDestroyOnClick(bool value) { m_canDestroyOnClick = value; }
  /// For callers; the kit itself never reads it.
  int AmountOfTouchsWhenClicked() const { return m_amountOfTouchsWhenClicked; }
  void SetAmountOfTouchsWhenClicked(int value) { m_amountOfTouchsWhenClicked = value; }

  /// Destroys it, unless the game is paused or the screen fading.
  void OnUserClick() override;

 protected:
  /// The values a material gives itself after the block's creation step.
  void SetMaterial(float attack, float defense, int touches) {
    m_attack = attack;
    m_defense = defense;
    m_amountOfTouchsWhenClicked = touches;
  }

  bool m_canDestroyOnClick = true;
  int m_amountOfTouchsWhenClicked = 1;
};

class BlockGlass : public BlockMaterial {
 public:
  void OnCreate() override;
};

class BlockWood : public BlockMaterial {
 public:
  void OnCreate() override;
};

class BlockStone : public BlockMaterial {
 public:
  void OnCreate() override;
};

/// Almost unbreakable, and deaf to taps.
class BlockMetal : public BlockMaterial {
 public:
  void OnCreate() override;
  void OnUserClick() override {}
};

/// Calms the scene: while it runs no block takes a tap, and when it stops every body stands still.
class PhysicsStabilizerScheduler : public TimeScheduler {
 public:
  PhysicsStabilizerScheduler();

  void HandleOnFirstStart(const CycleEventArgs& e);
  void HandleOnStop(const CycleEventArgs& e);
  /// Stops every body on the scene's active nodes.
  static void ResetAllRigidBodyValues();

  void OnCreate() override;
};

}  // namespace orlo
