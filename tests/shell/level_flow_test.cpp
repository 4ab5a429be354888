#include <algorithm>

#include "engine/scene/scenes.h"
#include "players/plays_to_a_win.h"
#include "shell_game.h"

namespace orlo {
namespace {

/// The level of a scene of the build.
GAME_LIST LevelNamed(std::string_view scene) {
  int number = 0;
  while (GamesConfig::GetStringByGameList(GAME_LIST{number}) != scene) ++number;
  return GAME_LIST{number};
}

bool Reaches(Driver& game, std::string_view scene) {
  return game.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 120);
}

/// Each level of the build, as the level select and the loading screen lead into it and out.
class LevelFlow : public ShellGame, public testing::WithParamInterface<std::string> {
 protected:
  GAME_LIST Level() const { return LevelNamed(GetParam()); }
  /// Where a won level leads: the next, through the epilogue to the first after the last, and the
  /// level select when the build lacks the one it would lead to.
  std::string After() const {
    const GAME_LIST next{static_cast<int>(Level()) + 1};
    const std::string scene =
        GamesConfig::GetStringByGameList(IsLevel(next) ? next : GAME_LIST::Level_01);
    return std::ranges::count(Driver::Levels(), scene) ? scene : "LevelSelect";
  }
};

TEST_P(LevelFlow, TheLevelSelectsButtonOpensIt) {
  Start("LevelSelect", R"({"PlayLastLevel": )" + std::to_string(static_cast<int>(Level())) + "}");
  game->Wait(3);
  Tap(LevelButton(Level()).node());
  ASSERT_TRUE(Reaches(*game, "Loading"));
  ASSERT_TRUE(Reaches(*game, GetParam()));
  game->Wait(1);
  EXPECT_EQ(game->Heard("Sounds/Music/" + GetParam()), 1) << "its own music";
  EXPECT_THAT(game->Faults(), IsEmpty());
}

TEST_P(LevelFlow, AWinLeadsThroughTheLoadingScreenOn) {
  Start(GetParam());
  ASSERT_TRUE(PlaysToAWin(*game));
  ASSERT_TRUE(Reaches(*game, "Loading"));
  ASSERT_TRUE(Reaches(*game, After()));
  EXPECT_THAT(game->UnexpectedFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Built, LevelFlow, testing::ValuesIn(Driver::Levels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace orlo
