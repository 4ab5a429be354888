// The game in a real window on a virtual X display, played with a mouse through xdotool.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folders.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace orlo {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The window is one view unit a pixel, so the play button of the menu, at (0, -70), is here.
constexpr int kWidth = 1024, kHeight = 768;
constexpr int kPlayX = kWidth / 2, kPlayY = kHeight / 2 + 70;

bool HasProgram(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// What a command prints, without its last line break.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

/// A program run in the background, with its output in a file; it is stopped with the object.
class Process {
 public:
  Process(std::vector<std::string> arguments, std::vector<std::string> environment,
          const fs::path& output) {
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    for (char** each = environ; *each; ++each) environment.emplace_back(*each);
    std::vector<char*> envp;
    for (std::string& each : environment) envp.push_back(each.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (IsRunning()) Stop(5s);
  }

  bool IsRunning() {
    if (pid_ == 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
  }
  /// Asks it to end, and answers its exit code, or -1 if it had to be killed.
  int Stop(std::chrono::milliseconds patience) {
    if (IsRunning()) kill(pid_, SIGTERM);
    for (auto waited = 0ms; IsRunning() && waited < patience; waited += 50ms) {
      std::this_thread::sleep_for(50ms);
    }
    if (IsRunning()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      status_ = -1;
      return -1;
    }
    return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
  }

 private:
  pid_t pid_ = 0;
  std::optional<int> status_;
};

/// Tries `condition` every tenth of a second until it holds or the time is up.
bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

TEST(Window, TheMenusPlayButtonLeadsIntoLevel1WithAMouseInARealWindow) {
  if (!HasProgram("Xvfb") || !HasProgram("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool";
  TemporaryFolder scratch;

  // Xvfb picks a free display and writes its number into the file. It must not reset when its last
  // client leaves: xdotool comes and goes while the game starts, and a server that resets then
  // refuses the game, which finds no display.
  const fs::path displayFile = scratch.path() / "display";
  const std::string startX =
      "exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>" +
      displayFile.string();
  Process server({"sh", "-c", startX}, {}, scratch.path() / "xvfb.log");
  std::string display;
  Within(10s, [&] {
    display = Read(displayFile);
    return (!display.empty() && display.back() == '\n') || !server.IsRunning();
  });
  if (display.empty() || !server.IsRunning()) {
    GTEST_SKIP() << "no X server could be started: " << Read(scratch.path() / "xvfb.log");
  }
  display = ":" + display.substr(0, display.size() - 1);
  const std::string x = "DISPLAY=" + display + " ";

  const fs::path data = scratch.path() / "data";
  fs::create_directory(data);
  Process game({(ProgramFolder() / "orlo").string(), "--data-dir", data.string(), "--size",
                std::to_string(kWidth) + "x" + std::to_string(kHeight)},
               {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
               scratch.path() / "game.log");
  const auto log = [&] { return Read(scratch.path() / "game.log"); };

  std::string window;
  ASSERT_TRUE(Within(60s, [&] {
    window = Output(x + "xdotool search --onlyvisible --name Orlo 2>/dev/null | head -n 1");
    return !window.empty() || !game.IsRunning();
  }));
  ASSERT_TRUE(game.IsRunning()) << log();
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(Output(x + "xdotool getwindowgeometry --shell " + window + " | grep -E 'WIDTH|HEIGHT'"),
            "WIDTH=1024\nHEIGHT=768");

  // The introduction passes by itself; then the play button leads into level 1, which stores
  // that it was played last. Until the menu is up, a click there meets nothing.
  const std::string click = x + "xdotool mousemove --window " + window + " " +
                            std::to_string(kPlayX) + " " + std::to_string(kPlayY) + " click 1";
  EXPECT_TRUE(Within(90s, [&] {
    if (!game.IsRunning()) return true;
    if (Read(data / "settings.json").find("\"PlayLastLevel\": 0") != std::string::npos) return true;
    std::system(click.c_str());
    std::this_thread::sleep_for(900ms);
    return false;
  }));
  ASSERT_TRUE(game.IsRunning()) << log();
  EXPECT_NE(Read(data / "settings.json").find("\"PlayLastLevel\": 0"), std::string::npos);

  // The back key of the level leads on through the loading screen, and the game keeps running.
  std::system((x + "xdotool key --window " + window + " Escape").c_str());
  std::this_thread::sleep_for(3s);
  ASSERT_TRUE(game.IsRunning()) << log();

  EXPECT_EQ(game.Stop(20s), 0) << log();
  EXPECT_EQ(log().find("orlo: error"), std::string::npos) << log();
}

}  // namespace
}  // namespace orlo
