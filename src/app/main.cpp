/*
 * Runs the game in a window: it reads the command line, opens the window, builds the engine and
 * loops until the window is closed or the game quits. The loop ticks the engine at a fixed rate
 * whatever the speed of drawing, and draws at most once a round. A standard exception on the way
 * is logged and gives a failure status.
 */
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/modules.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"

namespace orlo {
namespace {

using Timer = std::chrono::steady_clock;

constexpr auto kTickLength = Timer::duration(std::chrono::seconds(1)) / Clock::kTicksPerSecond;
/// After a longer stall the game slows down rather than jumps.
constexpr int kMostTicksPerFrame = 4;

void Play(Engine& engine) {
  Timer::time_point nextTick = Timer::now();
  while (!Engine::IsQuitting()) {
    const Window::News news = Window::PumpEvents();
    if (news.wasClosed) return;
    engine.SetFocus(news.hasFocus);

    const Timer::time_point now = Timer::now();
    // Ticks missed beyond the limit are dropped. After a stall of ten ticks `nextTick` moves up to
    // three ticks before `now`, and the loop below, which counts both ends, runs four.
    nextTick = std::max(nextTick, now - kTickLength * (kMostTicksPerFrame - 1));
    for (; nextTick <= now; nextTick += kTickLength) engine.Tick();

    // A frame that changed nothing on a window that keeps its frame is not shown again.
    if (news.isVisible && (DrawFrame() || news.wasExposed)) Window::Present();
    std::this_thread::sleep_until(nextTick);
  }
}

int Run(const CommandLine& line) {
  // The window comes first, as the engine is given its size in pixels, which can differ from the
  // size asked for.
  Window::Open("Orlo", line.size, line.isFullScreen);
  Engine engine({.contentFolders = {line.contentFolder},
                 .dataFolder = line.dataFolder.empty() ? UserDataFolder("orlo") : line.dataFolder,
                 .windowSize = Window::SizeInPixels(),
                 .seed = line.seed.value_or(std::random_device()()),
                 .launchDate = std::chrono::system_clock::now(),
                 .recordFile = line.recordFile});
  Device::Connect();
  // A run that records opens no sound device.
  if (line.recordFile.empty()) Audio::OpenDevice();
  RegisterModules();
  if (!engine.OpenFirstScene(line.scene)) return EXIT_FAILURE;
  Play(engine);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace orlo

int main(int argc, char** argv) {
  using namespace orlo;
  try {
    return Run(CommandLine::Parse(CommandLine::Program::Game, argc, argv));
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
