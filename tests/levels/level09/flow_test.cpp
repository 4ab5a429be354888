/*
 * Plays whole levels through the real scenes and checks which scene opens next. A won level must
 * pass through Loading before its successor, and a tap on the level select must open level nine.
 * The waits look only at the name of the active scene, so they are made in the order in which the
 * scenes should appear.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "players/plays_to_a_win.h"
#include "shell/level_select/game_button.h"
#include "station.h"

namespace orlo {
namespace {

bool Reaches(Driver& game, std::string_view scene) {
  return game.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 120);
}

TEST(Level09Flow, AWonLevelEightLeadsThroughTheLoadingScreenIntoLevelNine) {
  if (std::ranges::count(Driver::Levels(), "Level_08") == 0) {
    GTEST_SKIP() << "level 8 is not in the build";
  }
  Driver game("Level_08");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  ASSERT_TRUE(Reaches(game, "Level_09"));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level09Flow, AWonLevelNineLeadsOnAsTheLastLevelOfTheBuildDoes) {
  Driver game("Level_09");
  ASSERT_TRUE(PlaysToAWin(game));
  ASSERT_TRUE(Reaches(game, "Loading"));
  // The successor depends on the build: without Level_10 the win leads back to the level select.
  const std::string after = Scenes::Exists("Level_10") ? "Level_10" : "LevelSelect";
  ASSERT_TRUE(Reaches(game, after));
  EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
}

TEST(Level09Flow, TheLevelSelectsNinthButtonOpensIt) {
  TemporaryFolder data;
  data.Write("settings.json", R"({"PlayLastLevel": 8})");
  Driver game("LevelSelect", {.dataFolder = data.path()});
  game.Wait(3);
  for (LevelSelect_GameButton* button : World::FindAll<LevelSelect_GameButton>()) {
    // The button is picked by the level it opens, not by its place in the list. If none matches,
    // nothing is tapped and the wait below fails.
    if (button->SelfGameType() != GAME_LIST::Level_09) continue;
    const std::optional<Vec2> at = Player::PointOn(button->node());
    ASSERT_TRUE(at);
    game.Tap(Stage::ToView({*at, 0}));
  }
  ASSERT_TRUE(Reaches(game, "Level_09"));
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
