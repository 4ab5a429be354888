/*
 * Blocks lose life through collisions, taps and direct damage, and remove themselves once dead or
 * out of play. OnLateUpdate keeps the velocity that later collisions are judged by;
 * OnCollisionEnter turns it into damage, and ApplyDamage lowers the life and normally just marks
 * the block. The next OnUpdate carries out the death and then runs the timer for automatic
 * removal. The material classes reuse all this and differ in attack, defense and response to taps.
 * The stabiliser shares one press count with all blocks, which refuse taps while it is above zero.
 */
#include "framework/extras/block.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/camera_fade.h"
#include "framework/core/camera_manager.h"
#include "framework/core/vesk_utils.h"
#include "framework/extras/fragment_spawner.h"
#include "framework/scheduling/pause_manager.h"

namespace orlo {

namespace {

bool SameSprite(const Sprite& a, const Sprite& b) {
  // Textures decide only when both sprites are unnamed. A named and an unnamed sprite differ even
  // if they share a texture.
  return a.name.empty() && b.name.empty() ? a.texture == b.texture : a.name == b.name;
}

RigidBody* BodyOf(Node* object) { return object ? object->Get<RigidBody>() : nullptr; }

/// A block's velocity from before this step's collisions; any other body's as it is now.
Vec2 VelocityOf(Node* object) {
  // The object must not be null here; GetRelativeVelocity checks that first. An object with
  // neither a block nor a body counts as standing still.
  if (const Block* block = object->Get<Block>()) return block->OldVelocity();
  if (const RigidBody* body = BodyOf(object)) return body->velocity;
  return {};
}

float LoweredBy(float value, float delta) { return std::max(0.0f, value - delta); }

}  // namespace

void Block::Describe(TypeBuilder<Block>& type) {
  type.Field("m_damageSprites", &Block::m_damageSprites)
      .Field("m_collisionEffectObject", &Block::m_collisionEffectObject)
      .Field("m_destroyEffectObject", &Block::m_destroyEffectObject)
      .Field("m_minDamageToShowCollisionEffect", &Block::m_minDamageToShowCollisionEffect)
      .Field("m_maxLife", &Block::m_maxLife)
      .Field("_currentLife", &Block::_currentLife)
      .Field("m_attack", &Block::m_attack)
      .Field("m_defense", &Block::m_defense)
      .Field("m_automaticDestroyPolitic", &Block::m_automaticDestroyPolitic)
      .Field("m_maxDistanceToOutOfBounds", &Block::m_maxDistanceToOutOfBounds)
      .Field("m_useFragments", &Block::m_useFragments)
      .Field("m_acceptUserClick", &Block::m_acceptUserClick)
      .Field("m_safeRemove", &Block::m_safeRemove)
      .Field("m_timeToDestroy", &Block::m_timeToDestroy)
      .Field("m_fragmentSpawner", &Block::m_fragmentSpawner)
      .Method("OnPress", &Block::OnPress)
      .Method("SimulateOnPress", &Block::SimulateOnPress)
      .Method("MarkToDie", &Block::MarkToDie)
      .Method("ApplyTrueDamage", &Block::ApplyTrueDamage)
      .Method("ApplySimpleDamage", &Block::ApplySimpleDamage);
}

// The floor matters when ResetGlobalPressCount is called during a run: the later stop would
// otherwise bring the count to -1, and the next run would raise it to just 0 and block no taps.
void Block::SubInGlobalPressCount() { *m_globalPressCount = std::max(0, *m_globalPressCount - 1); }

void Block::SetCurrentLife(float value) {
  // Both copies are written together so that CorrectCurrentDamageInEditor can later tell a direct
  // change of _currentLife from one made here. The value is stored unclamped; just the picture's
  // share is limited.
  _currentLife = m_currentLife = value;
  const int count = static_cast<int>(m_damageSprites.size());
  if (count < 2) return;
  const float share = std::clamp(value / std::max(0.001f, m_maxLife), 0.0f, 1.0f);
  // Sprites run from whole to most worn. With 4 sprites and a life of 7 out of 10 the share is
  // 0.7, and 4 - 2.8 = 1.2 picks index 1. At zero life the sum gives 4, which the clamp brings
  // back to the last index, 3.
  const int index = std::clamp(static_cast<int>(std::floor(count - share * count)), 0, count - 1);
  SpriteRenderer* renderer = SpriteRendererComponent();
  if (renderer && m_damageSprites[index]) renderer->sprite = m_damageSprites[index];
}

SpriteRenderer* Block::SpriteRendererComponent() {
  // The separate flag also remembers a failed search, so a block without a renderer does not
  // search again at each change of life.
  if (!_hasLookedForSpriteRenderer) {
    _hasLookedForSpriteRenderer = true;
    _spriteRendererComponent = node().Get<SpriteRenderer>();
  }
  return _spriteRendererComponent.get();
}

FragmentSpawner* Block::GetFragmentSpawner() {
  if (!m_fragmentSpawner) {
    for (Component* component : node().GetAll()) {
      // Comparing typeid passes over subclasses. If nothing matches, the reference stays null and
      // the next call searches again.
      if (typeid(*component) == typeid(FragmentSpawner)) {
        m_fragmentSpawner = static_cast<FragmentSpawner*>(component);
        break;
      }
    }
  }
  return m_fragmentSpawner.get();
}

// A press message counts only while the left button is held. SimulateOnPress leaves that test out,
// so code can tap a block without real input; a message with p_isDown false does nothing on either
// path.
void Block::OnPress(bool p_isDown) {
  if (Input::IsHeld(Key::MouseLeft)) SimulateOnPress(p_isDown);
}

void Block::SimulateOnPress(bool p_isDown) {
  if (CanBeClicked() && p_isDown) OnUserClick();
}

bool Block::CanBeClicked() const { return !GlobalPressOnly() && m_acceptUserClick; }

float Block::ApplyDamage(float p_damage, bool p_forceApplyDamage, bool p_forceDestroyImmediate,
                         bool p_isTrueDamage) {
  // During a camera fade no damage lands, not even forced or true damage.
  if (CameraFade::InstanceExists()) return 0;
  // Defense is the share of damage let through, so a smaller value protects more: at 0.05 a strike
  // of 40 becomes 2.
  float damage = p_isTrueDamage ? p_damage : m_defense * p_damage;
  // NaN is tested by itself because it compares false with everything and would slip past the
  // minimum.
  if (!p_forceApplyDamage && (std::isnan(damage) || damage < m_minDamageToShowCollisionEffect))
    return 0;
  DamageEventArgs args(this, damage);
  // Written as a negation so that forced NaN is rejected along with zero and negative damage.
  // Damage therefore cannot heal.
  if (!(damage > 0)) return 0;
  OnDamaged.Raise(args);
  // Life is lowered by the amount in the event arguments, so what the handlers of OnDamaged set
  // there is what counts.
  SetCurrentLife(_currentLife - args.Damage());
  if (_currentLife <= 0) {
    if (p_forceDestroyImmediate) {
      Destroy();
    } else {
      // Death waits for CheckIfBlockDied in the next OnUpdate, so a block killed during a
      // collision callback is not taken apart in the middle of it. The immediate path goes through
      // Destroy and raises OnDestroyedByUser instead of OnDie.
      _markToDie = true;
    }
  }
  return damage;
}

void Block::CheckIfBlockDied(bool p_forceDie) {
  if (!_markToDie && !p_forceDie) return;
  // Cleared before the event, so a handler that calls CheckIfBlockDied(false) does not start the
  // death a second time.
  _markToDie = false;
  OnDie.Raise();
  StartDestroyEffects(m_useFragments);
  // Effects come first because they are placed from this node. The qualification is needed since a
  // plain Destroy would name the member function.
  orlo::Destroy(&node());
}

void Block::Destroy() {
  OnDestroyedByUser.Raise();
  StartDestroyEffects(m_useFragments);
  VeskUtils::Destroy(&node(), false);
}

Vec2 Block::GetRelativeVelocity(Node* p_object1, Node* p_object2) const {
  if (!p_object1 || !p_object2) return {};
  return glm::abs(VelocityOf(p_object1) - VelocityOf(p_object2));
}

float Block::GetImpactVelocityMagnitude(Node* p_object1, Node* p_object2, float p_scale) const {
  // For velocities (3, 0) and (0, -4) the difference is (3, 4), its length 5, and a scale of 1.5
  // gives 7.5.
  return glm::length(GetRelativeVelocity(p_object1, p_object2)) * p_scale;
}

float Block::GetImpactForce(Node* p_otherObject) const {
  // The other object's mass counts if it has a body; against a fixed obstacle the block's own mass
  // stands in. A mass of 2 with an impact magnitude of 7.5 gives a force of 15. Without any body
  // the force is 0.
  float mass = 0;
  if (const RigidBody* other = BodyOf(p_otherObject)) {
    mass = other->mass;
  } else if (const RigidBody* own = Body()) {
    mass = own->mass;
  }
  return GetImpactForce(mass, GetImpactVelocityMagnitude(&node(), p_otherObject, kImpactScale));
}

float Block::GetImpactForce(float p_mass, float p_impactMagnitude) {
  return std::abs(p_mass * p_impactMagnitude);
}

float Block::GetForceAttenuation() const {
  // A slow or resting striker still deals 0.4 of its attack, and speeds above 1 add nothing here,
  // as speed already counts in the impact force.
  return std::clamp(glm::length(_oldVelocity), 0.4f, 1.0f);
}

bool Block::IsFallingOrRotating() const {
  const RigidBody* body = Body();
  return body && (std::abs(body->velocity.y) > kFallingSpeed ||
                  std::abs(body->angularVelocity) > kTurningSpeed);
}

bool Block::IsUnderMove() const {
  const RigidBody* body = Body();
  return body &&
         (std::abs(body->velocity.x) > kMovingSpeed || std::abs(body->velocity.y) > kMovingSpeed ||
          std::abs(body->angularVelocity) > kTurningSpeed);
}

void Block::CorrectCurrentDamageInEditor(bool p_force) {
  // _currentLife is a described field and can be written without SetCurrentLife. The mismatch with
  // m_currentLife reveals that, and the life is set again so that the picture follows.
  if (p_force || _currentLife != m_currentLife) SetCurrentLife(_currentLife);
}

bool Block::CheckIfIsInsideMaxLimits() {
  const Camera* camera = CameraManager::GetCameraThatDrawLayer(node().layer);
  if (!camera) return false;
  const Vec2 p(camera->WorldToViewport(node().Position()));
  const auto m = static_cast<float>(m_maxDistanceToOutOfBounds);
  // The view spans 0 to 1 on each axis, so a limit of 5 accepts -5 to 6. Without a camera for the
  // layer the block counts as outside.
  return -m <= p.x && p.x <= m + 1 && -m <= p.y && p.y <= m + 1;
}

bool Block::CheckIfIsInsideCameraView() {
  return !VeskUtils::IsOutOfScreen(&node(), false, true, false);
}

void Block::UpdateIsInsideCameraTimer() {
  if (!IsPolicy(AutomaticDestroyEnum::DestroyWhenOutOfCamera,
                AutomaticDestroyEnum::DestroyWhenOutOfCameraOrNotColliding))
    return;
  // The view test runs once per interval, and _isInsideCamera keeps its last answer in between.
  // Until the first interval ends, that is its starting value.
  if (_currentTimeCheckToIfInsideCameraView > 0) {
    _currentTimeCheckToIfInsideCameraView =
        LoweredBy(_currentTimeCheckToIfInsideCameraView, Clock::Delta());
    if (_currentTimeCheckToIfInsideCameraView > 0) return;
  }
  _isInsideCamera = CheckIfIsInsideCameraView();
  _currentTimeCheckToIfInsideCameraView = _timeToCheckIfInsideCameraView;
}

void Block::UpdateDestroyTimer() {
  using enum AutomaticDestroyEnum;
  UpdateIsInsideCameraTimer();
  if (m_automaticDestroyPolitic == DontDestroy) {
    ResetDestroyTimer();
    return;
  }
  // Reached with a spent timer when m_timeToDestroy is 0 or less: such a block goes at its first
  // update, wherever it is, unless the policy is DontDestroy.
  if (m_currentTimeToDestroy <= 0) {
    orlo::Destroy(&node());
    return;
  }
  // The timer is lowered first and refilled below if there is a reason to keep the block, so it
  // runs out only after an unbroken stretch without one. Beyond the outer limits no reason
  // applies.
  m_currentTimeToDestroy = LoweredBy(m_currentTimeToDestroy, Clock::Delta());
  if (CheckIfIsInsideMaxLimits()) {
    const RigidBody* body = Body();
    // A block that barely moves or turns counts as resting on something, even if no
    // OnCollisionStay arrives. Under the combined policy, either this or being in view is enough
    // to keep it.
    if (IsPolicy(DestroyWhenNotColliding, DestroyWhenOutOfCameraOrNotColliding) && body &&
        std::abs(body->velocity.y) < kRestingSpeed &&
        std::abs(body->angularVelocity) < kRestingTurn) {
      ResetDestroyTimer();
    }
    if (IsPolicy(DestroyWhenOutOfCameraOrNotColliding, DestroyWhenOutOfCamera)) {
      // The remembered answer may be a whole interval old, so the view is tested again before the
      // block is given up. One that has come back into view is kept.
      if (m_currentTimeToDestroy <= 0) _isInsideCamera = CheckIfIsInsideCameraView();
      if (_isInsideCamera) ResetDestroyTimer();
    }
    if (m_automaticDestroyPolitic == DestroyWhenOutOfBounds) ResetDestroyTimer();
  }
  if (m_currentTimeToDestroy <= 0) orlo::Destroy(&node());
}

void Block::StartCollisionEffects(Vec2 p_collisionLocation) {
  const Vec2 toBlock = Vec2(node().Position()) - p_collisionLocation;
  // The length test avoids normalising a zero vector when the contact lies exactly at the block's
  // centre. For a contact straight below the centre the angle is 90, and the effect ends up turned
  // by 270.
  const float angle =
      glm::length(toBlock) > 0 ? std::acos(glm::normalize(toBlock).x) * 180.0f / 3.14159265f : 0.0f;
  if (!m_collisionEffectObject) return;
  // The effect hangs from the block's parent, so it does not vanish with the block.
  Node& effect = orlo::Instantiate(*m_collisionEffectObject, node().Parent());
  effect.SetPosition({p_collisionLocation, 0});
  effect.SetAngles({});
  if (m_destroyEffectObject) VeskUtils::SetLossyScale(&effect, m_destroyEffectObject->LocalScale());
  // The world angles were zeroed just before, so the local angles now hold whatever cancels the
  // parent's rotation. Adding to them keeps the turn relative to the world.
  effect.SetLocalAngles(effect.LocalAngles() + Vec3(0, 0, angle + 180));
}

void Block::StartDestroyEffects(bool p_useFragments) {
  // The flag governs fragments alone; the destroy effect is requested either way.
  if (FragmentSpawner* spawner = GetFragmentSpawner(); spawner && p_useFragments) {
    spawner->SpawnFragments();
  }
  BlockKitUtils::InstantiateEffectOverOwner(&node(), m_destroyEffectObject.get(), false, true,
                                            false);
}

RigidBody* Block::Body() const { return node().Get<RigidBody>(); }

void Block::UpdateTimeToApplyDamage() {
  _currentTimeToEnableApplyDamage = LoweredBy(_currentTimeToEnableApplyDamage, Clock::Delta());
  // All remembered objects are forgotten together. With a 0.8 second window opened by one strike,
  // an object that strikes 0.5 seconds later is ignored for just the remaining 0.3.
  if (_currentTimeToEnableApplyDamage <= 0 && !_recentCollidedObjects.empty()) {
    _recentCollidedObjects.clear();
  }
}

void Block::OnCreate() {
  CorrectCurrentDamageInEditor(true);
  if (SpriteRenderer* renderer = SpriteRendererComponent(); renderer && renderer->sprite) {
    const bool listed = std::ranges::any_of(m_damageSprites, [&](const Sprite& sprite) {
      return SameSprite(sprite, renderer->sprite);
    });
    // The renderer's own picture goes to the front because index 0 stands for an undamaged block.
    if (!listed) m_damageSprites.insert(m_damageSprites.begin(), renderer->sprite);
  }
  // Zero or negative life means none was set, so -1 becomes the full 10, while 4 stays 4 and 25 is
  // cut to 10. This follows the insertion above so that the picture is chosen from the complete
  // list.
  SetCurrentLife(_currentLife <= 0 ? m_maxLife : std::clamp(_currentLife, 0.0f, m_maxLife));
  m_currentTimeToDestroy = m_timeToDestroy;
  AddInBlockType(1);
}

void Block::OnDestroy() { AddInBlockType(-1); }

void Block::OnUpdate() {
  CorrectCurrentDamageInEditor(false);
  UpdateTimeToApplyDamage();
  CheckIfBlockDied(false);
  UpdateDestroyTimer();
}

void Block::OnLateUpdate() {
  const RigidBody* body = Body();
  // Read back through OldVelocity by both sides of a collision, since the bodies' own velocities
  // have changed by the time the callback runs.
  _oldVelocity = body ? body->velocity : Vec2();
}

void Block::OnCollisionEnter(Collider& other, std::span<const Vec2> points) {
  RigidBody* otherBody = other.Body();
  // A collider may sit on a different node from its body, so the body's node identifies the
  // object. Its several colliders then count as one striker.
  Node* object = otherBody ? &otherBody->node() : &other.node();
  if (!Body()) return;
  const bool remembered = std::ranges::any_of(
      _recentCollidedObjects, [&](const Ref<Object>& seen) { return seen.get() == object; });
  if (remembered) return;
  const float impact = GetImpactForce(object);
  // This stays 0 for a moving body that is not a block, so such a body does no harm. A block of
  // mass 2 and attack 1 that hits a fixed obstacle at speed 5 has force 15 and attack 1.5, giving
  // 22.5 before defense.
  float attack = 0;
  if (const Block* striker = object->Get<Block>()) {
    attack = striker->m_attack * striker->GetForceAttenuation();
  } else if (!otherBody) {
    attack = m_attack * kObstacleAttack * GetForceAttenuation();
  }
  const float taken = ApplyDamage(impact * attack, false, false, false);
  // Just harmful strikes are remembered, so a light touch does not shield the block from a harder
  // one right after it.
  if (taken > 0) _recentCollidedObjects.emplace_back(object);
  if (!points.empty() && taken > m_minDamageToShowCollisionEffect) {
    StartCollisionEffects(points.front());
  }
  // A running countdown is not restarted, otherwise steady collisions could keep the list from
  // ever being cleared.
  if (_currentTimeToEnableApplyDamage <= 0) {
    _currentTimeToEnableApplyDamage = _maxCurrentTimeToEnableApplyDamage;
  }
}

void Block::OnCollisionStay(Collider& /*other*/, std::span<const Vec2> /*points*/) {
  if (IsPolicy(AutomaticDestroyEnum::DestroyWhenNotColliding,
               AutomaticDestroyEnum::DestroyWhenOutOfCameraOrNotColliding) &&
      CheckIfIsInsideMaxLimits()) {
    // Contact keeps the block alive by refilling the timer that UpdateDestroyTimer lowers, but not
    // beyond the outer limits.
    ResetDestroyTimer();
  }
}

void BlockMaterial::Describe(TypeBuilder<BlockMaterial>& type) {
  type.Base<Block>()
      .Field("m_canDestroyOnClick", &BlockMaterial::m_canDestroyOnClick)
      .Field("m_amountOfTouchsWhenClicked", &BlockMaterial::m_amountOfTouchsWhenClicked);
}

void BlockMaterial::OnUserClick() {
  if (PauseManager::IsPaused() || CameraFade::InstanceExists()) return;
  if (m_canDestroyOnClick) Destroy();
}

void BlockGlass::OnCreate() {
  Block::OnCreate();
  // Set after the base step, so these replace any attack and defense configured on the node. A
  // strike of 10 costs glass 6, wood 7 and stone 8.
  SetMaterial(0.7f, 0.6f, 1);
}

void BlockWood::OnCreate() {
  Block::OnCreate();
  SetMaterial(1, 0.7f, 1);
}

void BlockStone::OnCreate() {
  Block::OnCreate();
  SetMaterial(0.7f, 0.8f, 2);
}

void BlockMetal::OnCreate() {
  m_amountOfTouchsWhenClicked = 0;
  Block::OnCreate();
  m_attack = 0.8f;
  // A strike of 10 costs 0.5. With the default minimum of 0.3, impacts worth less than about 6 are
  // ignored altogether.
  m_defense = 0.05f;
}

PhysicsStabilizerScheduler::PhysicsStabilizerScheduler() {
  SetMaxTime(0.1f);
  SetCancelOnClick(false);
  SetForceFinishOnDisable(true);
  SetIgnoreTimeScale(false);
}

void PhysicsStabilizerScheduler::OnCreate() {
  TimeScheduler::OnCreate();
  OnStop.AddOnce(this, &PhysicsStabilizerScheduler::HandleOnStop);
  OnFirstStart.AddOnce(this, &PhysicsStabilizerScheduler::HandleOnFirstStart);
}

void PhysicsStabilizerScheduler::HandleOnFirstStart(const CycleEventArgs& /*e*/) {
  // Paired with the decrease in HandleOnStop: a run that starts must also stop, or blocks refuse
  // taps until ResetGlobalPressCount. Being a count, it lets runs overlap, and taps return when
  // the last one ends.
  Block::AddInGlobalPressCount();
}

void PhysicsStabilizerScheduler::HandleOnStop(const CycleEventArgs& /*e*/) {
  // Bodies are stilled before the count drops, so taps are accepted again only in a calm scene.
  ResetAllRigidBodyValues();
  Block::SubInGlobalPressCount();
}

void PhysicsStabilizerScheduler::ResetAllRigidBodyValues() {
  for (RigidBody* body : VeskUtils::FindAllComponentsOfType<RigidBody>(false)) {
    VeskUtils::ClearRigidBody2D(body);
  }
}

}  // namespace orlo
