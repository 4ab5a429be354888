/*
 * Lets behaviours ride on a block through its events, and ties balloons to objects with springy
 * ropes. A property subscribes to the block on its own node when created or enabled and
 * unsubscribes when disabled or destroyed. PlugBallonToObject finds or copies a balloon and a
 * rope, places the balloon, then has CreateRope measure the length and enter the rope in the
 * RopesAttached of both ends. From then on each fixed step turns stretch beyond that length into a
 * pull on the two bodies, while the late update redraws the line.
 */
#include "framework/extras/block_special_property.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/polyline.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/vesk_utils.h"
#include "framework/extras/block.h"
#include "framework/extras/block_selector.h"
#include "framework/extras/fragment_spawner.h"

namespace orlo {
namespace {

std::string WithoutAll(std::string text, std::string_view part) {
  // The search goes on from the cut, so repeats in a row vanish too. An empty part would match
  // forever, so callers must pass some text.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

/// A copy of the template under the container, or the object itself when it is no template.
template <class T>
Node* TakeObject(T* given, bool isTemplate, bool useTemplateScale, Node* container) {
  if (!given) return nullptr;
  // An object already in the scene is taken as it is, with no new parent and no change of scale.
  if (!isTemplate) return &given->node();
  Node* copy = VeskUtils::Instantiate(&given->node(), false);
  if (!copy) return nullptr;
  copy->SetParent(container);
  if (useTemplateScale) copy->SetLocalScale(given->node().LocalScale());
  return copy;
}

/// The first `T` of a folder's templates, else of every template loaded.
template <class T>
T* FirstTemplate(std::string_view folder) {
  std::vector<T*> found =
      VeskUtils::FindAllResourcesComponentsAtFolder<T>(folder, BalloonUtils::kTagToAvoid);
  if (found.empty()) found = VeskUtils::FindAllResourcesComponentsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void BlockSpecialProperty::Describe(TypeBuilder<BlockSpecialProperty>& type) {
  type.Field("m_awaysAcceptClick", &BlockSpecialProperty::m_awaysAcceptClick)
      .Field("m_radiusParticlePrefab", &BlockSpecialProperty::m_radiusParticlePrefab)
      .Method("OnPress", &BlockSpecialProperty::OnPress);
}

void BlockSpecialProperty::OnCreate() {
  RegisterEvents();
  ShowParticleAuraRadius(false);
}

void BlockSpecialProperty::OnEnable() {
  RegisterEvents();
  ShowParticleAuraRadius(false);
}

void BlockSpecialProperty::OnDisable() {
  UnregisterEvents();
  HideParticleAuraRadius();
}

void BlockSpecialProperty::OnDestroy() { UnregisterEvents(); }

void BlockSpecialProperty::OnPress(bool p_isDown) {
  if (CanBeClicked() && p_isDown && Input::IsHeld(Key::MouseLeft) && IsEnabled() &&
      node().IsActiveSelf() && node().IsActiveInHierarchy()) {
    OnUserClick();
  }
}

bool BlockSpecialProperty::CanBeClicked() const {
  return m_awaysAcceptClick || !Block::GlobalPressOnly();
}

bool BlockSpecialProperty::ShowParticleAuraRadius(bool p_force) {
  if (!m_radiusParticlePrefab) return false;
  if (_currentRadiusAura && !p_force) return false;
  HideParticleAuraRadius();
  _currentRadiusAura = BlockKitUtils::InstantiateEffectOverOwner(
      &node(), m_radiusParticlePrefab.get(), true, false, false);
  return true;
}

bool BlockSpecialProperty::HideParticleAuraRadius() {
  if (!_currentRadiusAura) return false;
  VeskUtils::DestroyImmediate(Ref<Object>(_currentRadiusAura.get()), false);
  _currentRadiusAura = nullptr;
  return true;
}

void BlockSpecialProperty::RegisterEvents() {
  // Removing first lets OnCreate and OnEnable both call this and still leave one subscription per
  // event.
  UnregisterEvents();
  if (Block* block = node().Get<Block>()) {
    block->OnDie.Add(this, &BlockSpecialProperty::OnBlockDie);
    block->OnDestroyedByUser.Add(this, &BlockSpecialProperty::OnBlockDestroyedByUser);
    block->OnDamaged.Add(this, &BlockSpecialProperty::OnBlockDamaged);
  }
}

void BlockSpecialProperty::UnregisterEvents() {
  if (Block* block = node().Get<Block>()) {
    block->OnDie.Remove(this, &BlockSpecialProperty::OnBlockDie);
    block->OnDestroyedByUser.Remove(this, &BlockSpecialProperty::OnBlockDestroyedByUser);
    block->OnDamaged.Remove(this, &BlockSpecialProperty::OnBlockDamaged);
  }
}

void BalloonProperty::Describe(TypeBuilder<BalloonProperty>& type) {
  type.Base<BlockSpecialProperty>();
}

void Rope2D::Describe(TypeBuilder<Rope2D>& type) {
  type.Field("m_objectA", &Rope2D::m_objectA).Field("m_objectB", &Rope2D::m_objectB);
}

RigidBody* Rope2D::GetRigidBody2DFromObject(Node* p_object, bool p_searchInParent) {
  if (!p_object) return nullptr;
  return p_searchInParent ? p_object->GetAbove<RigidBody>() : p_object->Get<RigidBody>();
}

void TackRope::Describe(TypeBuilder<TackRope>& type) {
  type.Base<Rope2D>()
      .Field("m_frequency", &TackRope::m_frequency)
      .Field("m_damping", &TackRope::m_damping);
}

void TackRope::CreateRope(bool p_clearNodes) {
  // With an end missing, a cleared rope stays untied and OnFixedStep skips it; an uncleared one
  // keeps its old length.
  if (p_clearNodes) _isCreated = false;
  Node* a = ObjectA();
  Node* b = ObjectB();
  if (!a || !b) return;
  _length = glm::length(Vec2(b->Position()) - Vec2(a->Position()));
  _isCreated = true;
  for (Node* end : {a, b}) {
    auto* attached = end->Get<RopesAttached>();
    if (!attached) attached = &end->AddComponent<RopesAttached>();
    // Dead references are dropped and this rope is added only if absent, so tying again does not
    // list it twice.
    EraseEmpty(attached->PluggedRopes());
    if (std::ranges::find(attached->PluggedRopes(), this) == attached->PluggedRopes().end()) {
      attached->PluggedRopes().push_back(this);
    }
  }
}

void TackRope::OnStart() {
  if (!_isCreated && ObjectA() && ObjectB()) CreateRope(true);
}

void TackRope::OnFixedStep() {
  if (!_isCreated) return;
  RigidBody* a = GetRigidBody2DFromObject(ObjectA(), true);
  RigidBody* b = GetRigidBody2DFromObject(ObjectB(), true);
  if (!a || !b || a == b) return;
  const Vec2 band = Vec2(b->node().Position()) - Vec2(a->node().Position());
  const float stretch = glm::length(band) - _length;
  // This also guards the division below: the tied length is never negative, so a positive stretch
  // means a band longer than 0.
  if (stretch <= 0) return;  // A rope only pulls.
  const Vec2 along = band / glm::length(band);
  // Both ends as one spring between them, by their shared mass.
  const float shared = a->mass * b->mass / std::max(1e-6f, a->mass + b->mass);
  // The spring force is shared mass times rate squared times stretch, so the swing rate holds
  // whatever the masses are. Masses 1 and 3 share 0.75; at 3 swings a second the rate is about
  // 18.85, and a stretch of 0.1 at rest pulls with about 26.6.
  const float rate = 2 * kPi * m_frequency;
  // Positive while the ends move apart, which strengthens the pull; ends coming together weaken
  // it.
  const float closing = glm::dot(b->velocity - a->velocity, along);
  const float pull = shared * (rate * rate * stretch + 2 * m_damping * rate * closing);
  // A fast approach can make the damping outweigh the spring, and a rope must not push.
  if (pull <= 0) return;
  a->AddForce(along * pull, a->node().Position());
  b->AddForce(-along * pull, b->node().Position());
}

void TackRope::OnLateUpdate() {
  Polyline* line = node().Get<Polyline>();
  if (!line) return;
  Node* a = ObjectA();
  Node* b = ObjectB();
  // Cleared before the ends are checked, so a rope that loses one stops being drawn.
  line->points.clear();
  if (a && b) line->points = {a->Position(), b->Position()};
}

void RopesAttached::Describe(TypeBuilder<RopesAttached>& type) {
  type.Field("m_pluggedRopes", &RopesAttached::m_pluggedRopes);
}

void BalloonUtils::PlugBallonToObject(Node* p_object, BalloonProperty* p_ballon, Rope2D* p_rope,
                                      Vec2 p_minDistance, Vec2 p_maxDistance,
                                      bool p_ballonIsAPrefab, bool p_ropeIsAPrefab,
                                      bool p_useBallonPrefabScale, bool p_useRopePrefabScale,
                                      std::string_view p_errorSolverDirectory) {
  Node* ropes = World::FindNode(kRopesContainer);
  Node* blocks = World::FindNode(kBlocksContainer);

  Node* balloon = nullptr;
  if (!p_ballon) {
    if (BalloonProperty* found = FirstTemplate<BalloonProperty>(p_errorSolverDirectory)) {
      // A balloon found here is a template, so it is copied whatever p_ballonIsAPrefab says.
      balloon = TakeObject(found, true, p_useBallonPrefabScale, blocks);
    }
  } else {
    balloon = TakeObject(p_ballon, p_ballonIsAPrefab, p_useBallonPrefabScale, blocks);
  }
  Node* rope = nullptr;
  if (!p_rope) {
    if (Rope2D* found = FirstTemplate<Rope2D>(p_errorSolverDirectory)) {
      rope = TakeObject(found, true, p_useRopePrefabScale, ropes);
    }
  } else {
    rope = TakeObject(p_rope, p_ropeIsAPrefab, p_useRopePrefabScale, ropes);
  }

  if (balloon && p_object && rope) {
    const Vec3 local = balloon->LocalPosition();
    balloon->SetLocalPosition({local.x, local.y, 20});
    balloon->name = WithoutAll(balloon->name, "(Clone)");
    // The balloon's name is cleaned first because it goes in here: a rope Rope(Clone) from
    // Wood(Selected) to Red becomes Rope[(Wood) to (Red)].
    rope->name = WithoutAll(rope->name, "(Clone)") + "[(" +
                 WithoutAll(p_object->name, "(Selected)") + ") to (" + balloon->name + ")]";
    if (auto* tack = rope->Get<TackRope>()) {
      tack->SetObjectA(p_object);
      tack->SetObjectB(balloon);
      const Vec2 offset{VeskUtils::RandomRange(p_minDistance.x, p_maxDistance.x),
                        VeskUtils::RandomRange(p_minDistance.y, p_maxDistance.y)};
      balloon->SetPosition({Vec2(p_object->Position()) + offset, p_object->Position().z});
      // Must follow SetPosition, as the length is the distance at this moment: an offset of (3, 4)
      // ties a rope of length 5.
      tack->CreateRope(true);
    }
  }
  // Runs even when nothing was tied, so a balloon without a rope gets a selector too.
  if (balloon && !balloon->Get<BlockSelector>()) balloon->AddComponent<BlockSelector>();
}

}  // namespace orlo
