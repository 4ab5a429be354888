#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "levels/common/games_config.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

/// Wins level 1 again and again, as fast as it can store a star, and sends a receipt for each.
[[noreturn]] void WinForever(const std::filesystem::path& data, int receipts) {
  Stage stage({.dataFolder = data});
  while (true) {
    GamesConfig::AddGameStar(GAME_LIST::Level_01);
    const int stars = GamesConfig::GetGameStar(GAME_LIST::Level_01);
    if (write(receipts, &stars, sizeof stars) < 0) _exit(1);
  }
}

TEST(SavedProgress, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewStars) {
  const TemporaryFolder folder;
  Generator moments(5);
  int finished = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int receipts[2];
    ASSERT_EQ(pipe(receipts), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WinForever(folder.path(), receipts[1]);
    close(receipts[1]);

    const auto readReceipt = [&] { return read(receipts[0], &finished, sizeof finished) > 0; };
    ASSERT_TRUE(readReceipt());
    std::this_thread::sleep_for(std::chrono::microseconds(moments.Int(0, 2000)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (readReceipt()) continue;
    close(receipts[0]);

    Stage restarted({.dataFolder = folder.path()});
    const int stars = GamesConfig::GetGameStar(GAME_LIST::Level_01);
    ASSERT_GE(stars, finished) << "after kill " << kill;
    ASSERT_LE(stars, finished + 1) << "after kill " << kill;
    EXPECT_THAT(restarted.Faults(), testing::IsEmpty());
  }
}

/// Settings files that a crash, a bad disk or an older game could leave.
const char* const kSpoiledSettings[] = {
    R"({"Level_01": 3, "currentLanguage": "r)",
    "\x89PNG\r\n\x1a\n\x00\x00garbage\xff\xfe",
    R"({"Level_01": "three", "currentLanguage": 7, "isPlayVoice": "yes", "PlayLastLevel": [1],
        "Level_02_Collect_ShipColorType": {"a": 1}, "UsesUntilPrompt": null})",
    R"({"Level_01": -1, "Level_02": 2000000000, "Level_03": -2147483648, "currentLanguage": "xx",
        "Level_04_Collect_Planet": 99, "PlayLastLevel": 77, "Level_02_Collect_ShipColorType": -5,
        "Level_02_Collect_ShipType_0": 1000, "Level_01_DifficultyBase": 1e30,
        "EventsUntilPrompt": -7, "isPlayMusic": 3})",
};

class SpoiledSettings : public testing::TestWithParam<std::string> {};

TEST_P(SpoiledSettings, NeitherCrashNorStallAScene) {
  for (const char* spoiled : kSpoiledSettings) {
    SCOPED_TRACE(spoiled);
    const TemporaryFolder folder;
    folder.Write("settings.json", spoiled);
    folder.Write("settings.spare.json", spoiled);
    Driver game(GetParam(), {.dataFolder = folder.path()});
    if (GetParam().starts_with("Level_")) {
      EXPECT_TRUE(PlaysToAWin(game));
    } else {
      EXPECT_TRUE(game.WaitUntil([] { return !Player::Touchables().empty(); }, 20))
          << "nothing to touch in " << Scenes::ActiveName();
      EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
    }
  }
}

/// The shell's scenes, then every level's.
std::vector<std::string> AllScenes() {
  std::vector<std::string> scenes{"Loading", "MainMenu", "LevelSelect"};
  std::ranges::copy(Driver::Levels(), std::back_inserter(scenes));
  return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpoiledSettings, testing::ValuesIn(AllScenes()));

}  // namespace
}  // namespace orlo
