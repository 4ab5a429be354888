/*
 * Runs the engine's parts in a fixed order, from setup through each tick to shutdown. A tick takes
 * in input, runs the fixed steps that are due, then updates, animation and timers, and leaves
 * destruction and scene changes until the game's code has run. The data folder and quit flag are
 * static but last only for one run.
 */
#include "engine/engine.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_long.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings_store.h"
#include "engine/render/frame.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

RunLong<std::filesystem::path> dataFolder;
RunLong<bool> isQuitting;

/// A decoded atlas is freed as soon as it is uploaded. Left alone, the allocator learns to keep
/// blocks of that size, which costs some 30 MB in a scene with several atlases.
void ReturnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void RunOverlayPass() {
  World::RunStarts();  // What was made in this tick is set up before it is seen.
  Overlay::Clear();
  World::RunOverlays();
}

}  // namespace

Engine::Engine(const Options& options) {
  ReturnLargeBlocksWhenFreed();
  ResetRunLongState();
  RegisterEngineTypes();
  Resources::SetFolders(options.contentFolders);
  // Must follow the reset above, which would otherwise drop the new folder.
  dataFolder = options.dataFolder;
  SettingsStore::Open(options.dataFolder);
  Screen::SetWindowSize(options.windowSize.x, options.windowSize.y);
  Random::Seed(options.seed);
  Clock::SetLaunchDate(options.launchDate);
  if (!options.recordFile.empty()) Audio::StartRecording(options.recordFile);
}

Engine::~Engine() {
  // Nodes go first, since their destructors may still use run-long values; resetting afterwards
  // also drops what they remade.
  World::Shutdown();
  ResetRunLongState();
}

bool Engine::OpenFirstScene(std::string_view name) {
  Scenes::Load(name);
  // `Load` leaves the change pending, so it is carried out here instead of at the end of a tick.
  Scenes::RunPendingChange();
  RunOverlayPass();
  return Scenes::ActiveName() == name;
}

void Engine::Tick() {
  Clock::BeginTick();
  SubmittedMeshes::Clear();
  Input::TakeSnapshot();
  World::RunStarts();

  // Runs as often as the clock has steps to give, perhaps not at all, while triggers below run
  // once in each tick.
  while (Clock::TakeFixedStep()) {
    World::RunFixedSteps();
    Physics::Step();
  }
  Physics::RunTriggers();

  World::RunUpdates();

  Tween::Tick();
  Skeleton::Tick();
  TimedCalls::Tick();
  Routines::Tick();
  World::RunLateUpdates();

  World::RunDestruction();
  Scenes::RunPendingChange();
  RunOverlayPass();
  Audio::Tick();
}

void Engine::SetFocus(bool hasFocus) {
  // Stores the new focus and compares the old one, so a repeated report notifies nobody.
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  World::NotifyFocus(hasFocus);
  if (!hasFocus) Input::ReportAllReleased();
}

const std::filesystem::path& Engine::DataFolder() { return dataFolder; }
void Engine::Quit() { isQuitting = true; }
bool Engine::IsQuitting() { return isQuitting; }

}  // namespace orlo
