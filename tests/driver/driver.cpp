/*
 * Runs the real game tick by tick, times its ticks and draws, and looks at what its renderers
 * show. The constructor registers the modules and then opens the scene, if one is named. Frames
 * calls the engine directly and then AfterTick by hand, so the inspection there goes on while
 * frames are timed. InspectPictures logs the flaws it finds and keeps references to the renderers
 * it has reported.
 */
#include "driver/driver.h"

#include <chrono>
#include <filesystem>

#include "app/modules.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gpu.h"
#include "engine/render/label.h"
#include "levels/common/games_config.h"

namespace orlo {
namespace {

/// Looking at every picture costs more than a tick does.
constexpr int kTicksBetweenInspections = 6;

double MillisecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes a copy because it sorts. No values give zeros; 100 values give the entries at index 50 and
// at 99 * 99 / 100 = 98, so the single worst one is left out.
Driver::Timing Summarise(std::vector<double> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  return {times[times.size() / 2], times[(times.size() - 1) * 99 / 100]};
}

// Main may give an empty reference, so the camera is tested before it is used. A renderer without
// area counts as out of view.
bool IsInView(const Renderer& renderer) {
  const Ref<Camera> camera = Camera::Main();
  const Rect bounds = renderer.WorldBounds();
  return camera && camera->Sees(renderer) && bounds.width > 0 && bounds.height > 0 &&
         bounds.Overlaps(camera->View());
}

// An empty result means no flaw. A placeholder counts only where the camera sees it, but a
// "[NULL]" label counts wherever it is.
std::string FlawOf(const Renderer& renderer) {
  if (!renderer.IsEnabled()) return "";
  const Texture* texture = renderer.VisibleTexture();
  if (texture && texture->isPlaceholder && IsInView(renderer)) {
    return "shows the placeholder of " + texture->name;
  }
  const auto* label = dynamic_cast<const Label*>(&renderer);
  return label && label->text.find("[NULL]") != std::string::npos ? "shows [NULL]" : "";
}

}  // namespace

Driver::Driver(std::string_view scene, const Options& options) : Stage(options) {
  RegisterModules();
  if (!scene.empty()) Open(scene);
}

std::vector<std::string> Driver::Levels() {
  std::vector<std::string> levels;
  // The first number that is no level ends the list, while a level whose scene file is absent is
  // skipped and the search goes on.
  for (int number = 0; IsLevel(GAME_LIST{number}); ++number) {
    std::string scene = GamesConfig::GetStringByGameList(GAME_LIST{number});
    if (std::filesystem::exists(ProgramFolder() / "content" / "Scenes" / (scene + ".json"))) {
      levels.push_back(std::move(scene));
    }
  }
  return levels;
}

std::vector<std::string> Driver::UnexpectedFaults() const {
  std::vector<std::string> faults = Faults();
  std::erase_if(faults,
                [](const std::string& each) { return each.ends_with("is not in this build"); });
  return faults;
}

Driver::FrameReport Driver::Frames(int count) {
  const glm::ivec2 size(Screen::WindowSize());
  const RenderTarget target(size.x, size.y);
  std::vector<double> ticks, draws, drawn;
  FrameReport report;
  for (int frame = 0; frame < count; ++frame) {
    ticks.push_back(MillisecondsOf([this] { engine().Tick(); }));
    // Kept outside the timed call, so that the cost of an inspection is not added to the tick.
    AfterTick();
    // Both counters run on from frame to frame, so a frame's share is the difference.
    const std::int64_t callsBefore = Gpu::DrawCalls();
    const double pixelsBefore = Gpu::DrawnPixels();
    draws.push_back(MillisecondsOf([] {
      DrawFrame();
      Gpu::Finish();
    }));
    report.mostDrawCalls =
        std::max(report.mostDrawCalls, static_cast<int>(Gpu::DrawCalls() - callsBefore));
    // One million pixels drawn in a window of 1000 by 500 give 2.
    drawn.push_back((Gpu::DrawnPixels() - pixelsBefore) / (double(size.x) * size.y));
  }
  report.tickMs = Summarise(std::move(ticks));
  report.drawMs = Summarise(std::move(draws));
  report.drawnViews = Summarise(std::move(drawn));
  return report;
}

void Driver::AfterTick() {
  if (Clock::TickCount() % kTicksBetweenInspections == 0) InspectPictures();
}

void Driver::InspectPictures() {
  // References to destroyed renderers are dropped first, which keeps the list from growing over a
  // long run.
  EraseEmpty(reported_);
  for (Renderer* renderer : World::FindAll<Renderer>()) {
    const std::string flaw = FlawOf(*renderer);
    if (flaw.empty() || std::ranges::count(reported_, Ref<Component>(renderer))) continue;
    reported_.emplace_back(renderer);
    Log::Error("{} {}", renderer->Description(), flaw);
  }
}

}  // namespace orlo
