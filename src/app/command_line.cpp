/*
 * Turns the arguments of the game or the driver into one `CommandLine`. CLI11 writes the values it
 * parses into the fields of the result, which keep their defaults otherwise. A refused size is
 * thrown as one of CLI11's own errors, so it ends in the same handler as the rest.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/platform/folders.h"

namespace orlo {
namespace {

constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  char rest = 0;
  // Exactly 2 means that both numbers were read and nothing follows: `1280x720p` also fills `rest`
  // and gives 3. The clamp changes a side outside 1 to 8192, so `0x720` is refused too.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, 1, kLargestSide)) {
    throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
  }
  return size;
}

}  // namespace

CommandLine CommandLine::Parse(Program program, int argc, char** argv) {
  const bool isGame = program == Program::Game;
  CommandLine line{.contentFolder = ProgramFolder() / "content"};

  CLI::App app(isGame ? "Orlo: a voiced space game for children aged 3 to 7."
                      : "Plays Orlo without a window, by commands from standard input.");
  app.add_option("--scene", line.scene, "The scene to start in (Loading)")->type_name("NAME");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { line.size = ParseSize(text); },
         "The size of the window (1280x720)")
      ->type_name("WxH");
  app.add_option("--seed", line.seed, "The same seed and touches give the same game")
      ->type_name("N");
  app.add_option("--data-dir", line.dataFolder, "Where settings and progress are kept")
      ->type_name("DIR");
  app.add_option("--content-dir", line.contentFolder, "The baked content")->type_name("DIR");
  app.add_option("--record", line.recordFile, "Write the mixed sound as a WAV file")
      ->type_name("FILE");
  if (isGame) app.add_flag("--fullscreen", line.isFullScreen, "Fill the screen");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help arrives here as an exception too; `exit` prints the text and gives the status, 0 for
    // help.
    std::exit(app.exit(error));
  }
  return line;
}

}  // namespace orlo
