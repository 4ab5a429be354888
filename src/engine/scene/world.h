#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace orlo {

/// Owns every node and component, and calls their steps. Game code uses only its searches.
class World {
 public:
  /// The roots of the scene and of what was kept across scenes.
  static std::vector<Node*> Roots() { return RootList(false); }
  /// Every node, each before its children.
  static std::vector<Node*> Nodes(Inactive inactive = Inactive::Skip);
  /// The first active node of that name, or the node, active or not, at a path that starts with
  /// "/".
  static Node* FindNode(std::string_view nameOrPath);

  template <class T>
  static T* Find(Inactive inactive = Inactive::Skip) {
    for (Node* root : Roots()) {
      if (T* found = root->GetBelow<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (Node* root : Roots()) {
      for (T* found : root->GetAllBelow<T>(inactive)) all.push_back(found);
    }
    return all;
  }

  /// The one `T` that `held` names, else the first in the scene, inactive ones too, else, if
  /// `canMake`, a new one on a root of its own named `hostName`; null if none. `held` keeps it.
  template <class T>
  static T* FindOrMake(Ref<T>& held, std::string hostName, bool canMake) {
    if (held) return held.get();
    if (T* found = Find<T>(Inactive::Include)) {
      held = found;
      return found;
    }
    if (!canMake) return nullptr;
    held = &Node::Create(std::move(hostName)).AddComponent<T>();
    return held.get();
  }

  // Building trees.

  /// A root whose tree calls no steps and is found by no search until it is woken.
  static Node& CreateDormant(std::string name);
  /// A dormant copy of a tree.
  static Node& CopyDormant(const Node& original);
  static void Wake(Node& root, Node* parent = nullptr);
  /// Makes the children of a dormant node roots of the world, all active before any is created.
  static void WakeChildren(Node& holder);

  // For the engine's loop.

  static void RunStarts();
  static void RunFixedSteps();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunOverlays();
  static void NotifyFocus(bool hasFocus);
  /// Destroys what is due and frees the memory of all that was destroyed.
  static void RunDestruction();
  /// Destroys every root that is not kept across scenes.
  static void ClearScene();
  /// Tells every component that the game closes, then destroys everything.
  static void Shutdown();

 private:
  friend class Component;
  friend class Node;
  friend void DestroyNow(Ref<Object> object);

  static std::vector<Node*>& RootList(bool dormant);
  static Component& Attach(Node& node, const TypeInfo& type);
  static void Enlist(Component& component);
  static void QueueStart(Component& component);
  static void RunStep(std::vector<Ref<Component>>& components, void (Component::*step)());
  static Node& CopyTree(const Node& original, CopyMap& copies);
  static void DestroyTrees(const std::vector<Node*>& roots);
  static void DestroyComponent(Component& component);
};

}  // namespace orlo
