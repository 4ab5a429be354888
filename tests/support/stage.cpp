/*
 * Drives the engine tick by tick for a test and turns its positions from view units into screen
 * pixels. An input is reported first and then followed by one tick, and the longer gestures are
 * built from these single steps. Journal entries are gathered in `events_` as they arrive, and the
 * queries about sounds and faults filter that list without asking the engine. A scene given as
 * text is written to the scratch folder and then opened by name like any other.
 */
#include "support/stage.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/folders.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gpu.h"

namespace orlo {
namespace {

using namespace std::chrono;

constexpr sys_days kLaunchDate = 2024y / January / 1;

// With a screen of 1280 x 720 a unit is 720 / 768 = 0.9375 pixels, so (100, 0) lands at (733.75,
// 360).
float PixelsPerUnit() { return Screen::Size().y / Screen::kViewHeight; }
Vec2 ToScreen(Vec2 view) { return Screen::Size() / 2.0f + view * PixelsPerUnit(); }

long TicksIn(float seconds) { return std::lround(seconds * Clock::kTicksPerSecond); }

}  // namespace

Stage::Stage(const Options& options) {
  // The scratch folder stays first, ahead of the baked content. Without a folder in the options,
  // the empty second entry is overwritten and a third is added.
  std::vector folders{scratch_.path() / "content", options.contentFolder};
  if (options.contentFolder.empty()) {
    folders.back() = ProgramFolder() / "test-content";
    folders.push_back(ProgramFolder() / "content");
  }
  // Set before the engine exists, so that entries from its launch are caught too.
  Journal::Listen([this](const Journal::Entry& entry) { events_.push_back(entry); });
  engine_.emplace(Engine::Options{
      .contentFolders = folders,
      .dataFolder = options.dataFolder.empty() ? scratch_.path() / "data" : options.dataFolder,
      .windowSize = options.size,
      .seed = options.seed,
      .launchDate = kLaunchDate,
      .recordFile = options.recordFile});
}

Stage::~Stage() {
  // The engine ends while the listener still works, so its last entries are heard; the listener
  // holds `this` and must not outlive the stage.
  engine_.reset();
  Journal::Listen(nullptr);
}

void Stage::Load(std::string_view nodes) {
  // `rest` keeps the closing bracket of `nodes`, which ends the joined list. "[]" leaves only "]",
  // and then no comma may follow the camera.
  const std::string_view rest = nodes.substr(nodes.find('[') + 1);
  const bool isEmpty = rest.find('{') == rest.npos;
  AddResource("Scenes/Stage.json",
              fmt::format(R"({{"nodes": [{{"name": "Camera", "position": [0, 0, -100], )"
                          R"("Camera": {{}}}}{}{}}})",
                          isEmpty ? "" : ",", rest));
  Open("Stage");
}

void Stage::AddResource(const std::filesystem::path& file, std::string_view text) const {
  scratch_.Write("content" / file, text);
}

void Stage::Tick() {
  engine_->Tick();
  AfterTick();
}

void Stage::Wait(float seconds) {
  for (long left = TicksIn(seconds); left > 0; --left) Tick();
}

bool Stage::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is checked before the first tick and again after the last, so one that already
  // holds costs no tick.
  for (long left = TicksIn(mostSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Tick();
  }
  return true;
}

void Stage::Down(Vec2 at, int finger) {
  Input::ReportTouch(finger, TouchPhase::Began, ToScreen(at));
  Tick();
}

void Stage::Move(Vec2 to, int finger) {
  Input::ReportTouch(finger, TouchPhase::Moved, ToScreen(to));
  Tick();
}

void Stage::Up(int finger) {
  Input::ReportTouchEnd(finger, TouchPhase::Ended);
  Tick();
}

void Stage::Cancel(int finger) {
  Input::ReportTouchEnd(finger, TouchPhase::Cancelled);
  Tick();
}

void Stage::SetFocus(bool hasFocus) {
  engine_->SetFocus(hasFocus);
  Tick();
}

void Stage::Tap(Vec2 at) {
  Down(at);
  Up();
}

void Stage::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  // At least one step, so that even a drag of no length in time reaches `to`. The press and the
  // release add a tick each.
  const long steps = std::max(TicksIn(seconds), 1L);
  for (long step = 1; step <= steps; ++step) Move(Lerp(from, to, 1.0f * step / steps));
  Up();
}

void Stage::Press(Key key) {
  for (const bool isDown : {true, false}) {
    Input::ReportKey(key, isDown);
    Tick();
  }
}

Image Stage::Shot() {
  const glm::ivec2 size(Screen::WindowSize());
  const RenderTarget target(size.x, size.y);
  DrawFrame();
  return target.Read();
}

Color Stage::ColorAt(const Image& shot, Vec2 at) {
  // A shot covers the whole window, while `ToScreen` counts from the viewport's corner, so that
  // corner is added.
  const glm::ivec2 pixel(Screen::Viewport().Min() + ToScreen(at));
  return shot.At(pixel.x, pixel.y);
}

Vec2 Stage::ToView(Vec3 worldPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return worldPoint;
  return (Vec2(camera->WorldToScreen(worldPoint)) - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Node& Stage::operator[](std::string_view path) const {
  Node* node = World::FindNode((path.starts_with('/') ? "" : "/") + std::string(path));
  if (!node) throw std::out_of_range(fmt::format("there is no node \"{}\"", path));
  return *node;
}

std::vector<Journal::Entry> Stage::Events(std::string_view type) const {
  std::vector<Journal::Entry> events;
  std::ranges::copy_if(events_, std::back_inserter(events),
                       [type](const Journal::Entry& entry) { return entry.type == type; });
  return events;
}

std::vector<std::string> Stage::Texts(std::string_view type, std::string_view field) const {
  std::vector<std::string> texts;
  for (const Journal::Entry& entry : Events(type)) {
    // A missing field gives "", which keeps the texts in step with the entries.
    texts.push_back(entry[field].As<std::string>().value_or(""));
  }
  return texts;
}

int Stage::CountClips(std::string_view type, std::string_view clip) const {
  return std::ranges::count_if(Texts(type, "path"), [&](const std::string& path) {
    return path.find(clip) != std::string::npos;
  });
}

std::vector<std::string> Stage::LoopsSounding() const {
  std::vector<std::string> sounding;
  // Replayed in order: a path begun twice and ended once is still listed once. Loops whose start
  // went with `TakeEvents` are not known here.
  for (const Journal::Entry& entry : events_) {
    const std::string path = entry["path"].As<std::string>().value_or("");
    if (entry.type == "audio" && entry["loop"].As<bool>().value_or(false) &&
        !path.starts_with("Sounds/Music/")) {
      sounding.push_back(path);
    } else if (entry.type == "audio_end") {
      if (const auto found = std::ranges::find(sounding, path); found != sounding.end()) {
        sounding.erase(found);
      }
    }
  }
  return sounding;
}

}  // namespace orlo
