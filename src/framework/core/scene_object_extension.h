/*
 * Finds components of a given type and drops those that MarkedToDestroy reports as waiting. A
 * search collects from one node, its tree or its ancestors; for the last two, Candidates then adds
 * or takes out the start node's own components, and Unmarked does the filtering. The forms that
 * return one component build the full list and take its front, so they cost as much as the list
 * forms. Null input gives null or an empty list.
 */
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "framework/core/list_helper.h"
#include "framework/core/marked_to_destroy.h"

namespace orlo {

/// Component lookups that leave out what waits for deferred destruction. With `p_checkSceneObject`
/// a component whose node waits is left out too. Each form on a component searches its node.
class SceneObjectExtension {
 public:
  // Asks for the component's own mark first, then, if wanted, for that of its node. Ancestors are
  // not asked: a component whose grandparent node is marked still counts as unmarked. Null is
  // never marked.
  static bool IsMarkedToDestroy(const Component* p_component, bool p_checkSceneObjectToo) {
    if (!p_component) return false;
    if (MarkedToDestroy::IsMarked(p_component)) return true;
    return p_checkSceneObjectToo && MarkedToDestroy::IsMarked(&p_component->node());
  }
  static bool IsMarkedToDestroy(const Node* p_object) {
    return MarkedToDestroy::IsMarked(p_object);
  }

  // Gives the first component that is left after filtering, not the first on the node: with A
  // marked and B not, the result is B.
  template <class T>
  static T* GetNonMarkedComponent(const Node* p_object, bool p_checkSceneObject) {
    return First(GetNonMarkedComponents<T>(p_object, p_checkSceneObject));
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponents(const Node* p_object, bool p_checkSceneObject) {
    return p_object ? Unmarked(p_object->GetAll<T>(), p_checkSceneObject) : std::vector<T*>();
  }

  /// Over the node and its tree, the node's own first.
  template <class T>
  static T* GetNonMarkedComponentInChildren(Node* p_object, bool p_includeInactive,
                                            bool p_includeSelf, bool p_checkSceneObject) {
    return First(GetNonMarkedComponentsInChildren<T>(p_object, p_includeInactive, p_includeSelf,
                                                     p_checkSceneObject));
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponentsInChildren(Node* p_object, bool p_includeInactive,
                                                          bool p_includeSelf,
                                                          bool p_checkSceneObject) {
    if (!p_object) return {};
    // The search below the node obeys p_includeInactive, while p_includeSelf is settled afterwards
    // in Candidates.
    return Candidates(p_object->GetAllBelow<T>(Inactivity(p_includeInactive)), *p_object,
                      p_includeSelf, p_checkSceneObject);
  }

  /// Over the node and its ancestors, the node's own first.
  template <class T>
  static T* GetNonMarkedComponentInParent(Node* p_object, bool p_includeInactive,
                                          bool p_includeSelf, bool p_checkSceneObject) {
    return First(GetNonMarkedComponentsInParent<T>(p_object, p_includeInactive, p_includeSelf,
                                                   p_checkSceneObject));
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponentsInParent(Node* p_object, bool p_includeInactive,
                                                        bool p_includeSelf,
                                                        bool p_checkSceneObject) {
    if (!p_object) return {};
    std::vector<T*> found;
    // Climbs from the node to the root, so nearer ancestors come first. A node that fails the
    // activity test adds nothing, but the climb goes on to its parent.
    for (Node* node = p_object; node; node = node->Parent()) {
      if (p_includeInactive || node->IsActiveInHierarchy()) {
        for (T* component : node->GetAll<T>()) found.push_back(component);
      }
    }
    return Candidates(std::move(found), *p_object, p_includeSelf, p_checkSceneObject);
  }

  // The same, from a component's node.
  template <class T>
  static T* GetNonMarkedComponent(const Component* p_component, bool p_checkSceneObject) {
    // Passing the node's address selects the overload for nodes, so this does not call itself. The
    // null test must come first because node() is called on the component.
    return p_component ? GetNonMarkedComponent<T>(&p_component->node(), p_checkSceneObject)
                       : nullptr;
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponents(const Component* p_component,
                                                bool p_checkSceneObject) {
    return p_component ? GetNonMarkedComponents<T>(&p_component->node(), p_checkSceneObject)
                       : std::vector<T*>();
  }
  template <class T>
  static T* GetNonMarkedComponentInChildren(const Component* p_component, bool p_includeInactive,
                                            bool p_includeSelf, bool p_checkSceneObject) {
    // Needs no null test: the list form returns an empty list for null, and First turns that into
    // null.
    return First(GetNonMarkedComponentsInChildren<T>(p_component, p_includeInactive, p_includeSelf,
                                                     p_checkSceneObject));
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponentsInChildren(const Component* p_component,
                                                          bool p_includeInactive,
                                                          bool p_includeSelf,
                                                          bool p_checkSceneObject) {
    // Only the component's node matters from here on, so with p_includeSelf false the component
    // itself is left out along with its siblings of type T.
    return p_component
               ? GetNonMarkedComponentsInChildren<T>(&p_component->node(), p_includeInactive,
                                                     p_includeSelf, p_checkSceneObject)
               : std::vector<T*>();
  }
  template <class T>
  static T* GetNonMarkedComponentInParent(const Component* p_component, bool p_includeInactive,
                                          bool p_includeSelf, bool p_checkSceneObject) {
    return First(GetNonMarkedComponentsInParent<T>(p_component, p_includeInactive, p_includeSelf,
                                                   p_checkSceneObject));
  }
  template <class T>
  static std::vector<T*> GetNonMarkedComponentsInParent(const Component* p_component,
                                                        bool p_includeInactive, bool p_includeSelf,
                                                        bool p_checkSceneObject) {
    // The climb starts at the component's own node, not at its parent; p_includeSelf decides
    // whether that node's components stay.
    return p_component ? GetNonMarkedComponentsInParent<T>(&p_component->node(), p_includeInactive,
                                                           p_includeSelf, p_checkSceneObject)
                       : std::vector<T*>();
  }

 private:
  static Inactive Inactivity(bool include) { return include ? Inactive::Include : Inactive::Skip; }

  template <class T>
  static T* First(const std::vector<T*>& components) {
    // Calling front() on an empty vector is undefined, hence the test.
    return components.empty() ? nullptr : components.front();
  }

  // Takes the list by value and filters that copy. std::erase_if keeps the order of what remains,
  // which First relies on to return the earliest unmarked component.
  template <class T>
  static std::vector<T*> Unmarked(std::vector<T*> components, bool p_checkSceneObject) {
    std::erase_if(components,
                  [&](T* component) { return IsMarkedToDestroy(component, p_checkSceneObject); });
    return components;
  }

  /// The node's own components join the search's, or leave it.
  template <class T>
  static std::vector<T*> Candidates(std::vector<T*> found, const Node& node, bool p_includeSelf,
                                    bool p_checkSceneObject) {
    // Fetched without an activity test, so with p_includeSelf the start node's components take
    // part even if the node is inactive and p_includeInactive is false. With found {A, B, C} and
    // own {A}, leaving self out gives {B, C}.
    const std::vector<T*> own = node.GetAll<T>();
    if (p_includeSelf) {
      ListHelper::MergeList(found, own);
    } else {
      ListHelper::UnmergeList(found, own);
    }
    // Filtering comes last so that the start node's components, which have just joined, are
    // checked for marks as well.
    return Unmarked(std::move(found), p_checkSceneObject);
  }
};

}  // namespace orlo
