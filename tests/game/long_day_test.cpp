#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "levels/common/games_config.h"
#include "players/player.h"
#include "shell/level_select/game_button.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

/// What the game holds when it stands in the level select.
struct Holdings {
  std::size_t nodes = 0;
  int textures = 0;
  std::size_t audioSources = 0;
  long residentKiB = 0;
};

Holdings Measure() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  // Each win adds a star under its level's picture, up to five.
  const std::size_t stars = World::FindAll<LevelSelect_AchivStar>(Inactive::Include).size();
  return {.nodes = World::Nodes(Inactive::Include).size() - stars,
          .textures = Texture::Count(),
          .audioSources = World::FindAll<AudioSource>(Inactive::Include).size(),
          .residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024)};
}

/// Taps the first thing of that class that listens, once the scene shows it.
void TapFirst(Driver& game, std::string_view className) {
  for (int look = 0; look < 600; ++look) {
    for (const WatchRecord& record : Player::Touchables()) {
      if (record->SelfComponent && record->SelfComponent->type().name == className) {
        if (const auto at = Player::PointOn(*record->SelfObj)) {
          game.Tap(Stage::ToView({*at, 0}));
          return;
        }
      }
    }
    game.Tick();
  }
  FAIL() << "no " << className << " in " << Scenes::ActiveName();
}

/// Scrolls the level select until that level's button is in view, and taps it: back first, then
/// on.
void TapLevel(Driver& game, GAME_LIST level) {
  for (int swipe = 0; swipe < 30; ++swipe) {
    for (LevelSelect_GameButton* button : Player::Touchables<LevelSelect_GameButton>()) {
      if (button->SelfGameType() != level) continue;
      if (const auto at = Player::PointOn(button->node())) {
        game.Tap(Stage::ToView({*at, 0}));
        return;
      }
    }
    if (swipe < 15) {
      game.Drag({-300, 0}, {300, 0});
    } else {
      game.Drag({300, 0}, {-300, 0});
    }
    game.Wait(1);
  }
  std::string seen;
  for (const WatchRecord& record : Player::Touchables()) {
    seen += " " + std::string(record->SelfComponent->type().name);
  }
  FAIL() << "level " << static_cast<int>(level) << " cannot be reached in the level select;" << seen
         << " popup " << *PopUp_Controller::isPopUpOpen;
}

void TapTheFirstLevel(Driver& game) { TapLevel(game, GAME_LIST::Level_01); }

/// The level of a scene's name.
GAME_LIST LevelNamed(std::string_view scene) {
  for (int number = 0; IsLevel(GAME_LIST{number}); ++number) {
    if (GamesConfig::GetStringByGameList(GAME_LIST{number}) == scene) return GAME_LIST{number};
  }
  return GAME_LIST::SelectGame;
}

bool ArrivesIn(Driver& game, std::string_view scene) {
  return game.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 30);
}

/// Rounds of the whole flow: menu, level select, every level in turn, and back. A long run:
///
///     ORLO_LONG_DAY_ROUNDS=50 build/test-game --gtest_filter='LongDay.*'
TEST(LongDay, RoundAfterRoundTheGameHoldsNoMoreThanAtFirst) {
  const char* asked = std::getenv("ORLO_LONG_DAY_ROUNDS");
  const int rounds = asked ? std::max(3, std::atoi(asked)) : 3;
  Driver game("Loading");
  ASSERT_TRUE(ArrivesIn(game, "MainMenu"));
  TapFirst(game, "MainMenu_Buttons");  // Play, which leads a new player into level 1.

  // A won last level leads through the epilogue into the first again.
  const bool isGameRound = Driver::Levels().back() == "Level_10";
  std::vector<Holdings> measured;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    if (round > 0 && !isGameRound) TapTheFirstLevel(game);
    for (const std::string& level : Driver::Levels()) {
      // A won level whose next one the build lacks leads to the level select.
      ASSERT_TRUE(level == Driver::Levels().front() || game.WaitUntil(
                                                           [&] {
                                                             return Scenes::ActiveName() == level ||
                                                                    Scenes::ActiveName() ==
                                                                        "LevelSelect";
                                                           },
                                                           30));
      if (level != Driver::Levels().front() && Scenes::ActiveName() == "LevelSelect") {
        game.Wait(3);
        TapLevel(game, LevelNamed(level));
      }
      ASSERT_TRUE(ArrivesIn(game, level));
      ASSERT_TRUE(Player::Solve(game, 600)) << level;
    }
    ASSERT_TRUE(ArrivesIn(game, isGameRound ? Driver::Levels().front() : "LevelSelect"));
    game.Wait(10);  // for the celebration's sounds to end
    // What the test itself has heard of the game so far is let go of, after a look for faults.
    EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
    game.TakeEvents();
    measured.push_back(Measure());
    if (std::getenv("ORLO_LONG_DAY_TRACE")) std::printf("%ld\n", measured.back().residentKiB);
  }
  // The first round fills the caches of clips and pictures that every later one uses.
  for (std::size_t round = 2; round < measured.size(); ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(measured[round].nodes, measured[1].nodes);
    EXPECT_EQ(measured[round].textures, measured[1].textures);
    EXPECT_EQ(measured[round].audioSources, measured[1].audioSources);
#ifndef __SANITIZE_ADDRESS__  // whose quarantine holds freed memory back on purpose
    EXPECT_LT(measured[round].residentKiB - measured[1].residentKiB, 16 * 1024);
#endif
  }
  const Holdings& last = measured.back();
  std::printf(
      "after %d rounds: %zu nodes, %d textures, %zu audio sources, %ld KiB resident "
      "(after the second: %zu, %d, %zu, %ld KiB)\n",
      rounds, last.nodes, last.textures, last.audioSources, last.residentKiB, measured[1].nodes,
      measured[1].textures, measured[1].audioSources, measured[1].residentKiB);
}

}  // namespace
}  // namespace orlo
