/*
 * Turns descriptions of nodes into dormant trees and keeps the loaded templates by name. `Build`
 * makes or copies a node, hangs it in the tree and passes its description to `Apply`, which sets
 * properties, recurses into children and overrides, and queues the component fields that `Finish`
 * reads. A description based on a template may lead back into `LoadTemplate`, which starts another
 * reader of its own. A `ContentError` on the way destroys the unfinished tree.
 */
#include "engine/scene/tree_reader.h"

#include <map>

#include "engine/base/run_long.h"
#include "engine/platform/resources.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

constexpr int kLayerCount = 32;

/// An entry that is still empty is being read.
RunLong<std::map<std::string, Ref<Node>, std::less<>>> templates;

/// Makes all nodes and components first and reads their fields last, so that a reference may
/// point anywhere in the file.
class TreeReader {
 public:
  // `Finish` empties the reference, so this destroys a tree only when an exception cut the reading
  // short.
  ~TreeReader() { DestroyNow(unfinished_); }

  Node& Scene(const Data& scene) {
    scene.AllowOnly({"nodes", "sortingLayers"});
    unfinished_ = World::CreateDormant("");
    for (const Data& root : scene["nodes"].Items()) Build(root, unfinished_.get());
    return Finish();
  }

  Node& Tree(const Data& description) {
    Build(description, nullptr);
    return Finish();
  }

 private:
  void Build(const Data& description, Node* parent) {
    const std::optional<Data> base = description.Find("template");
    Node& node = base ? World::CopyDormant(static_cast<Node&>(
                            ReadContext::ResolveTemplate(*base, &detail::Fits<Node>, typeid(Node))))
                      : World::CreateDormant("");
    // Set before `Apply`, so that an error in there finds the tree to destroy. Nodes with a parent
    // already hang below it.
    if (!parent) unfinished_ = node;
    node.SetParent(parent, Keep::LocalPose);
    Apply(description, node);
  }

  void Apply(const Data& description, Node& node) {
    for (const auto& [key, value] : description.Members()) {
      if (key == "children") {
        for (const Data& child : value.Items()) Build(child, &node);
      } else if (key == "overrides") {
        for (const auto& [path, changes] : value.Members()) {
          Node* target = node.Find(path);
          if (!target) changes.Fail("the template has no such node");
          Apply(changes, *target);
        }
      } else if (key != "template" && !ApplyProperty(key, value, node)) {
        ApplyComponents(key, value, node);
      }
    }
  }

  static bool ApplyProperty(std::string_view key, const Data& value, Node& node) {
    if (key == "name") {
      node.name = value.AsString();
    } else if (key == "tag") {
      node.tag = value.AsString();
    } else if (key == "layer") {
      node.layer = value.AsInt();
      if (node.layer < 0 || node.layer >= kLayerCount) value.Fail("expected 0 to 31");
    } else if (key == "active") {
      node.SetActive(value.AsBool());
    } else if (key == "position") {
      node.SetLocalPosition(value.AsVec3(node.LocalPosition().z));
    } else if (key == "rotation") {
      node.SetLocalAngles(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : value.AsVec3());
    } else if (key == "scale") {
      node.SetLocalScale(value.AsVec3(1));
    } else {
      return false;
    }
    return true;
  }

  /// Components that a template brought are changed; the others are added.
  void ApplyComponents(std::string_view className, const Data& value, Node& node) {
    const TypeInfo* type = Types::Find(className);
    if (!type || !type->make) value.Fail("neither a property of a node nor a component class");

    // Entries are paired with the components in order: if the node has two of the class and the
    // list has three entries, the first two change those and the third adds one. A component of a
    // class derived from the named one does not count.
    std::vector<Component*> present = node.GetAll();
    std::erase_if(present, [type](const Component* each) { return &each->type() != type; });
    auto next = present.begin();
    for (const Data& fields : value.IsList() ? value.Items() : std::vector{value}) {
      fields_.emplace_back(next == present.end() ? &node.AddComponent(*type) : *next++, fields);
    }
  }

  Node& Finish() {
    for (const auto& [component, fields] : fields_) {
      // The cast gives the address of the whole object, which is what the class's field readers
      // expect, rather than that of its `Component` part.
      component->type().Read(dynamic_cast<void*>(component), fields,
                             {component->node(), *unfinished_});
    }
    return *std::exchange(unfinished_, nullptr);
  }

  Ref<Node> unfinished_;
  std::vector<std::pair<Component*, Data>> fields_;
};

}  // namespace

Node& ReadScene(const Data& scene) { return TreeReader().Scene(scene); }
Node& ReadTree(const Data& description) { return TreeReader().Tree(description); }

Node& LoadTemplate(std::string_view name) {
  const std::string path = "Templates/" + std::string(name);
  // The empty entry goes in before the file is read, so that a template reached again from inside
  // itself is noticed instead of being read without end.
  const auto [entry, isNew] = templates->emplace(name, nullptr);
  if (!isNew) {
    if (!entry->second) throw ContentError(path + ".json: the template contains itself");
    return *entry->second;
  }
  try {
    Node& root = ReadTree(Resources::ReadData(path));
    if (root.name.empty()) root.name = name;
    entry->second = root;
    return root;
  } catch (const ContentError&) {
    // Without this, the next try would find the empty entry and report a template that contains
    // itself.
    templates->erase(entry);
    throw;
  }
}

std::vector<Node*> LoadedTemplates() {
  std::vector<Node*> roots;
  for (const auto& [name, root] : *templates) {
    if (root) roots.push_back(root.get());
  }
  return roots;
}

}  // namespace orlo
