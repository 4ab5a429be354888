/*
 * Plays level 5 in a simulated hall and checks the stored robots, the sounds, the mistakes and how
 * each round ends. A play has two rounds, each an assembly followed by a drive. Two settings link
 * one play to the next: a play stores its robots there, and the configurator leaves those out of
 * its next draw. Sound counts start afresh at TakeEvents, so tests call it just before the step
 * they measure.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "hall.h"
#include "levels/common/games_config.h"
#include "levels/level05/level_configurator.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

// Gives the robot types of rounds 0 and 1 as numbers. A setting not yet written reads as 0, which
// is no robot, since real types run from 1 to 6.
std::vector<int> StoredRobots() {
  return {ConfigMain::GetInt("Level_05_Collect_Robot_Round0", 0),
          ConfigMain::GetInt("Level_05_Collect_Robot_Round1", 0)};
}

TEST(Level05, IsWonInEveryShapeAndLanguageAndEndsItsDrivesBothWays) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        Hall game({.size = way.size, .seed = seed, .dataFolder = data});
        ASSERT_TRUE(PlaysToAWin(game));
        // Rounds count from 0, so 2 means that both are over.
        EXPECT_EQ(Hall::Round(), 2);
        EXPECT_EQ(ConfigMain::GetInt("Level_05", 0), 1);

        const std::vector<int> built = StoredRobots();
        EXPECT_NE(built[0], built[1]);
        for (const int type : built) EXPECT_TRUE(type >= 1 && type <= 6) << type;
        // The first drive ends with an empty battery, the second by a door.
        EXPECT_EQ(game.Heard("Level_05_BatteryDischarge"), 3);
        EXPECT_GE(game.Heard("Common_DoorLED_Show"), 1);
        EXPECT_EQ(game.Heard("Level_05_Respawn"), 2);
        // Comparing two truth values checks both directions: a voice must be heard when expected,
        // and none when voice is off or the language is Japanese.
        EXPECT_EQ(game.Heard("Voice/") > 0, way.isVoiceOn && way.language != "ja");
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      });
}

TEST(Level05, ANextPlayOffersTwoOtherRobots) {
  TemporaryFolder data;
  std::set<int> seen;
  for (std::uint64_t play = 1; play <= 2; ++play) {
    Hall game({.seed = play, .dataFolder = data.path()});
    // Read before playing, because the play overwrites both settings. The first play finds 0 and
    // 0, which match no robot; the second finds the first play's pair, as both share the data
    // folder.
    const std::vector<int> before = StoredRobots();
    ASSERT_TRUE(PlaysToAWin(game));
    const std::vector<int> after = StoredRobots();
    for (const int type : after) {
      EXPECT_EQ(std::ranges::count(before, type), 0) << "robot " << type << " again";
      seen.insert(type);
    }
  }
  EXPECT_EQ(seen.size(), 4u) << "two plays in turn build four robots";
}

TEST(Level05, TheConfiguratorLeavesOutTheLastPlaysRobots) {
  using enum ROBOT_TYPE;
  const struct {
    int stored0, stored1;
    // The robots that must not be offered. A type stored twice rules out one robot, as with 6 and
    // 6, and numbers outside 1 to 6, such as 9 and -1, rule out none.
    std::set<ROBOT_TYPE> never;
  } cases[] = {{0, 0, {}}, {2, 5, {robot_2, robot_5}}, {6, 6, {robot_6}}, {9, -1, {}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.stored0 << ", " << each.stored1);
    Driver game("");
    ConfigMain::SetInt("Level_05_Collect_Robot_Round0", each.stored0);
    ConfigMain::SetInt("Level_05_Collect_Robot_Round1", each.stored1);
    std::set<ROBOT_TYPE> offered;
    // Robots are drawn at random, so one pair proves little. Sixty pairs give each allowed robot
    // ample chance to turn up, which the size check after the loop relies on.
    for (int draw = 0; draw < 60; ++draw) {
      const std::vector<ROBOT_TYPE> robots = Level_05_LevelConfigurator::GetCollectRobots();
      ASSERT_EQ(robots.size(), 2u);
      // Strictly ascending order also means that the two robots differ.
      EXPECT_LT(robots[0], robots[1]);
      offered.insert(robots.begin(), robots.end());
      EXPECT_EQ(*Level_05_LevelConfigurator::list_CollectRobot, robots);
    }
    // With 2 and 5 stored, 6 - 2 = 4 robots must have turned up. Together with the next check,
    // this means that each allowed robot was offered and no other.
    EXPECT_EQ(offered.size(), 6 - each.never.size());
    for (const ROBOT_TYPE type : each.never) EXPECT_EQ(offered.count(type), 0u);
  }
}

/// The first seed from `seed` on whose first robot has wheels.
std::uint64_t SeedOfAWheeledRobot(std::uint64_t seed) {
  // Each seed gets a hall of its own, which is gone before the next is tried. The caller starts
  // another hall with the returned seed and meets the same robot. There is no upper limit: only a
  // wheeled robot ends the search.
  for (;; ++seed) {
    Hall game({.seed = seed});
    game.WaitUntil([] { return static_cast<bool>(Hall::Level().objectToCollect); }, 40);
    if (dynamic_cast<Level_05_Robot&>(*Hall::Level().objectToCollect)
            .script_RobotAnimation->IsWhell())
      return seed;
  }
}

TEST(Level05, AWrongDropIsAMistakeAndEachPartSoundsByItsKind) {
  Hall game({.seed = SeedOfAWheeledRobot(1)});
  ASSERT_TRUE(game.WaitUntil([] { return !PartsOnStrip().empty(); }, 40));
  Puzzle_Object& robot = *Hall::Level().objectToCollect;
  // A part dropped on the place of a part of another name.
  Node& part = *PartsOnStrip().front();
  const Vec3 rest = part.Position();
  for (const ObjectPartContainer& slot : robot.List_ObjectsParts()) {
    // A place for a part of the same name could accept this one, and then no mistake would be
    // counted.
    if (slot.SelfObj->name == part.name) continue;
    game.Carry(part, robot.SlotPoint(slot));
    break;
  }
  EXPECT_EQ(part.Position(), rest);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_EQ(game.Heard("PuzzleLevel_False"), 1);

  int wheels = 0;
  for (const ObjectPartContainer& slot : robot.List_ObjectsParts()) {
    wheels += slot.SelfObj->name.find("Whell") != std::string::npos;
  }
  const int parts = static_cast<int>(robot.List_ObjectsParts().size());
  // Without a wheel, the split between the two sounds below would go untested.
  ASSERT_GT(wheels, 0);
  game.Assemble();
  EXPECT_EQ(game.Heard("PuzzleLevel_WheelSet"), wheels);
  // Every part makes just one of the two sounds: of 6 parts with 2 wheels, 2 would sound as wheels
  // and 4 as mechanisms.
  EXPECT_EQ(game.Heard("PuzzleLevel_MechanismSet"), parts - wheels);
  EXPECT_EQ(game.Heard("WellDone"), 1);
  // The robot's type is stored when its assembly ends, before the drive.
  game.WaitForDrive();
  EXPECT_EQ(StoredRobots()[0], static_cast<int>(Hall::Robot()->selfRobotType));
  // The round has counted one mistake, but the stored total still reads 0 at this point.
  EXPECT_EQ(ConfigMain::GetInt("Level_05_MistakeTotalCount", 0), 0);
}

TEST(Level05, AfterTheFirstDriveTheNextRobotComesAtOnceAndTheLastWaitsForTheTablet) {
  Hall game;
  game.BuildAndDrive();
  // Drops the praise heard at the end of the assembly, which would otherwise spoil the check for
  // none after the drive.
  game.TakeEvents();
  while (Hall::Battery().GetSegmentCount() > 0) game.Repair();
  ASSERT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 60));
  EXPECT_EQ(game.Heard("WellDone"), 0) << "the first drive ends without praise";
  ASSERT_TRUE(game.WaitUntil([] { return !PartsOnStrip().empty(); }, 5));
  EXPECT_TRUE(AudioController::Instance().IsVoicePlayNow(VOICE_TYPE::ALL));

  game.BuildAndDrive();
  // A single repair, so that this drive ends at a door and not with an empty battery.
  game.Repair();
  // Out by the nearer door.
  Level_05_Door* door = Hall::Doors().list_Doors.front().get();
  // Compares distances along x only. With the robot at 100 and doors at -900 and 700, the
  // distances are 1000 and 600, so the last door replaces the first.
  if (std::abs(Hall::Doors().list_Doors.back()->node().Position().x -
               Hall::Robot()->node().Position().x) <
      std::abs(door->node().Position().x - Hall::Robot()->node().Position().x)) {
    door = Hall::Doors().list_Doors.back().get();
  }
  Level_05_DoorLED& light = *door->script_DoorLED;
  ASSERT_TRUE(game.DriveUntil(Hall::Toward(door->node().Position().x),
                              [&] { return light.IsRobotTrigered(); }));
  game.Wait(0.5f);
  // Clears the log again so that the one show sound counted below comes from the tap on the light.
  game.TakeEvents();
  game.Tap(Stage::ToView(light.node().Position()));
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("Common_Show"), 1) << "the door opens";
  ASSERT_TRUE(game.WaitUntil(
      [] { return Hall::Robot() == nullptr && !Hall::Level().objectToCollect; }, 30));
  // Robot and puzzle are gone here, yet the win is still to come; the praise is heard only by the
  // time the level counts as won.
  EXPECT_FALSE(Hall::Level().IsWon());
  EXPECT_EQ(game.Heard("WellDone"), 0) << "the praise waits for the tablet to go";
  ASSERT_TRUE(game.WaitUntil([] { return Hall::Level().IsWon(); }, 20));
  EXPECT_EQ(game.Heard("WellDone"), 1);
}

}  // namespace
}  // namespace orlo
