#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

/// Whether a search also looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in the scene's tree, with a pose and components. The world owns it.
/// Angles are degrees, applied about z, then x, then y, and read back in [0, 360).
class Node final : public Object {
 public:
  /// A new empty node, at its parent's origin.
  static Node& Create(std::string name, Node* parent = nullptr);

  std::string name;
  /// What trigger handlers tell nodes apart by.
  std::string tag;
  /// 0 to 31; cameras and picking choose layers by a bit mask.
  int layer = 0;

  /// The names from the root down: "/Farm/Cart".
  std::string Path() const;
  std::string Description() const override { return Path(); }

  // The tree.

  Node* Parent() const { return parent_; }
  Node& Root();
  /// A copy, so the tree may be changed while it is walked.
  std::vector<Node*> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// The node at a relative path ("Wheel/Hub", "../Moon", "."), active or not.
  Node* Find(std::string_view path);
  /// True for the node itself too.
  bool IsUnder(const Node& ancestor) const;
  /// This node and its descendants, each before its children.
  std::vector<Node*> Subtree(Inactive inactive = Inactive::Skip);
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  void SetSiblingIndex(int index);
  /// Lets this node's whole tree survive scene changes.
  void KeepAcrossScenes() { Root().isPersistent_ = true; }

  // Activity. Changes call the components back at once.

  bool IsActiveSelf() const { return isActiveSelf_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  void SetActive(bool active);

  // The pose relative to the parent.

  Vec3 LocalPosition() const { return position_; }
  Vec3 LocalAngles() const { return angles_; }
  Vec3 LocalScale() const { return scale_; }
  /// A position that is not finite is refused, with an error.
  void SetLocalPosition(Vec3 position);
  void SetLocalAngles(Vec3 angles);
  void SetLocalScale(Vec3 scale);
  /// The angle about z, anticlockwise.
  float LocalAngle() const { return angles_.z; }
  void SetLocalAngle(float angle) { SetLocalAngles({0, 0, angle}); }

  // The pose in the world. Smaller z is nearer.

  Vec3 Position() const { return parent_ ? Vec3(WorldMatrix()[3]) : position_; }
  Vec3 Angles() const;
  /// The product of the scales up the tree.
  Vec3 Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }
  void SetPosition(Vec3 position);
  void SetAngles(Vec3 angles);
  float Angle() const { return Angles().z; }
  void SetAngle(float angle) { SetAngles({0, 0, angle}); }
  /// Each keeps the other coordinates.
  void SetXY(Vec2 xy) { SetPosition({xy, Position().z}); }
  void SetX(float x) { SetXY({x, Position().y}); }
  void SetY(float y) { SetXY({Position().x, y}); }
  void SetZ(float z) { SetPosition({Vec2(Position()), z}); }
  void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  /// An axis whose scale is 0 comes back as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components.

  /// On an active node, `OnCreate` and `OnEnable` have run when this returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(Types::Of<T>()));
  }
  Component& AddComponent(const TypeInfo& type);

  /// This node's first `T`, or null.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T = Component>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    CollectInto(all);
    return all;
  }
  /// Searches of the subtree, this node first.
  template <class T>
  T* GetBelow(Inactive inactive = Inactive::Skip) {
    for (const Node* node : Subtree(inactive)) {
      if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Node* node : Subtree(inactive)) node->CollectInto(all);
    return all;
  }
  /// The nearest `T` on this node or an ancestor.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }

  /// Calls the described method of that name on each component that has one, with the arguments or,
  /// if it takes none, without. An inactive node ignores it. True if anyone was called.
  bool Send(std::string_view methodName, std::span<const Value> arguments = {});
  bool Send(std::string_view methodName, const Value& argument);
  /// `Send` to the whole subtree.
  void Broadcast(std::string_view methodName, std::span<const Value> arguments = {});

 private:
  friend class World;

  Node() = default;

  template <class T>
  void CollectInto(std::vector<T*>& all) const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
  }
  void CollectSubtree(Inactive inactive, std::vector<Node*>& nodes);
  std::vector<Node*>& Siblings() const;
  void MarkMoved();
  /// Brings the subtree's activity in line with the flags, then calls the components back.
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& affected);

  Vec3 position_;
  Vec3 angles_;
  Vec3 scale_{1};
  mutable bool hasMoved_ = true;
  bool isActiveSelf_ = true;
  bool isActiveInHierarchy_ = false;
  bool isDormant_ = false;  // Of a root: it is being built, or is a template.
  bool isPersistent_ = false;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<Component*> components_;
  mutable Mat4 worldMatrix_;
};

/// A reference to a template: a dormant tree that is only ever copied. A scene gives its name.
template <class T = Node>
struct Template : Ref<T> {
  using Ref<T>::Ref;
};

/// The dormant root of the template of that name. Throws a `ContentError` if it cannot be read.
Node& LoadTemplate(std::string_view name);
/// The roots of the templates loaded so far, by name.
std::vector<Node*> LoadedTemplates();

/// A woken copy of a template or of any other tree, with the original's name and local pose.
/// Described fields are copied, and references within the tree lead to the copies.
Node& Instantiate(const Node& original, Node* parent = nullptr);
/// Copies a component's whole node, and answers the component's copy.
Component& InstantiateComponent(const Component& original, Node* parent);
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

/// Destroys a node with its subtree, or one component, at the end of the tick. Nothing happens to
/// an empty reference.
void Destroy(Ref<Object> object);
/// Destroys it within the call. Its memory, and so a running method, lasts until the tick's end.
void DestroyNow(Ref<Object> object);

}  // namespace orlo
