/*
 * Keeps the tree of nodes and what follows from a place in it: world pose, activity and the reach
 * of messages. A move only marks the subtree, and WorldMatrix rebuilds a marked matrix when it is
 * read, ancestors first. A change of activity settles the flags of the subtree before it refreshes
 * the components.
 */
#include "engine/scene/node.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

using Quat = glm::quat;

bool IsFlat(Vec3 angles) { return angles.x == 0 && angles.y == 0; }

// Turns about z first, then x, then y. ToAngles takes the matrix apart in the same order, so the
// two must change together.
Quat ToQuat(Vec3 angles) {
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

Vec3 Wrapped(Vec3 angles) {
  return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Vec3 ToAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const bool isLocked = std::abs(sinX) > 0.99999f;  // Then y and z turn about the same axis.
  // With x at 90 degrees only the combined turn can be told, so z becomes 0 and y takes it all.
  const float y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = isLocked ? 0 : std::atan2(m[0][1], m[1][1]);
  return Wrapped({Degrees(std::asin(sinX)), Degrees(y), Degrees(z)});
}

glm::mat3 RotationMatrix(Vec3 angles) {
  if (!IsFlat(angles)) return glm::mat3_cast(ToQuat(angles));
  const Vec2 right = angles.z == 0 ? Vec2(1, 0) : Direction(angles.z);
  return {right.x, right.y, 0, -right.y, right.x, 0, 0, 0, 1};
}

/// A turn as it looks from outside a mirrored parent, and the other way round.
Vec3 Mirrored(Vec3 angles, Vec3 scale) {
  // Mirroring one axis reverses turns about the other two: scale (-1, 1, 1) gives the signs (1,
  // -1, -1), and a z of 30 becomes -30. Applied twice it gives the angles back, so Angles and
  // SetAngles can share it.
  const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
  return angles * Vec3(sign.y * sign.z, sign.x * sign.z, sign.x * sign.y);
}

// An axis whose divisor is all but zero keeps the fallback: the present local scale in SetParent,
// 0 in ToLocal.
Vec3 Divide(Vec3 value, Vec3 by, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(by[axis]) > 1e-12f) fallback[axis] = value[axis] / by[axis];
  }
  return fallback;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  Node& node = World::CreateDormant(std::move(name));
  World::Wake(node, parent);
  return node;
}

std::string Node::Path() const { return (parent_ ? parent_->Path() : "") + "/" + name; }

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

Node* Node::Find(std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  // An empty step stays at this node, and ".." at a root gives null. Among children of one name
  // the first wins.
  Node* next = step == ".." ? parent_ : this;
  if (!step.empty() && step != "." && step != "..") {
    const auto child = std::ranges::find(children_, step, &Node::name);
    next = child == children_.end() ? nullptr : *child;
  }
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<Node*> Node::Subtree(Inactive inactive) {
  std::vector<Node*> nodes;
  CollectSubtree(inactive, nodes);
  return nodes;
}

void Node::CollectSubtree(Inactive inactive, std::vector<Node*>& nodes) {
  if (inactive == Inactive::Skip && !isActiveInHierarchy_) return;
  nodes.push_back(this);
  for (Node* child : children_) child->CollectSubtree(inactive, nodes);
}

std::vector<Node*>& Node::Siblings() const {
  return parent_ ? parent_->children_ : World::RootList(isDormant_);
}

void Node::SetParent(Node* parent, Keep keep) {
  if (parent == parent_ || !IsAlive()) return;
  // IsUnder also holds for the node itself, so this bars self-parenting as well as a loop, in
  // which Path and Root would never end.
  if (parent && (!parent->IsAlive() || parent->IsUnder(*this))) {
    Log::Error("{} cannot become a child of {}", Path(), parent->Path());
    return;
  }
  const Vec3 position = Position(), angles = Angles(), scale = Scale();

  // Root and Siblings go by parent_ and isDormant_, so the old root is asked and the old list left
  // before either changes, and the new list is sought once both are set.
  const bool staysDormant = !parent && Root().isDormant_;
  std::erase(Siblings(), this);
  parent_ = parent;
  isDormant_ = staysDormant;
  isPersistent_ = false;
  Siblings().push_back(this);
  MarkMoved();

  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetAngles(angles);
    SetLocalScale(parent ? Divide(scale, parent->Scale(), scale_) : scale);
  }
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // Clamped against the list without this node: among three siblings, 9 becomes 2, the last place,
  // and -1 becomes 0.
  siblings.insert(siblings.begin() + std::clamp<long>(index, 0, std::ssize(siblings)), this);
}

void Node::SetActive(bool active) {
  isActiveSelf_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // A component's steps may change the tree, so they run from a list after the walk over it has
  // ended.
  std::vector<Component*> affected;
  CollectActivityChanges(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::CollectActivityChanges(std::vector<Component*>& affected) {
  const bool isActive =
      isActiveSelf_ && IsAlive() && (parent_ ? parent_->isActiveInHierarchy_ : !isDormant_);
  // Beyond its own flag a child depends only on its parent's state, so an unchanged state ends the
  // walk.
  if (isActive == isActiveInHierarchy_) return;
  isActiveInHierarchy_ = isActive;
  for (Component* component : components_) {
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component);
  }
  for (Node* child : children_) child->CollectActivityChanges(affected);
}

void Node::SetLocalPosition(Vec3 position) {
  // One NaN or infinity spoils the sum, so a single test covers all three axes.
  if (!std::isfinite(position.x + position.y + position.z)) [[unlikely]] {
    Log::Error("{}: the position is not finite", Path());
    return;
  }
  position_ = position;
  MarkMoved();
}

void Node::SetLocalAngles(Vec3 angles) {
  angles_ = Wrapped(angles);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

// Reading a matrix refreshes the ancestors' too, so below a marked node all are marked already.
void Node::MarkMoved() {
  if (hasMoved_) return;
  hasMoved_ = true;
  for (Node* child : children_) child->MarkMoved();
}

Vec3 Node::Angles() const {
  if (!parent_) return angles_;
  const Vec3 outer = parent_->Angles(), inner = Mirrored(angles_, parent_->Scale());
  // Flat turns simply add up: 30 in a parent turned by 20 gives 50, with no detour through
  // quaternions.
  if (outer == Vec3(0) || (IsFlat(outer) && IsFlat(inner))) return Wrapped(outer + inner);
  return ToAngles(ToQuat(outer) * ToQuat(inner));
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetAngles(Vec3 angles) {
  if (!parent_) return SetLocalAngles(angles);
  const Vec3 outer = parent_->Angles();
  const Vec3 inner = outer == Vec3(0) || (IsFlat(outer) && IsFlat(angles))
                         ? angles - outer
                         : ToAngles(glm::inverse(ToQuat(outer)) * ToQuat(angles));
  // A world z of 50 under a parent at 20 leaves 30, or -30 if that parent is mirrored in x.
  SetLocalAngles(Mirrored(inner, parent_->Scale()));
}

const Mat4& Node::WorldMatrix() const {
  if (hasMoved_) {
    const glm::mat3 rotation = RotationMatrix(angles_);
    const Mat4 local(Vec4(rotation[0] * scale_.x, 0), Vec4(rotation[1] * scale_.y, 0),
                     Vec4(rotation[2] * scale_.z, 0), Vec4(position_, 1));
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    hasMoved_ = false;
  }
  return worldMatrix_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  // Undoes position, turn and scale in that order, outermost parent first. For a root at x 10 with
  // scale 2, a world x of 14 becomes 4, then 2.
  const Vec3 offset = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_;
  // A row vector times a rotation is the rotation undone.
  return Divide(angles_ == Vec3(0) ? offset : offset * RotationMatrix(angles_), scale_, Vec3(0));
}

Component& Node::AddComponent(const TypeInfo& type) {
  Component& component = World::Attach(*this, type);
  // On an active node OnCreate runs in here, before the caller gets the component to set its
  // fields.
  component.Refresh();
  return component;
}

bool Node::Send(std::string_view methodName, std::span<const Value> arguments) {
  if (!isActiveInHierarchy_) return false;
  bool wasCalled = false;
  for (Component* component : GetAll()) {
    if (!component->IsAlive()) continue;
    Guarded(*component, [&] {
      // When the arguments do not fit, a second try passes none, so a method without parameters is
      // reached too.
      wasCalled |= component->CallByName(methodName, arguments) ||
                   (!arguments.empty() && component->CallByName(methodName, {}));
    });
  }
  return wasCalled;
}

bool Node::Send(std::string_view methodName, const Value& argument) {
  return Send(methodName, std::span(&argument, 1));
}

void Node::Broadcast(std::string_view methodName, std::span<const Value> arguments) {
  // The nodes are gathered before the first call, but Send checks activity anew and passes over
  // one switched off meanwhile.
  for (Node* node : Subtree()) node->Send(methodName, arguments);
}

}  // namespace orlo
