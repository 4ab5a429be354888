#include <algorithm>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "levels/common/games_config.h"
#include "levels/level02/level_configurator.h"
#include "levels/level03/ship.h"
#include "players/plays_to_a_win.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

using Configurator = Level_02_LevelConfigurator;

/// The rocket that level 2 builds is the ship that level 3 steers, straight after the win and
/// after a restart. Each visit builds another rocket, so level 3 cannot be right by chance for
/// long.
TEST(RocketHandover, TheRocketBuiltInLevelTwoIsTheShipOfLevelThreeAlsoAfterARestart) {
  const std::vector<std::string> levels = Driver::Levels();
  if (std::ranges::count(levels, "Level_02") == 0 || std::ranges::count(levels, "Level_03") == 0) {
    GTEST_SKIP() << "levels 2 and 3 are not both in this build";
  }
  const TemporaryFolder home;
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Level_02_LevelConfiguratorStruct cabin;
    const auto expectThatRocket = [&] {
      const Level_03_Ship* ship = World::Find<Level_03_Ship>();
      ASSERT_TRUE(ship);
      EXPECT_EQ(ship->shipType, cabin.ship);
      EXPECT_EQ(ship->skeletonAnimation->skin, Configurator::GetColorString(cabin.color));
      EXPECT_EQ(GamesConfig::GetCollectShipColor(), cabin.color);
    };
    {
      Driver game("Level_02", {.seed = seed, .dataFolder = home.path()});
      ASSERT_TRUE(PlaysToAWin(game));
      cabin = Configurator::GetLoadingShip().back();
      Scenes::Load("Level_03");
      game.Wait(0.1f);
      expectThatRocket();
      EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
    }
    const Driver restarted("Level_03", {.seed = seed, .dataFolder = home.path()});
    expectThatRocket();
  }
}

}  // namespace
}  // namespace orlo
