// Searches of the scene and of the templates.

#include <deque>

#include <fmt/core.h>

#include "engine/base/data.h"
#include "engine/platform/resources.h"
#include "engine/scene/describe.h"
#include "framework/core/vesk_utils.h"

namespace orlo {

// With p_includeInactive the list is built root by root, otherwise World::Nodes gives the active
// nodes directly. Both branches return pointers that the scene owns.
std::vector<Node*> VeskUtils::FindAllSceneObjects(bool p_includeInactive) {
  if (!p_includeInactive) return World::Nodes(Inactive::Skip);
  std::vector<Node*> nodes;
  for (Node* root : World::Roots()) {
    // An inactive root is passed over with its whole tree, even though inactive nodes were asked
    // for. Inactive nodes are therefore reported only when they sit below an active root.
    if (!root->IsActiveInHierarchy()) continue;
    ListHelper::AddChecking(nodes, root);
    GetAllSceneObjects(root, nodes);
  }
  return nodes;
}

// Appends to the list without clearing it, so a caller can gather several trees into one. The root
// itself is left out, which is why FindAllSceneObjects adds it first. A null root leaves the list
// as it was.
void VeskUtils::GetAllSceneObjects(Node* p_root, std::vector<Node*>& list) {
  if (!p_root) return;
  for (Node* node : p_root->Subtree(Inactive::Include)) {
    if (node != p_root) ListHelper::AddChecking(list, node);
  }
}

std::vector<Node*> VeskUtils::GetSceneObjectDirectChildrens(const Node* p_root) {
  return p_root ? p_root->Children() : std::vector<Node*>();
}

// The order is level by level, not branch by branch: for a root with children A and B, where A has
// a child C, the result is A, B, C. A null root gives an empty list.
std::vector<Node*> VeskUtils::GetAllSceneObjectsInRoot(Node* p_root, bool p_includeSelf) {
  std::vector<Node*> nodes;
  for (const std::vector<Node*>& level : GetLevelTreeFromRoot(p_root)) {
    for (Node* node : level) {
      if (node != p_root || p_includeSelf) ListHelper::AddChecking(nodes, node);
    }
  }
  return nodes;
}

// Entry 0 holds just the root, entry 1 its children, entry 2 their children, and so on. No empty
// level is stored, because the loop ends as soon as a level has no nodes.
std::vector<std::vector<Node*>> VeskUtils::GetLevelTreeFromRoot(Node* p_root) {
  std::vector<std::vector<Node*>> levels;
  if (!p_root) return levels;
  for (std::vector<Node*> level{p_root}; !level.empty();) {
    std::vector<Node*> next;
    for (const Node* node : level) {
      for (Node* child : node->Children()) ListHelper::AddChecking(next, child);
    }
    // The exchange stores the finished level and makes the next one current in a single step.
    levels.push_back(std::exchange(level, std::move(next)));
  }
  return levels;
}

// Null and destroyed entries are skipped, so a list kept from earlier may be passed in. Names must
// match exactly, including case.
std::vector<Node*> VeskUtils::GetSceneObjectsWithNameInList(const std::vector<Node*>& list,
                                                            std::string_view p_name) {
  std::vector<Node*> named;
  for (Node* node : list) {
    if (node && node->IsAlive() && node->name == p_name) named.push_back(node);
  }
  return named;
}

// Matches nodes at every depth below the root, not just direct children, and never the root
// itself.
std::vector<Node*> VeskUtils::GetChildrensWithName(Node* p_root, std::string_view p_name) {
  return GetSceneObjectsWithNameInList(GetAllSceneObjectsInRoot(p_root, false), p_name);
}

// The position counts components of every type on the node, in the node's own order. The result is
// -1 for a null or destroyed component.
int VeskUtils::FindComponentIndex(const Component* p_component) {
  if (!p_component || !p_component->IsAlive()) return -1;
  const std::vector<Component*> all = p_component->node().GetAll<Component>();
  const auto found = std::ranges::find(all, p_component);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

std::vector<Node*> VeskUtils::FindAllTemplates() {
  // Every node of every template loaded so far, each root before its tree.
  std::vector<Node*> all;
  for (Node* root : LoadedTemplates()) {
    for (Node* node : root->Subtree(Inactive::Include)) all.push_back(node);
  }
  return all;
}

std::vector<Node*> VeskUtils::FindAllTemplatesAtFolder(std::string_view p_folder,
                                                       std::string_view p_tagToAvoidObject) {
  std::vector<Node*> found;
  std::string folder = PathCorrection(p_folder);
  while (folder.ends_with('/')) folder.pop_back();
  // The slash is part of the comparison so that a sibling folder whose name merely begins like the
  // template folder is refused.
  if (folder != kTemplateFolder && !folder.starts_with(std::string(kTemplateFolder) + "/")) {
    return found;
  }
  // LoadTemplate takes names relative to the template folder, so that part is cut off:
  // "Templates/Blocks" gives the prefix "Blocks/", and the template folder itself gives an empty
  // one.
  const std::string prefix =
      folder.size() > kTemplateFolder.size() ? folder.substr(kTemplateFolder.size() + 1) + "/" : "";
  for (const std::string& name : Resources::List(folder, ".json")) {
    try {
      Node& root = LoadTemplate(prefix + name);
      // The tag is tested on the template's root alone and matches anywhere within it, so avoiding
      // "Old" also drops a root tagged "VeryOld".
      const bool avoid = !p_folder.empty() && !p_tagToAvoidObject.empty() &&
                         root.tag.find(p_tagToAvoidObject) != std::string::npos;
      if (!avoid) ListHelper::AddChecking(found, &root);
    } catch (const std::exception&) {
      // A template that cannot be read is left out.
    }
  }
  return found;
}

bool VeskUtils::IsTemplate(const Node* p_object, TemplateSearchMethodEnum p_searchMethod) {
  if (!p_object || !p_object->IsAlive()) return false;
  // Quick skips this scan of the scene and relies on the root test below. Full also looks through
  // inactive nodes, within the limits of FindAllSceneObjects.
  if (p_searchMethod != TemplateSearchMethodEnum::Quick) {
    const std::vector<Node*> scene =
        FindAllSceneObjects(p_searchMethod == TemplateSearchMethodEnum::Full);
    if (std::ranges::find(scene, p_object) != scene.end()) return false;
  }
  Node& root = const_cast<Node*>(p_object)->Root();
  return std::ranges::count(LoadedTemplates(), &root) > 0;
}

Node* VeskUtils::Instantiate(const Node* p_object, bool) {
  if (!p_object || !p_object->IsAlive()) return nullptr;
  try {
    // The qualification is needed because the member function of the same name hides the free one
    // here.
    return &orlo::Instantiate(*p_object);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string VeskUtils::GetPossibleTemplateNameInFolder(std::string_view p_assetPath,
                                                       std::string_view p_preferedName) {
  // Templates are resources below "Templates", one JSON file each.
  std::string folder = PathCorrection(p_assetPath);
  while (folder.starts_with('/')) folder.erase(0, 1);
  while (folder.ends_with('/')) folder.pop_back();
  if (folder != kTemplateFolder && !folder.starts_with(std::string(kTemplateFolder) + "/")) {
    folder = PathCombine(kTemplateFolder, folder);
  }
  const auto taken = [&](const std::string& name) {
    return Resources::Locate(PathCombine(folder, name), ".json").has_value();
  };
  std::string name(p_preferedName);
  // Each try numbers the preferred name afresh, so with "Box" and "Box(1)" taken the result is
  // "Box(2)", not "Box(1)(1)". The name is not reserved: asking again before a file is written
  // gives the same answer.
  for (int n = 1; taken(name); ++n) name = fmt::format("{}({})", p_preferedName, n);
  return name;
}

Component* VeskUtils::CopyComponentOf(Node& destination, const Component& original,
                                      bool p_pasteAsValue, bool p_deleteOldOne) {
  try {
    const TypeInfo& type = original.type();
    // The original is excluded so that copying within one node neither destroys nor overwrites the
    // source.
    const auto sameType = [&]() -> Component* {
      for (Component* component : destination.GetAll<Component>()) {
        if (&component->type() == &type && component != &original) return component;
      }
      return nullptr;
    };
    if (p_deleteOldOne) {
      if (Component* old = sameType()) DestroyNow(Ref<Object>(old));
    }
    Component* target = p_pasteAsValue ? sameType() : nullptr;
    if (!target) target = &destination.AddComponent(type);
    // Casting to void pointers yields the address of the complete object, which can differ from
    // the Component address when a class has several bases. Both sides have the same type, so one
    // TypeInfo serves for the two.
    type.Copy(dynamic_cast<void*>(target), dynamic_cast<const void*>(&original), CopyMap());
    target->SetEnabled(original.IsEnabled());
    return target;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace orlo
