#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/journal.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace orlo {

/// A run of the engine without a window or sound device, for a test to direct.
/// Positions are view units: the origin in the screen's centre, y up, 768 high.
///
///     Stage stage;
///     stage.Load(R"([{"name": "Star", "SpriteRenderer": {"sprite": "White"}}])");
///     stage.Tap({0, 0});
///     stage.Wait(0.5f);
///     EXPECT_FALSE(stage["Star"].IsActiveSelf());
class Stage {
 public:
  struct Options {
    glm::ivec2 size{1280, 720};
    std::uint64_t seed = 1;
    /// By default a fresh temporary folder.
    std::filesystem::path dataFolder;
    /// By default the game's content and the tests' fixtures.
    std::filesystem::path contentFolder;
    std::filesystem::path recordFile;
  };

  Stage() : Stage(Options()) {}
  explicit Stage(const Options& options);
  virtual ~Stage();

  /// Opens and starts a scene given as the JSON list of its nodes, after a standard "Camera".
  void Load(std::string_view nodes);
  /// Opens and starts a scene of the content. False if it cannot be read.
  bool Open(std::string_view sceneName) { return engine_->OpenFirstScene(sceneName); }
  /// Adds a file to the content, in front of the baked one: "Templates/Star.json".
  void AddResource(const std::filesystem::path& file, std::string_view text) const;

  void Tick();
  /// Runs ticks for that much unscaled time.
  void Wait(float seconds);
  /// False if the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, float mostSeconds);

  // Each reports one event as the platform would, then runs one tick.
  void Down(Vec2 at, int finger = 0);
  void Move(Vec2 to, int finger = 0);
  void Up(int finger = 0);
  void Cancel(int finger = 0);
  void SetFocus(bool hasFocus);

  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  void Press(Key key);

  /// The present frame, drawn by the game's renderer.
  Image Shot();
  /// The colour of a shot at a position.
  static Color ColorAt(const Image& shot, Vec2 at);
  /// Where a world point is in the view.
  static Vec2 ToView(Vec3 worldPoint);

  /// The node at a path from the top of the scene; throws when there is none.
  Node& operator[](std::string_view path) const;
  /// That node's first `T`; throws when there is none.
  template <class T>
  T& Get(std::string_view path) const {
    return *Ref<T>((*this)[path].Get<T>());
  }

  /// The journal's entries of one type, since launch or the last `TakeEvents`.
  std::vector<Journal::Entry> Events(std::string_view type) const;
  /// One text field of each of those: `Texts("audio", "path")`.
  std::vector<std::string> Texts(std::string_view type, std::string_view field) const;
  std::vector<std::string> Faults() const { return Texts("fault", "message"); }
  /// How often a clip with that in its path has begun, since launch or the last `TakeEvents`.
  int Heard(std::string_view clip) const { return CountClips("audio", clip); }
  /// How often one has ended.
  int Ended(std::string_view clip) const { return CountClips("audio_end", clip); }
  /// The clips but music that began to loop and have not ended since.
  std::vector<std::string> LoopsSounding() const;
  std::vector<Journal::Entry> TakeEvents() { return std::exchange(events_, {}); }

 protected:
  virtual void AfterTick() {}
  Engine& engine() { return *engine_; }

 private:
  int CountClips(std::string_view type, std::string_view clip) const;

  TemporaryFolder scratch_;
  std::vector<Journal::Entry> events_;
  std::optional<Engine> engine_;
};

}  // namespace orlo
