#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace orlo {

/// One run of the game, from launch to exit. Only one exists at a time; when it ends, every node
/// is destroyed and every `RunLong` value reset.
class Engine {
 public:
  struct Options {
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;
    /// In pixels.
    glm::ivec2 windowSize{1280, 720};
    std::uint64_t seed = 1;
    Clock::Date launchDate;
    /// A WAV file to write the mixed sound to, if any.
    std::filesystem::path recordFile;
  };

  explicit Engine(const Options& options);
  ~Engine();
  Engine(const Engine&) = delete;

  /// Loads and starts a scene without a tick. False, with an error logged, if it cannot be read.
  bool OpenFirstScene(std::string_view name);
  /// Advances everything by `Clock::kTick`.
  void Tick();
  /// Losing the focus also cancels every touch.
  void SetFocus(bool hasFocus);

  /// Where the player's files are kept.
  static const std::filesystem::path& DataFolder();
  /// Asks the game's loop to end after this tick.
  static void Quit();
  static bool IsQuitting();

 private:
  bool hasFocus_ = true;
};

}  // namespace orlo
