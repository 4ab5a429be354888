/*
 * Follows the game from scene to scene: out of a won level, through the loading screen, into what
 * comes next, and from the level select into level 5. Each wait starts after the one before has
 * succeeded, so the order of the scenes is checked too.
 */
#include "engine/scene/scenes.h"
#include "hall.h"
#include "players/plays_to_a_win.h"
#include "shell/level_select/game_button.h"
#include "shell/loading/loading_general.h"

namespace orlo {
namespace {

// Gives false if the scene has not become active within 120 s.
bool Reaches(Driver& game, std::string_view scene) {
  return game.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 120);
}

TEST(Level05Flow, AWonLevelFourLeadsThroughTheLoadingScreenIntoLevelFive) {
  Driver game("Level_04");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  ASSERT_TRUE(Reaches(game, "Level_05"));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level05Flow, AWonLevelFiveLeadsOnAsTheLastLevelOfTheBuildDoes) {
  Driver game("Level_05");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  // The expected scene depends on whether the build holds a Level_06.
  const std::string after = Scenes::Exists("Level_06") ? "Level_06" : "LevelSelect";
  ASSERT_TRUE(Reaches(game, after));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level05Flow, TheLevelSelectsFifthButtonOpensIt) {
  TemporaryFolder data;
  // Written before the Driver is made, because the game is started on this folder.
  data.Write("settings.json", R"({"PlayLastLevel": 4})");
  Driver game("LevelSelect", {.dataFolder = data.path()});
  game.Wait(3);
  for (LevelSelect_GameButton* button : World::FindAll<LevelSelect_GameButton>()) {
    // If no button stands for level 5, nothing is tapped and the wait for the scene below fails.
    if (button->SelfGameType() != GAME_LIST::Level_05) continue;
    const std::optional<Vec2> at = Player::PointOn(button->node());
    ASSERT_TRUE(at);
    game.Tap(Stage::ToView({*at, 0}));
  }
  ASSERT_TRUE(Reaches(game, "Level_05"));
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
