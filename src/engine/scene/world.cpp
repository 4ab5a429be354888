/*
 * Keeps the world's shared lists in one `state` and moves nodes and components through their
 * lives. `CreateDormant` and `CopyTree` build trees that stand apart, `Wake` or `WakeChildren`
 * puts them among the roots, and `Enlist` and `QueueStart` fill the lists that `RunStep` and
 * `RunStarts` walk. `Destroy` only queues an object; `DestroyTrees` and `DestroyComponent` detach
 * it and hand it to the graveyard, and `RunDestruction` frees it. Steps may make or destroy
 * objects in the middle of a walk, and the loops are written for that.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

// The living are owned through the tree, and pass to the graveyard when they are destroyed.
struct State {
  std::vector<Node*> roots;
  std::vector<Node*> dormantRoots;
  std::vector<Ref<Component>> toStart, fixedSteps, updates, lateUpdates, overlays;
  std::vector<Ref<Object>> doomed;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::uint64_t componentsMade = 0;
};

RunLong<State> state;

}  // namespace

std::vector<Node*> World::Nodes(Inactive inactive) {
  std::vector<Node*> nodes;
  for (Node* root : state->roots) root->CollectSubtree(inactive, nodes);
  return nodes;
}

Node* World::FindNode(std::string_view nameOrPath) {
  if (!nameOrPath.starts_with('/')) {
    const std::vector<Node*> nodes = Nodes();
    const auto found = std::ranges::find(nodes, nameOrPath, &Node::name);
    return found == nodes.end() ? nullptr : *found;
  }
  // For "/Hall/Door" the second slash is at 5, so this takes 4 characters, "Hall", and `Find`
  // below gets "/Door". For "/Hall" no slash is found, the huge count is cut to the end, and
  // `Find` gets an empty path.
  const std::string_view rootName = nameOrPath.substr(1, nameOrPath.find('/', 1) - 1);
  const auto root = std::ranges::find(state->roots, rootName, &Node::name);
  if (root == state->roots.end()) return nullptr;
  return (*root)->Find(nameOrPath.substr(1 + rootName.size()));
}

std::vector<Node*>& World::RootList(bool dormant) {
  return dormant ? state->dormantRoots : state->roots;
}

Node& World::CreateDormant(std::string name) {
  Node& node = *state->dormantRoots.emplace_back(new Node);
  node.name = std::move(name);
  node.isDormant_ = true;
  return node;
}

Component& World::Attach(Node& node, const TypeInfo& type) {
  if (!type.make) throw std::logic_error(type.name + " cannot be added to a node");
  if (!node.IsAlive()) throw std::logic_error(node.name + " is destroyed");
  Component& component = *node.components_.emplace_back(type.make().release());
  component.node_ = &node;
  component.type_ = &type;
  component.creationOrder_ = ++state->componentsMade;
  return component;
}

Node& World::CopyTree(const Node& original, CopyMap& copies) {
  Node& copy = CreateDormant(original.name);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.position_ = original.position_;
  copy.angles_ = original.angles_;
  copy.scale_ = original.scale_;
  copy.isActiveSelf_ = original.isActiveSelf_;
  copies.copyOf[&original] = &copy;
  for (const Component* component : original.components_) {
    Component& componentCopy = Attach(copy, component->type());
    copies.copyOf[component] = &componentCopy;
    copies.components.emplace_back(component, &componentCopy);
  }
  for (const Node* child : original.children_) {
    // The child's copy begins as a dormant root of its own and moves under its parent here;
    // keeping the local pose preserves the values just copied.
    CopyTree(*child, copies).SetParent(&copy, Keep::LocalPose);
  }
  return copy;
}

Node& World::CopyDormant(const Node& original) {
  CopyMap copies;
  Node& copy = CopyTree(original, copies);
  // Fields are copied in a second pass, once the whole tree has its copies, so that a reference to
  // a node further down already has its counterpart in the map.
  for (const auto& [from, to] : copies.components) {
    from->type().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), copies);
  }
  return copy;
}

void World::Wake(Node& root, Node* parent) {
  if (parent) return root.SetParent(parent, Keep::LocalPose);
  std::erase(state->dormantRoots, &root);
  root.isDormant_ = false;
  state->roots.push_back(&root);
  root.RefreshActivity();
}

void World::WakeChildren(Node& holder) {
  std::vector<Component*> woken;
  // The holder's list is emptied before the walk. With children A and B, both are roots and have
  // their changes collected before the first component of A is refreshed.
  for (Node* root : std::exchange(holder.children_, {})) {
    root->parent_ = nullptr;
    state->roots.push_back(root);
    root->CollectActivityChanges(woken);
  }
  for (Component* component : woken) component->Refresh();
}

void World::Enlist(Component& component) {
  const TypeInfo::Steps steps = component.type().steps;
  if (steps.fixedStep) state->fixedSteps.emplace_back(component);
  if (steps.update) state->updates.emplace_back(component);
  if (steps.lateUpdate) state->lateUpdates.emplace_back(component);
  if (steps.overlay) state->overlays.emplace_back(component);
}

void World::QueueStart(Component& component) { state->toStart.emplace_back(component); }

void World::RunStarts() {
  // By index, with the size read each time: an `OnStart` may queue more components, and those
  // start in this same pass.
  for (std::size_t i = 0; i < state->toStart.size(); ++i) {
    Component* component = state->toStart[i].get();
    if (!component || !component->isRunning_ || component->isStarted_) continue;
    // Set before the call, so that a second entry for the same component is skipped.
    component->isStarted_ = true;
    Guarded(*component, [component] { component->OnStart(); });
  }
  state->toStart.clear();
}

void World::RunStep(std::vector<Ref<Component>>& components, void (Component::*step)()) {
  EraseEmpty(components);
  const std::int64_t tick = Clock::TickCount();
  // What is made in this tick is first updated in the next, but is drawn in this one.
  const bool includesNew = step == &Component::OnOverlay;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (!component || !component->isRunning_ || !component->isStarted_) continue;
    // A component made by an update in tick 40 may already be in this list. It gets no update
    // before tick 41, but once started it gets its overlay in 40.
    if (component->createdInTick_ == tick && !includesNew) continue;
    Guarded(*component, [=] { (component->*step)(); });
  }
}

void World::RunFixedSteps() { RunStep(state->fixedSteps, &Component::OnFixedStep); }
void World::RunUpdates() { RunStep(state->updates, &Component::OnUpdate); }
void World::RunLateUpdates() { RunStep(state->lateUpdates, &Component::OnLateUpdate); }
void World::RunOverlays() { RunStep(state->overlays, &Component::OnOverlay); }

void World::NotifyFocus(bool hasFocus) {
  for (Component* component : FindAll<Component>()) {
    // These are plain pointers, and an earlier handler may have destroyed this component; it can
    // still be asked because its memory stays until `RunDestruction`.
    if (component->IsAlive()) Guarded(*component, [=] { component->OnFocus(hasFocus); });
  }
}

void World::DestroyTrees(const std::vector<Node*>& roots) {
  // Every last step runs while all that dies together can still be reached. Those steps may add
  // to the trees or take from them, so look again until nothing is left to retire.
  std::vector<Node*> nodes;
  // Runs again as long as the last pass retired something. Three components take two passes; if a
  // last step adds a fourth, the second pass retires it and a third finds nothing new.
  for (bool hasRetired = true; std::exchange(hasRetired, false);) {
    nodes.clear();
    for (Node* root : roots) {
      if (root->IsAlive()) root->CollectSubtree(Inactive::Include, nodes);
    }
    for (Node* node : nodes) {
      for (Component* component : node->GetAll()) {
        hasRetired |= !component->isRetired_;
        component->Retire();
      }
    }
  }

  for (Node* root : roots) {
    if (root->IsAlive()) std::erase(root->Siblings(), root);
  }
  for (Node* node : nodes) {
    // A node can be listed twice, as when one root lies below another. It must enter the graveyard
    // once, or two owners would free it.
    if (!node->IsAlive()) continue;
    for (Component* component : node->components_) {
      component->Expire();
      state->graveyard.emplace_back(component);
    }
    node->isActiveInHierarchy_ = false;
    node->Expire();
    state->graveyard.emplace_back(node);
  }
}

void World::DestroyComponent(Component& component) {
  component.Retire();
  // The last step may itself have destroyed this component, which then already lies in the
  // graveyard.
  if (!component.IsAlive()) return;
  std::erase(component.node_->components_, &component);
  component.Expire();
  state->graveyard.emplace_back(&component);
}

void World::RunDestruction() {
  // Those doomed on the way are destroyed too.
  for (std::size_t i = 0; i < state->doomed.size(); ++i) DestroyNow(state->doomed[i]);
  state->doomed.clear();
  // Frees the memory, so no walk over plain node or component pointers may be under way when this
  // is called.
  state->graveyard.clear();
}

void World::ClearScene() {
  std::vector<Node*> leaving = state->roots;
  std::erase_if(leaving, [](const Node* root) { return root->isPersistent_; });
  if (leaving.empty()) return;
  DestroyTrees(leaving);
  ClearScene();  // Last steps may have made new nodes.
}

void World::Shutdown() {
  for (Component* component : FindAll<Component>()) {
    if (component->IsAlive()) Guarded(*component, [=] { component->OnQuit(); });
  }
  ClearScene();
  while (!state->roots.empty()) DestroyTrees(Roots());
  DestroyTrees(std::vector(state->dormantRoots));
  RunDestruction();
}

Node& Instantiate(const Node& original, Node* parent) {
  Node& copy = World::CopyDormant(original);
  World::Wake(copy, parent);
  return copy;
}

Component& InstantiateComponent(const Component& original, Node* parent) {
  const std::vector<Component*> originals = original.node().GetAll();
  const auto index = std::ranges::find(originals, &original) - originals.begin();
  Node& copy = World::CopyDormant(original.node());
  // `CopyTree` attaches components in the original's order, so the third one, index 2, is also the
  // third in the copy. It is looked up before waking, after which steps may add or remove
  // components.
  Component& component = *copy.GetAll().at(index);
  World::Wake(copy, parent);
  return component;
}

void Destroy(Ref<Object> object) {
  if (object) state->doomed.push_back(object);
}

// Takes its ref by value: `RunDestruction` passes an element of `doomed`, and that vector may grow
// during the call.
void DestroyNow(Ref<Object> object) {
  if (Node* node = object.As<Node>()) World::DestroyTrees({node});
  if (Component* component = object.As<Component>()) World::DestroyComponent(*component);
}

}  // namespace orlo
