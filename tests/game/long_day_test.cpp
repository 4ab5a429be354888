#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "levels/common/games_config.h"
#include "media/pictures/sprite_textures_controller.h"
#include "players/player.h"
#include "shell/level_select/game_button.h"
#include "shell/popups/popup_controller.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

/// What the game holds when it stands in the level select.
struct Holdings {
  std::size_t nodes = 0;
  /// Those that outlive the atlas cache.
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
  // The atlas cache is emptied by every loading screen, and then holds the figure that this one
  // chose at random; what counts is what outlives it.
  int cached = 0;
  for (const TexturesContainer& entry : SpriteTexturesController::TexturesContainer()) {
    cached += entry.texture != nullptr;
  }
  return {.nodes = World::Nodes(Inactive::Include).size() - stars,
          .textures = Texture::Count() - cached,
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

/// Taps a level's back button until the level select shows; a level still fading in ignores it.
bool TapBackToTheLevelSelect(Driver& game) {
  for (int tap = 0; tap < 10 && Scenes::ActiveName() != "LevelSelect"; ++tap) {
    for (const WatchRecord& record : Player::Touchables()) {
      if (record->SelfObj->name != "ButtonBack") continue;
      if (const auto at = Player::PointOn(*record->SelfObj)) game.Tap(Stage::ToView({*at, 0}));
      break;
    }
    game.WaitUntil([] { return Scenes::ActiveName() == "LevelSelect"; }, 2);
  }
  return Scenes::ActiveName() == "LevelSelect";
}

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

/// The stars that the level select shows under a level's picture, and whether it has the medal.
std::pair<std::size_t, bool> StarsShown(GAME_LIST level) {
  for (LevelSelect_GameButton* button : World::FindAll<LevelSelect_GameButton>()) {
    if (button->SelfGameType() != level) continue;
    return {button->node().GetAllBelow<LevelSelect_AchivStar>().size(),
            button->medalSprite->node().IsActiveInHierarchy()};
  }
  return {0, false};
}

/// The whole road, round after round from a first launch: the menu, every level by its player,
/// the epilogue and level 1 again, whose back button leads to the level select, where the game's
/// holdings are measured and the next round begins; then a restart finds every star. A long run:
///
///     ORLO_LONG_DAY_ROUNDS=50 build/test-game --gtest_filter='LongDay.*'
TEST(LongDay, RoundAfterRoundTheGameHoldsNoMoreThanAtFirstAndARestartFindsEveryStar) {
  const char* asked = std::getenv("ORLO_LONG_DAY_ROUNDS");
  const int rounds = asked ? std::max(3, std::atoi(asked)) : 3;
  const TemporaryFolder data;  // nothing saved yet: a first launch
  std::optional<Driver> game;
  game.emplace("Loading", Stage::Options{.dataFolder = data.path()});
  ASSERT_TRUE(ArrivesIn(*game, "MainMenu"));
  TapFirst(*game, "MainMenu_Buttons");  // Play, which leads a new player into level 1.

  // A won last level leads through the epilogue into the first again.
  const bool isGameRound = Driver::Levels().back() == "Level_10";
  std::vector<Holdings> measured;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) TapTheFirstLevel(*game);
    for (const std::string& level : Driver::Levels()) {
      // A won level whose next one the build lacks leads to the level select.
      ASSERT_TRUE(level == Driver::Levels().front() || game->WaitUntil(
                                                           [&] {
                                                             return Scenes::ActiveName() == level ||
                                                                    Scenes::ActiveName() ==
                                                                        "LevelSelect";
                                                           },
                                                           30));
      if (level != Driver::Levels().front() && Scenes::ActiveName() == "LevelSelect") {
        game->Wait(3);
        TapLevel(*game, LevelNamed(level));
      }
      ASSERT_TRUE(ArrivesIn(*game, level));
      ASSERT_TRUE(Player::Solve(*game, 600)) << level;
    }
    ASSERT_TRUE(ArrivesIn(*game, isGameRound ? Driver::Levels().front() : "LevelSelect"));
    ASSERT_TRUE(TapBackToTheLevelSelect(*game));
    game->Wait(10);  // for the stars' sounds to end
    // What the test itself has heard of the game so far is let go of, after a look for faults.
    EXPECT_EQ(game->UnexpectedFaults(), std::vector<std::string>());
    game->TakeEvents();
    measured.push_back(Measure());
    const int played = round + 1;
    if (played == 1 || played == 10 || played == 25 || played == 50 || played == rounds) {
      const Holdings& now = measured.back();
      std::printf(
          "round %d: %zu nodes, %d textures beside the atlas cache, %zu audio sources, %ld KiB "
          "resident\n",
          played, now.nodes, now.textures, now.audioSources, now.residentKiB);
    }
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

  // A restart, through the menu's Play, which now leads to the level select.
  game.reset();
  game.emplace("Loading", Stage::Options{.dataFolder = data.path()});
  ASSERT_TRUE(ArrivesIn(*game, "MainMenu"));
  TapFirst(*game, "MainMenu_Buttons");
  ASSERT_TRUE(ArrivesIn(*game, "LevelSelect"));
  game->Wait(1);
  for (const std::string& level : Driver::Levels()) {
    SCOPED_TRACE(level);
    EXPECT_EQ(GamesConfig::GetGameStar(LevelNamed(level)), rounds);
    EXPECT_EQ(StarsShown(LevelNamed(level)),
              std::pair(std::min<std::size_t>(rounds, 5), rounds > 5));
  }
  EXPECT_EQ(game->UnexpectedFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
