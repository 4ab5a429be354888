/*
 * Wins level nine in each way to play and then inspects the finished station, and separately
 * repeats the draw of buildings for several round counts. After a win the buildings, barrels and
 * sound counts are compared with each other, so the level must still be open when they are read.
 * The draw needs no play: it is called directly after the round count has been set on the running
 * level.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "station.h"

namespace orlo {
namespace {

// A set drops repeats, so its size matches the number of buildings only if no kind occurs twice.
std::set<BUILDING_TYPE> KindsOnStation() {
  std::set<BUILDING_TYPE> kinds;
  for (const Ref<Level_09_Building>& building : Station::Collect().list_CollectBuildngs) {
    kinds.insert(building->ItemType());
  }
  return kinds;
}

TEST(Level09, IsWonInEveryShapeAndLanguage) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        Station game({.size = way.size, .seed = seed, .dataFolder = data});
        ASSERT_TRUE(PlaysToAWin(game));
        // One round for each of the three buildings and one for the barrels.
        EXPECT_EQ(Station::Round(), 4);
        EXPECT_EQ(ConfigMain::GetInt("Level_09", 0), 1);

        // Three buildings of three kinds, each of which sent its three goods into its barrel.
        const std::set<BUILDING_TYPE> kinds = KindsOnStation();
        EXPECT_EQ(kinds.size(), 3u);
        std::set<BUILDING_TYPE> barrels;
        for (const Ref<Level_09_CollectBurrel>& barrel : Station::Collect().list_Burrels) {
          barrels.insert(barrel->selfType);
          EXPECT_EQ(barrel->script_CollectBurrelSlotController->collectItem, 3);
        }
        EXPECT_EQ(barrels, kinds) << "only the barrels of the station's kinds are in play";
        // Three buildings with three goods each: 3 * 3 = 9 bubbles.
        EXPECT_EQ(game.Heard("Level_09_Bubble_Generation"), 9);
        // Place 0 is taken only when it is the last one left.
        EXPECT_EQ(Station::Level().list_BuilpingPosition.size(), 2u);
        EXPECT_EQ(Station::Level().list_BuilpingPosition.front()->name, "Place_0");

        // Comparing two truths also catches a voice heard where there should be none.
        EXPECT_EQ(game.Heard("Voice/") > 0, way.isVoiceOn && way.language != "ja");
        // The last barrel boils on for 3 s after its good has sunk, into the celebration.
        game.Wait(3.1f);
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      });
}

TEST(Level09, TheDrawGivesDistinctKindsOneFewerThanTheRounds) {
  Station game;
  game.Wait(0.5f);
  // Each pair holds the rounds and the buildings expected: 4 rounds give 3, 6 give 5, and 9 still
  // give 5, because the number is capped.
  for (const auto& [rounds, buildings] :
       std::initializer_list<std::pair<int, std::size_t>>{{2, 1}, {4, 3}, {6, 5}, {9, 5}}) {
    Station::Level().ROUND_PLAY_COUNT = rounds;
    // The draw is random, so it is repeated to give a double kind the chance to show.
    for (int draw = 0; draw < 20; ++draw) {
      std::set<BUILDING_TYPE> kinds;
      for (const auto& record : Level_09_LevelConfigurator::GetLoadingBuilding()) {
        EXPECT_LT(record.bType, BUILDING_TYPE::COUNT);
        EXPECT_EQ(record.bColor, BUILDING_COLOR::green);
        EXPECT_EQ(record.atlasName, "");
        kinds.insert(record.bType);
      }
      // The list must be replaced by each draw; if draws were added up, the second one with 4
      // rounds would leave 6 entries instead of 3.
      EXPECT_EQ(Level_09_LevelConfigurator::list_LevelStation.size(), buildings) << rounds;
      EXPECT_EQ(kinds.size(), buildings) << rounds;
    }
  }
  EXPECT_EQ(Level_09_LevelConfigurator::GetColorString(BUILDING_COLOR::green), "Green");
  EXPECT_EQ(Level_09_LevelConfigurator::GetColorString(BUILDING_COLOR::COUNT), "");
}

}  // namespace
}  // namespace orlo
