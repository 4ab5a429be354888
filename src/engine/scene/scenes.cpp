/*
 * Changes scenes in two stages, building a dormant tree and then waking it in place of the old
 * scene. Requests only fill in the one pending load, and `RunPendingChange` moves it on. A plain
 * load can pass through both stages in one call, while a background load stops after the first and
 * is activated by a later call, once its `allowActivation` permits.
 */
#include "engine/scene/scenes.h"

#include "engine/base/clock.h"
#include "engine/base/journal.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/platform/resources.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/tree_reader.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

struct State {
  std::string activeName;
  std::shared_ptr<SceneLoad> pending;
  bool isInBackground = false;
};

RunLong<State> state;

std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

}  // namespace

bool Scenes::Exists(std::string_view name) {
  return Resources::Locate(PathOf(name), ".json").has_value();
}

const std::string& Scenes::ActiveName() { return state->activeName; }

void Scenes::Load(std::string_view name) {
  if (LoadInBackground(name)) state->isInBackground = false;
}

std::shared_ptr<SceneLoad> Scenes::Pending() { return state->pending; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("{}.json: there is no such scene", PathOf(name));
    return nullptr;
  }
  // A replaced load may already have its dormant tree, which must not stay behind.
  if (state->pending) DestroyNow(state->pending->tree_);
  state->pending = std::make_shared<SceneLoad>();
  state->pending->name_ = name;
  state->isInBackground = true;
  return state->pending;
}

void Scenes::RunPendingChange() {
  const std::shared_ptr<SceneLoad> load = state->pending;
  if (!load) return;

  if (!load->tree_) {
    Build(*load);
    if (load->hasFailed_) state->pending = nullptr;
    if (load->hasFailed_ || state->isInBackground) return;
  }
  if (!load->allowActivation) return;
  // Cleared before activation, so that a load requested by a waking component is kept as a new
  // request and does not destroy the tree being woken.
  state->pending = nullptr;
  Activate(*load);
}

void Scenes::Build(SceneLoad& load) {
  try {
    const Data scene = Resources::ReadData(PathOf(load.name_));
    Node& tree = ReadScene(scene);
    try {
      load.sortingLayers_ = SortingLayerTable::ForScene(scene, tree);
    } catch (const ContentError&) {
      DestroyNow(tree);
      throw;
    }
    load.tree_ = tree;
    load.progress_ = SceneLoad::kReady;
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    load.hasFailed_ = true;
  }
}

void Scenes::Activate(SceneLoad& load) {
  World::ClearScene();
  // Listed after the clear and before the wake, so that the components the wake brings in are not
  // told of the load.
  const std::vector<Component*> survivors = World::FindAll<Component>();

  state->activeName = load.name_;
  load.progress_ = 1;
  Clock::MarkSceneLoad();
  SortingLayerTable::Use(load.sortingLayers_);
  Journal::Record("scene", {{"name", load.name_}});

  World::WakeChildren(*load.tree_);
  Destroy(load.tree_);
  for (Component* survivor : survivors) {
    // An earlier survivor's callback may have destroyed this one.
    if (survivor->IsAlive()) Guarded(*survivor, [=] { survivor->OnSceneLoaded(); });
  }
  World::RunDestruction();
}

}  // namespace orlo
