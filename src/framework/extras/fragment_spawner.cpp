/*
 * Throws bursts of sprite pieces out from a node and limits how many live at once. A burst hangs
 * from a container that fades and then destroys itself with its pieces. Each piece counts itself
 * in when created and off when destroyed, in a counter that all spawners share, and the next burst
 * is cut to the room it leaves. The block kit functions stand apart: they place effect instances
 * and match node names against shape words.
 */
#include "framework/extras/fragment_spawner.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/list_helper.h"
#include "framework/core/vector_helper.h"
#include "framework/core/vesk_utils.h"
#include "framework/scheduling/shade_schedulers.h"

namespace orlo {

void FragmentSpawner::Describe(TypeBuilder<FragmentSpawner>& type) {
  type.Field("m_spriteList", &FragmentSpawner::m_spriteList)
      .Field("m_individualFragmentEffect", &FragmentSpawner::m_individualFragmentEffect)
      .Field("m_maxAmountOfFragments", &FragmentSpawner::m_maxAmountOfFragments)
      .Field("m_minImpulseForce", &FragmentSpawner::m_minImpulseForce)
      .Field("m_maxImpulseForce", &FragmentSpawner::m_maxImpulseForce)
      .Field("m_minAngularVelocity", &FragmentSpawner::m_minAngularVelocity)
      .Field("m_maxAngularVelocity", &FragmentSpawner::m_maxAngularVelocity)
      .Field("m_lifeTime", &FragmentSpawner::m_lifeTime)
      .Field("m_minInitialOffset", &FragmentSpawner::m_minInitialOffset)
      .Field("m_maxInitialOffset", &FragmentSpawner::m_maxInitialOffset)
      .Field("m_fragmentScale", &FragmentSpawner::m_fragmentScale)
      .Field("m_fragmentMass", &FragmentSpawner::m_fragmentMass)
      .Field("m_fragmentGravityScale", &FragmentSpawner::m_fragmentGravityScale)
      .Field("m_createFragmentCollider", &FragmentSpawner::m_createFragmentCollider)
      .Field("m_enableIndividualFragmentEffect", &FragmentSpawner::m_enableIndividualFragmentEffect)
      .Field("m_useOldRigidBodyVelocity", &FragmentSpawner::m_useOldRigidBodyVelocity)
      .Field("m_isLocalDistance", &FragmentSpawner::m_isLocalDistance)
      .Method("SpawnFragments", &FragmentSpawner::SpawnFragments);
}

void FragmentSpawner::RegisterFragment(Fragment* p_frag) {
  if (!p_frag) return;
  // Set before the cap test, since UnregisterFragment lowers the count only for a piece marked
  // here. With a cap of 40, the 41st piece raises the count to 41 and is removed, which brings it
  // back to 40.
  p_frag->_isRegistered = true;
  ++*m_currentAmountOfFragmentsInScene;
  if (*m_currentAmountOfFragmentsInScene > *m_maxAmountOfFragmentsInScene) {
    UnregisterFragment(p_frag, true);
  }
}

void FragmentSpawner::UnregisterFragment(Fragment* p_frag, bool p_forceDestroy) {
  if (!p_frag) return;
  // A piece removed for passing the cap is told of its destruction too: it counts off once.
  if (p_frag->_isRegistered) {
    // The floor at 0 matters after ResetFragmentsInScene: pieces still marked then count off from
    // a counter already at 0.
    p_frag->_isRegistered = false;
    *m_currentAmountOfFragmentsInScene = std::max(0, *m_currentAmountOfFragmentsInScene - 1);
  }
  if (p_forceDestroy) VeskUtils::DestroyImmediate(&p_frag->node(), false);
}

Vec2 FragmentSpawner::GetGlobalMinInitialOffSet() const {
  return m_isLocalDistance ? m_minInitialOffset * Vec2(node().Scale()) : m_minInitialOffset;
}

Vec2 FragmentSpawner::GetGlobalMaxInitialOffSet() const {
  return m_isLocalDistance ? m_maxInitialOffset * Vec2(node().Scale()) : m_maxInitialOffset;
}

// Pushes away from the parent, which in a burst is the container at the spawner's place, so the
// piece must be parented and placed first. A piece with no parent is pushed away from the world's
// origin.
void FragmentSpawner::AddRandomImpulse(RigidBody* p_body) const {
  if (!p_body) return;
  const float strength = VeskUtils::RandomRange(m_minImpulseForce, m_maxImpulseForce);
  const Node& piece = p_body->node();
  const Vec3 from = piece.Parent() ? piece.Parent()->Position() : Vec3();
  p_body->AddImpulse(strength * Vec2(VectorHelper::Direction(from, piece.Position())));
}

void FragmentSpawner::AddRandomRotation(RigidBody* p_body) const {
  if (!p_body) return;
  p_body->angularVelocity += VeskUtils::RandomRange(m_minAngularVelocity, m_maxAngularVelocity);
}

void FragmentSpawner::SpawnFragments() {
  std::vector<Sprite> pieces = m_spriteList;
  ListHelper::Shuffle(&pieces);
  const int wanted = m_maxAmountOfFragments;
  // Two sprites A and B with 5 wanted give the shuffled pair, then A, B, A in list order. The test
  // for an empty list keeps the loop from running forever.
  while (std::ssize(pieces) < wanted && !m_spriteList.empty()) {
    for (const Sprite& sprite : m_spriteList) {
      if (std::ssize(pieces) < wanted) pieces.push_back(sprite);
    }
  }
  int count = std::max(0, std::min(wanted, static_cast<int>(pieces.size())));
  // With a cap of 40 and 38 pieces counted, a burst of 5 makes 2; RegisterFragment would remove
  // any beyond that. In a full scene the container is still made, but stays empty.
  count = std::min(count,
                   std::max(0, MaxAmountOfFragmentsInScene() - CurrentAmountOfFragmentsInScene()));
  Node* container = CreateNewFragmentContainer();
  for (int i = 0; i < count; ++i) CreateFragment(container, pieces[i], i);
  // Turned after the pieces are placed: they are scattered along the world's axes, and as children
  // they are carried round with the container.
  container->SetAngles(node().Angles());
}

// The container is the spawner's sibling, not its child, so a burst does not go when the spawner's
// node is destroyed.
Node* FragmentSpawner::CreateNewFragmentContainer() {
  Node& container = Node::Create("FragmentContainer", node().Parent());
  // Dormant until set up, so that the fade does not start with the timer's defaults.
  container.SetActive(false);
  // With scale 1 under the spawner's own parent, a piece that takes the spawner's local scale
  // matches it in size.
  container.SetLocalScale(Vec3(1));
  container.SetPosition(node().Position());
  auto& fade = container.AddComponent<AlphaScheduler>();
  fade.SetIsPing(false);
  fade.SetPropagateToChildrens(true);
  fade.SetCancelOnClick(false);
  fade.SetIgnoreTimeScale(false);
  fade.SetTimerStyle(TimerStyle::OneTimeOnly);
  fade.SetDestroyOptionWhenStop(WhenStopDestroyEnum::DestroySceneObject);
  fade.SetMaxTime(m_lifeTime);
  fade.SetInitialDelay(kFadeDelay);
  // Activating the node is not meant to begin the fade; StartTimer does that below, when all
  // settings are in place.
  fade.SetEnabled(false);
  container.SetActive(true);
  fade.StartTimer(true, true);
  return &container;
}

Node* FragmentSpawner::CreateFragment(Node* p_parent, const Sprite& p_sprite, int /*p_index*/) {
  const Vec2 low = GetGlobalMinInitialOffSet();
  const Vec2 high = GetGlobalMaxInitialOffSet();
  Node& piece = Node::Create("Frag", p_parent ? p_parent : node().Parent());
  piece.SetLocalScale(m_fragmentScale * node().LocalScale());
  const Vec3 origin = node().Position();
  piece.SetPosition({origin.x + VeskUtils::RandomRange(low.x, high.x),
                     origin.y + VeskUtils::RandomRange(low.y, high.y), origin.z});
  piece.SetAngles(node().Angles());
  piece.AddComponent<Fragment>();
  auto& body = piece.AddComponent<RigidBody>();
  if (m_createFragmentCollider) {
    piece.AddComponent<CircleCollider>().radius = kFragmentRadius;
    auto& second = piece.AddComponent<CircleCollider>();
    second.radius = kFragmentRadius;
    second.offset = kSecondCircleOffset;
  }
  // A spawner without a body leaves its pieces with the body's defaults: the mass and gravity
  // settings are applied only here. The floor of 0.001 keeps out a mass of 0 or less.
  if (const RigidBody* own = node().Get<RigidBody>()) {
    body.mass = std::max(0.001f, m_fragmentMass);
    body.velocity = m_useOldRigidBodyVelocity ? own->velocity : Vec2();
    body.angularVelocity = m_useOldRigidBodyVelocity ? own->angularVelocity : 0;
    body.gravityScale = m_fragmentGravityScale;
  }
  auto& renderer = piece.AddComponent<SpriteRenderer>();
  renderer.sprite = p_sprite;
  if (const SpriteRenderer* own = node().Get<SpriteRenderer>()) {
    renderer.color = own->color;
    renderer.material = own->material;
    renderer.sortingLayer = own->sortingLayer;
    renderer.sortingOrder = kFragmentSortingOrder;
  }
  // These follow the velocities set above because the spin is added to the inherited one; added
  // earlier, it would be overwritten.
  AddRandomImpulse(&body);
  AddRandomRotation(&body);
  if (m_enableIndividualFragmentEffect && m_individualFragmentEffect) {
    Node& effect = orlo::Instantiate(*m_individualFragmentEffect, &piece);
    effect.SetLocalPosition({});
    effect.SetLocalAngles({});
    effect.SetLocalScale(Vec3(1));
  }
  return &piece;
}

void Fragment::OnCreate() { FragmentSpawner::RegisterFragment(this); }

void Fragment::OnDestroy() { FragmentSpawner::UnregisterFragment(this, false); }

Node* BlockKitUtils::InstantiateEffect(const Node* p_effect) {
  return VeskUtils::Instantiate(p_effect, false);
}

Node* BlockKitUtils::InstantiateEffect(const Node* p_effect, int p_depth) {
  Node* effect = InstantiateEffect(p_effect);
  if (!effect) return nullptr;
  for (Renderer* renderer : effect->GetAll<Renderer>()) renderer->sortingOrder = p_depth;
  return effect;
}

Node* BlockKitUtils::InstantiateEffectOverOwner(Node* p_owner, const Node* p_effect,
                                                bool p_forceLocalScale,
                                                bool p_instantiateInOwnerParent,
                                                bool p_keepOriginalRotation) {
  if (!p_effect) return nullptr;
  if (!p_owner) return InstantiateEffect(p_effect);
  Node* effect = InstantiateEffect(p_effect);
  if (!effect) return nullptr;
  // World pose first, then the parent with that pose kept, so the effect starts on the owner
  // whichever parent it gets.
  effect->SetPosition(p_owner->Position());
  effect->SetAngles(p_owner->Angles());
  effect->SetParent(p_instantiateInOwnerParent ? p_owner->Parent() : p_owner, Keep::WorldPose);
  // Adds the template's own turn: with an owner at 90 degrees about z and a template at 30, the
  // local angle is 30 under the owner, or 120 under a parent that is not turned.
  effect->SetLocalAngles(effect->LocalAngles() + p_effect->LocalAngles());
  if (p_forceLocalScale) {
    effect->SetLocalScale(p_effect->LocalScale());
  } else {
    VeskUtils::SetLossyScale(effect, p_effect->LocalScale());
  }
  // Comes last, because it replaces the turn built up above with the template's angles, taken in
  // the world.
  if (p_keepOriginalRotation) effect->SetAngles(p_effect->LocalAngles());
  return effect;
}

Node* BlockKitUtils::InstantiateEffectOverOwner(Node* p_owner, const Node* p_effect, int p_depth,
                                                bool p_forceLocalScale,
                                                bool p_instantiateInOwnerParent) {
  Node* effect = InstantiateEffectOverOwner(p_owner, p_effect, p_forceLocalScale,
                                            p_instantiateInOwnerParent, false);
  if (!effect) return nullptr;
  for (Renderer* renderer : effect->GetAllBelow<Renderer>(Inactive::Include)) {
    renderer->sortingOrder = p_depth;
  }
  return effect;
}

bool BlockKitUtils::ObjectIsFromThisShape(const Node* p_object, std::string_view p_shapeName) {
  if (!p_object) return false;
  if (p_shapeName.empty()) return true;
  std::size_t start = 0;
  while (start <= p_shapeName.size()) {
    // After the last '_' find gives npos, which min brings back to the length; start then passes
    // the length and the loop ends. An empty part, as after a trailing '_', is found in every
    // name.
    const std::size_t end = std::min(p_shapeName.find('_', start), p_shapeName.size());
    if (p_object->name.find(p_shapeName.substr(start, end - start)) != std::string::npos) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Families are tried in order and the first word found wins, even inside a longer one:
// "Barrel_Wheel" gives the Square family by its "Bar". The result is the family's words joined by
// '_', which ObjectIsFromThisShape splits again; a result of "" fits every object there.
std::string BlockKitUtils::FindShapeName(const Node* p_object) {
  if (!p_object) return "";
  struct Family {
    std::vector<std::string_view> words;
    std::string_view name;
  };
  static const std::array<Family, 5> kFamilies{{
      {{"Square", "Box", "Bar", "Brick"}, "Square_Box_Bar_Brick"},
      {{"Circle", "Wheel", "Ellipse"}, "Circle_Wheel_Ellipse"},
      {{"TriangleRect"}, "TriangleRect"},
      {{"TriangleEqui"}, "TriangleEqui"},
      {{"SpecialShape"}, "SpecialShape"},
  }};
  for (const Family& family : kFamilies) {
    for (std::string_view word : family.words) {
      if (p_object->name.find(word) != std::string::npos) return std::string(family.name);
    }
  }
  return "";
}

}  // namespace orlo
