/*
 * Follows the scene changes around level 7: out of a won level 6, out of a won level 7, and from
 * the level select. Each test starts in one scene, plays or taps, and then waits for the next
 * scenes by name in the order they must come.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "players/plays_to_a_win.h"
#include "shell/level_select/game_button.h"
#include "sums.h"

namespace orlo {
namespace {

// Sees only the scene that is active at the moment, so passing scenes such as Loading must be
// waited for before the one that follows.
bool Reaches(Driver& game, std::string_view scene) {
  return game.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 120);
}

TEST(Level07Flow, AWonLevelSixLeadsThroughTheLoadingScreenIntoLevelSeven) {
  if (std::ranges::count(Driver::Levels(), "Level_06") == 0) {
    GTEST_SKIP() << "level 6 is not in this build";
  }
  Driver game("Level_06");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  ASSERT_TRUE(Reaches(game, "Level_07"));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level07Flow, AWonLevelSevenLeadsOnAsTheLastLevelOfTheBuildDoes) {
  Driver game("Level_07");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  // The target depends on the build: without a level 8, the win leads back to the level select.
  const std::string after =
      std::ranges::count(Driver::Levels(), "Level_08") ? "Level_08" : "LevelSelect";
  ASSERT_TRUE(Reaches(game, after));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level07Flow, TheLevelSelectsSeventhButtonOpensIt) {
  TemporaryFolder data;
  // Written before the Driver is made, so the setting is there when the game starts.
  data.Write("settings.json", R"({"PlayLastLevel": 6})");
  Driver game("LevelSelect", {.dataFolder = data.path()});
  game.Wait(3);
  for (LevelSelect_GameButton* button : World::FindAll<LevelSelect_GameButton>()) {
    if (button->SelfGameType() != GAME_LIST::Level_07) continue;
    const std::optional<Vec2> at = Player::PointOn(button->node());
    ASSERT_TRUE(at);
    game.Tap(Stage::ToView({*at, 0}));
  }
  ASSERT_TRUE(Reaches(game, "Level_07"));
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
