/*
 * Plays level 8 from start to win and checks what a whole game leaves behind: the saved result,
 * the rooms used up and the sounds counted. Other tests run several seeds to show that the order
 * of rooms, and the choice among three, really varies. For the latter the real scene file is
 * edited as text and opened under a new name.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/platform/folders.h"
#include "levels/common/games_config.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "rooms.h"

namespace orlo {
namespace {

TEST(Level08, IsWonThroughBothRoomsInEveryShapeAndLanguage) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        Rooms game({.size = way.size, .seed = seed, .dataFolder = data});
        ASSERT_TRUE(PlaysToAWin(game));
        EXPECT_EQ(ConfigMain::GetInt("Level_08", 0), 1);
        // The list holds the rooms still to come, so it empties when the second room is drawn, not
        // when that room is won.
        EXPECT_TRUE(Rooms::Level().list_Rooms.empty());
        // Two tasks a room, each stepping the exit light; two rides out on the scooter.
        EXPECT_EQ(game.Heard("Common_DoorLED_Show"), 4);
        EXPECT_EQ(game.Heard("Level_08_Scooter"), 2);
        EXPECT_EQ(game.Heard("Level_08_TriangleShow"), 10);
        // Comparing two booleans fails the test both ways: for a silent game that should speak and
        // for a voice where none is due.
        EXPECT_EQ(game.Heard("Voice/") > 0, way.isVoiceOn && way.language != "ja");
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      });
}

TEST(Level08, PlaysBothRoomsInEitherOrder) {
  std::set<std::string> firstRooms;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Rooms game({.seed = seed});
    game.Wait(1);
    firstRooms.insert(Rooms::Level().currentRoom->node().name);
    ASSERT_EQ(Rooms::Level().list_Rooms.size(), 1u);
    EXPECT_NE(Rooms::Level().list_Rooms.front().get(), Rooms::Level().currentRoom.get());
    EXPECT_FALSE(Rooms::Level().list_Rooms.front()->node().IsActiveSelf());
  }
  // A set over eight seeds holds both names only if each room came first at least once.
  EXPECT_EQ(firstRooms, (std::set<std::string>{"Garden", "Pond"}));
}

/// The real scene with a third room, a bare copy of the pond.
std::string WithThreeRooms() {
  std::ifstream file(ProgramFolder() / "content" / "Scenes" / "Level_08.json");
  std::string scene((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string rooms = R"("list_Rooms": ["Pond", "Garden"])";
  // The text must match the scene file to the letter: otherwise find gives npos and replace throws
  // std::out_of_range.
  scene.replace(scene.find(rooms), rooms.size(), R"("list_Rooms": ["Pond", "Garden", "Attic"])");
  // Searching backwards from the garden's comment finds the last brace before it, so the attic
  // goes in ahead of that object as a complete entry with its own trailing comma.
  const std::size_t garden = scene.rfind('{', scene.find("// The garden"));
  scene.insert(garden, R"({
    "name": "Attic", "template": "Level_08_Room",
    "Level_08_Room_Frog": {
      "script_TriangleController": "Arrows", "script_DoorLeft": "DoorLeft",
      "script_DoorRight": "DoorRight", "roomLeftSideGO": "LeftSide",
      "roomRightSideGO": "RightSide", "script_FrogController": "Frogs"
    },
    "children": [
      {"name": "Places", "children": [
        {"position": [0, -196, 20]}, {"position": [170, -196, 20]}, {"position": [340, -196, 20]}
      ]},
      {"name": "Frogs", "Level_08_FrogController": {
        "list_FrogsPrefab": ["Level_08_Frog"], "list_PositionsGO": "../Places/*"
      }}
    ]
  },
)");
  return scene;
}

TEST(Level08, OfThreeRoomsPlaysTwoChosenAtRandom) {
  std::set<std::string> played;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // A plain Driver has no fault check of its own in Rooms' manner, so the loop checks Faults
    // itself. The static helpers of Rooms still work, as they read the level's singleton.
    Driver game("Level_08", {.seed = seed});
    game.AddResource("Scenes/Level_08_Three.json", WithThreeRooms());
    ASSERT_TRUE(game.Open("Level_08_Three"));
    game.Wait(1);
    std::set<std::string> rooms;
    // Runs before each turn, so a room is noted while it is current; the null check covers moments
    // without one.
    const auto look = [&] {
      if (Rooms::Level().currentRoom) rooms.insert(Rooms::Level().currentRoom->node().name);
      return Rooms::Level().IsWon();
    };
    for (int turn = 0; turn < 600 && !look(); ++turn) Player::Solve(game, 0.5f);
    ASSERT_TRUE(Rooms::Level().IsWon());
    EXPECT_EQ(rooms.size(), 2u);
    EXPECT_EQ(game.Faults(), std::vector<std::string>());
    played.insert(rooms.begin(), rooms.end());
  }
  // Two rooms a game can add up to three names only if the choice differs between seeds.
  EXPECT_EQ(played, (std::set<std::string>{"Attic", "Garden", "Pond"}));
}

}  // namespace
}  // namespace orlo
