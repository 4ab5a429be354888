#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace orlo {

/// The options that the game and the headless driver share.
struct CommandLine {
  enum class Program { Game, Driver };

  /// Exits the process after `--help` or a wrong option.
  static CommandLine Parse(Program program, int argc, char** argv);

  std::string scene = "Loading";
  glm::ivec2 size{1280, 720};
  std::optional<std::uint64_t> seed;
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  std::filesystem::path recordFile;
  bool isFullScreen = false;
};

}  // namespace orlo
