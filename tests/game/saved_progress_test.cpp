/*
 * Checks that saved progress survives a process killed while saving, and that spoiled settings
 * files neither crash nor stall a scene. For the kills, a forked child saves without pause and
 * reports each finished save through a pipe; the parent kills it, opens the same folder anew and
 * compares what it reads with the values computed for that number of saves. For the spoiled files,
 * a scene is started on prepared settings and played or waited for. Each test keeps its data in a
 * temporary folder.
 */
#include <chrono>
#include <csignal>
#include <set>
#include <string>
#include <thread>

#include <fmt/core.h>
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

/// Progress that the game saves again and again: what its `step`th save (from 0) stores, what a
/// restart reads back through the game's own getters, and what that must be after so many saves.
struct Save {
  const char* name;
  // Plain function pointers, so an entry carries no state: whatever a save stores must follow from
  // the step alone, or `after` could not foretell it in the parent process.
  void (*store)(int step);
  std::vector<int> (*read)();
  std::vector<int> (*after)(int steps);
};

/// A level-5 play stores its two robots, and a level-6 play its three constellations, a round a
/// key. Here the `step`th save stores the round `step % Rounds`, each time another value.
template <class E>
E ValueOfStep(int step) {
  // Runs through 1 to COUNT - 1 and starts again, leaving out 0: with a COUNT of 4, steps 0 to 3
  // give 1, 2, 3, 1.
  return E(1 + step % (static_cast<int>(E::COUNT) - 1));
}

// What the round keys hold after that many saves. Only the last `Rounds` steps matter, since older
// ones are overwritten: after 4 saves in 3 rounds, steps 1, 2 and 3 fill places 1, 2 and 0. Rounds
// not yet reached stay `none`.
template <class E, int Rounds>
std::vector<int> RoundsAfter(int steps) {
  std::vector<int> rounds(Rounds, static_cast<int>(E::none));
  for (int step = std::max(0, steps - Rounds); step < steps; ++step) {
    rounds[step % Rounds] = static_cast<int>(ValueOfStep<E>(step));
  }
  return rounds;
}

// Brings the enums of both levels to one type, so that a single Save can describe either.
template <class E>
std::vector<int> AsInts(const std::vector<E>& values) {
  std::vector<int> ints;
  for (const E value : values) ints.push_back(static_cast<int>(value));
  return ints;
}

constexpr int kRobotRounds = 2;
constexpr int kConstellationRounds = 3;

// The names become parts of test names, so each must be unique and hold only letters, digits and
// underscores. The star entry adds to a count instead of setting a value, which is why it expects
// the number of steps itself.
const Save kSaves[] = {
    {"Level_01", [](int) { GamesConfig::AddGameStar(GAME_LIST::Level_01); },
     [] { return std::vector{GamesConfig::GetGameStar(GAME_LIST::Level_01)}; },
     [](int steps) { return std::vector{steps}; }},
    {"Level_05_Collect_Robot_Round",
     [](int step) {
       GamesConfig::SetCollectRobot(ValueOfStep<ROBOT_TYPE>(step), step % kRobotRounds);
     },
     [] { return AsInts(GamesConfig::GetCollectRobot(kRobotRounds)); },
     &RoundsAfter<ROBOT_TYPE, kRobotRounds>},
    {"Level_06_Collect_Constellations_Round",
     [](int step) {
       GamesConfig::SetCollectConstellations(ValueOfStep<CONSTELLATION_TYPE>(step),
                                             step % kConstellationRounds);
     },
     [] { return AsInts(GamesConfig::GetCollectConstellations(kConstellationRounds)); },
     &RoundsAfter<CONSTELLATION_TYPE, kConstellationRounds>},
};

/// Saves on from that step, as fast as it can, and sends the count of saves finished after each.
[[noreturn]] void SaveForever(const Save& save, int firstStep, const std::filesystem::path& data,
                              int receipts) {
  // Built in the child, after the fork, so the parent shares none of it.
  Stage stage({.dataFolder = data});
  for (int step = firstStep;; ++step) {
    save.store(step);
    // Sent only once the store has returned, so a receipt never runs ahead of the saves.
    const int finished = step + 1;
    // An int is far below the size up to which a pipe writes in one piece, so a kill leaves no
    // half receipt. `_exit` skips the exit handlers and buffers copied from the parent.
    if (write(receipts, &finished, sizeof finished) < 0) _exit(1);
  }
}

class SavedProgress : public testing::TestWithParam<Save> {};

TEST_P(SavedProgress, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewValues) {
  const Save& save = GetParam();
  const TemporaryFolder folder;
  Generator moments(5);
  // The saves that the restarts found made.
  int made = 0;
  // The folder outlives the loop, so every kill strikes a save made on top of what the earlier
  // ones left.
  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE(testing::Message() << "kill " << kill);
    int receipts[2];
    ASSERT_EQ(pipe(receipts), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never comes back from this call, so it cannot run on into the parent's checks. It
    // goes on from the step after the last save found made.
    if (child == 0) SaveForever(save, made, folder.path(), receipts[1]);
    // With this end still open in the parent, the pipe would never report its end, and the loop
    // that drains it would wait forever.
    close(receipts[1]);

    int finished = made;
    // False at the end of the pipe as well as on an error; `finished` then keeps the last count
    // received.
    const auto readReceipt = [&] { return read(receipts[0], &finished, sizeof finished) > 0; };
    // Waits until one save is through, so the child's start does not use up the delay below and
    // the kill falls among the saves.
    ASSERT_TRUE(readReceipt());
    std::this_thread::sleep_for(std::chrono::microseconds(moments.Int(0, 2000)));
    ::kill(child, SIGKILL);
    // Once this returns the child is gone, so nothing writes to the folder while it is read.
    // Receipts still in the pipe outlast the child and are drained next.
    waitpid(child, nullptr, 0);
    while (readReceipt()) continue;
    close(receipts[0]);

    Stage restarted({.dataFolder = folder.path()});
    const std::vector<int> read = save.read();
    // The kill may fall between a store and its receipt. With 7 receipts, the eighth save may be
    // complete, half done or not begun, so the values after 7 or after 8 are right, and a mixture
    // is not.
    ASSERT_THAT(read, testing::AnyOf(save.after(finished), save.after(finished + 1)))
        << finished << " saves finished";
    // If the values are those after 8 saves though 7 were reported, the next child starts with
    // step 8; otherwise it does step 7 again.
    made = read == save.after(finished) ? finished : finished + 1;
    EXPECT_THAT(restarted.Faults(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedProgress, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<Save>& info) {
                           return std::string(info.param.name);
                         });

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

// The parameter is a scene, and each scene meets all of the files in turn.
class SpoiledSettings : public testing::TestWithParam<std::string> {};

TEST_P(SpoiledSettings, NeitherCrashNorStallAScene) {
  for (const char* spoiled : kSpoiledSettings) {
    SCOPED_TRACE(spoiled);
    const TemporaryFolder folder;
    folder.Write("settings.json", spoiled);
    // The spare is spoiled in the same way, so no good copy is left to fall back on.
    folder.Write("settings.spare.json", spoiled);
    Driver game(GetParam(), {.dataFolder = folder.path()});
    // A level can be held to a win. The shell's scenes have none, so there it is enough that
    // something can be touched within 20 seconds.
    if (GetParam().starts_with("Level_")) {
      EXPECT_TRUE(PlaysToAWin(game));
    } else {
      EXPECT_TRUE(game.WaitUntil([] { return !Player::Touchables().empty(); }, 20))
          << "nothing to touch in " << Scenes::ActiveName();
      EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
    }
  }
}

/// Settings in which the keys of what levels 5 and 6 played are spoiled, each row in one way.
std::string RoundsHolding(const char* robot0, const char* robot1, const char* constellation0,
                          const char* constellation1, const char* constellation2) {
  // The arguments go in as raw JSON, so a string must bring its own quotes: `true` becomes a
  // boolean and `"robot_3"`, quotes included, a string. Doubled braces stand for single ones.
  return fmt::format(
      R"({{"Level_05_Collect_Robot_Round0": {}, "Level_05_Collect_Robot_Round1": {},
          "Level_06_Collect_Constellations_Round0": {}, "Level_06_Collect_Constellations_Round1": {},
          "Level_06_Collect_Constellations_Round2": {}}})",
      robot0, robot1, constellation0, constellation1, constellation2);
}

const struct {
  const char* kind;
  std::string settings;
} kSpoiledRounds[] = {
    {"wrong types", RoundsHolding(R"("robot_3")", "true", R"("Aries")", "2.5", "null")},
    {"out of range", RoundsHolding("-1", "7", "14", "2147483647", "-2147483648")},
    {"too large for a number", RoundsHolding("1e30", "5000000000", "-1e300", "1e30", "9e18")},
    {"the same in every round", RoundsHolding("3", "3", "2", "2", "2")},
    {"outside the level's own", RoundsHolding("0", "0", "1", "4", "13")},
    {"garbage", RoundsHolding(R"("\u0000\u00ff}{")", R"("Level_05")", R"("[1, 2]")", R"("\n\t")",
                              R"("12abc")")},
    {"lists and objects", RoundsHolding("[1, 2]", "{}", "[]", R"({"a": 1})", "[[3]]")},
    {"garbage bytes", RoundsHolding("\"\xff\xfe\"", "0x3", "--1", "2", "3")},
    {"empty", RoundsHolding(R"("")", R"("")", R"("")", R"("")", R"("")")},
    {"an empty file", ""},
};

class SpoiledRounds : public testing::TestWithParam<std::string> {};

TEST_P(SpoiledRounds, NeitherCrashNorStallTheLevelWhichThenStoresWhatItPlayed) {
  for (const auto& [kind, settings] : kSpoiledRounds) {
    SCOPED_TRACE(kind);
    const TemporaryFolder folder;
    folder.Write("settings.json", settings);
    folder.Write("settings.spare.json", settings);
    Driver game(GetParam(), {.dataFolder = folder.path()});
    ASSERT_TRUE(PlaysToAWin(game));
    const std::vector<int> played =
        GetParam() == "Level_05"
            ? AsInts(GamesConfig::GetCollectRobot(kRobotRounds))
            : AsInts(GamesConfig::GetCollectConstellations(kConstellationRounds));
    // Anything above 0 counts as played, so a round left at 0 or below fails.
    EXPECT_THAT(played, testing::Each(testing::Gt(0)));
    // A set drops repeats: if the spoiled 3 and 3 were still there, it would hold one value
    // against two played.
    EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), played.size()) << "played twice";
  }
}

// Only these two levels store the round keys that the rows spoil.
INSTANTIATE_TEST_SUITE_P(Levels, SpoiledRounds, testing::Values("Level_05", "Level_06"));

/// The shell's scenes, then every level's.
std::vector<std::string> AllScenes() {
  std::vector<std::string> scenes{"Loading", "MainMenu", "LevelSelect"};
  std::ranges::copy(Driver::Levels(), std::back_inserter(scenes));
  return scenes;
}

// No names are given here, so gtest numbers the scenes in the order of the list, from 0 for
// "Loading".
INSTANTIATE_TEST_SUITE_P(Scenes, SpoiledSettings, testing::ValuesIn(AllScenes()));

}  // namespace
}  // namespace orlo
