/*
 * Plays the real level 4 through a Cabin, taking each toy's place from the scene and then waiting
 * on game time. Layout and rope limits are checked as geometry. The touch tests read the planet's
 * body type and count sounds. Those counts run on until TakeEvents, so a test that wants one toy's
 * or one moment's sounds empties the events first, before the touch it measures.
 */
#include <set>

#include <gmock/gmock.h>

#include "cabin.h"
#include "engine/physics/rigid_body.h"
#include "levels/level04/planet_rope.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

// The toys beside the hero are touched on what they show: the balloon on its ball, not on the
// string that hangs down to his head, and the ball bobs clear of the monitor above it. At rest no
// two things to touch overlap, on either screen.
TEST(Level04Scenery, TheToysAtRestLeaveEachOtherAndTheHeroTheirOwnPlaceToTouch) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Cabin game({.size = size});
    std::set<std::string> overlaps;
    // Forty looks 0.1 s apart cover 4 s of idle movement, since toys that bob may meet at one
    // moment and not at another. The set keeps an overlap seen in many looks as one entry.
    for (int look = 0; look < 40; ++look) {
      for (const std::string& overlap : OverlappingHitAreas()) overlaps.insert(overlap);
      game.Wait(0.1f);
    }
    EXPECT_THAT(overlaps, testing::IsEmpty());
    // The least size grows with the screen's height: 96 at 768 high, 96 * 1080 / 768 = 135 at 1080
    // high.
    EXPECT_THAT(SmallHitAreas(96.0f * size.y / 768), testing::IsEmpty());
  }
}

TEST(Level04Scenery, TheRopeKeepsThePlanetBetweenItsShortestAndLongestStretch) {
  Cabin game;
  const auto& rope = game.Get<Level_04_PlanetRope>("Level/RopePlanet");
  const Vec2 top = game["Level/Rope"].Position();
  // Lengths are held between 120 and 380. The pairs 119 to 120 and 379 to 379 sit right beside the
  // limits, where a wrong comparison would show.
  const struct {
    float asked, given;
  } cases[] = {{20, 120}, {119, 120}, {200, 200}, {379, 379}, {500, 380}};
  for (const auto& each : cases) {
    // Each direction has length 1 (0.36 + 0.64 = 1 for the slanted one), so `asked` is the true
    // distance from the rope's top and the dot product below must come to 1.
    for (const Vec2& direction : {Vec2(0, -1), Vec2(0.6f, -0.8f), Vec2(-1, 0)}) {
      const Vec3 got = rope.GetPos({top + direction * each.asked, 3});
      EXPECT_NEAR(glm::distance(Vec2(got), top), each.given, 0.01f) << each.asked;
      EXPECT_NEAR(glm::dot(glm::normalize(Vec2(got) - top), direction), 1, 1e-4f);
      EXPECT_EQ(got.z, 3);
    }
  }
}

TEST(Level04Scenery, EveryPullStretchesTheRopeOnceAndEveryLettingGoSounds) {
  Cabin game;
  Node& planet = game["Level/RopePlanet"];
  const auto& body = *planet.Get<RigidBody>();
  for (int pull = 1; pull <= 2; ++pull) {
    const Vec2 grip = Player::PointOn(planet).value();
    game.Down(grip);
    EXPECT_EQ(body.Type(), BodyType::Static);
    // The ten moves add up to (-120, -150), a pull of about 192 units, in small steps as a finger
    // makes them. The stretch must sound once for the whole pull, not once a step.
    for (int step = 1; step <= 10; ++step) game.Move(grip + Vec2(-12, -15) * float(step));
    game.Wait(0.5f);
    game.Up();
    game.Tick();
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    // The events are not emptied between pulls, so the second pass expects 2 of each.
    EXPECT_EQ(game.Heard("StretchRubber"), pull);
    EXPECT_EQ(game.Heard("ReleaseRubber"), pull);
    game.Wait(3);
  }
  // A drag that ends without a release lets the planet go all the same: a cancelled touch, or a
  // swap of blocks, which drops every drag without a word.
  for (const bool isBySwap : {false, true}) {
    SCOPED_TRACE(isBySwap ? "blocks are swapped" : "the touch is cancelled");
    game.Wait(3);
    const Vec2 grip = Player::PointOn(planet).value();
    game.Down(grip);
    game.Move(grip + Vec2(0, -60));
    ASSERT_EQ(body.Type(), BodyType::Static);
    isBySwap ? GamesMainTouchableController::SceneTouches().ClearMoovingList() : game.Cancel();
    game.Tick();
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    game.Up();
  }
}

TEST(Level04Scenery, TheToysSoundAndEveryLoopTheyStartStops) {
  Cabin game;
  const struct {
    const char* toy;
    std::vector<std::string> sounds;
  } cases[] = {{"Monitor", {"Common_DisplayInterference"}},
               {"Robot", {"Robot_WakeUp", "RobotStart", "RobotEnd"}},
               {"Balloon", {"Balloon_Destroy"}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.toy);
    // Emptied for each toy, so a sound left from the toy before cannot satisfy this one.
    game.TakeEvents();
    game.Tap(Player::PointOn(game[std::string("Level/") + each.toy]).value());
    game.Wait(6);
    for (const std::string& sound : each.sounds) EXPECT_GE(game.Heard(sound), 1) << sound;
    EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
  }
  game.TakeEvents();
  for (int tap = 0; tap < 8; ++tap) {
    game.Tap(Player::PointOn(game["Level/Bear"]).value());
    game.Wait(2.5f);
  }
  // Which of the three sounds a tap brings is left open, so their sum is compared with the eight
  // taps.
  EXPECT_GE(game.Heard("ChairSpring") + game.Heard("Bear_Hello") + game.Heard("ChairFall"), 8);
}

TEST(Level04Scenery, TheTrailerOpensOnThePictureAndClosesOnThePlanet) {
  Cabin game;
  // The puzzle has its blocks before the trailer moves, which gives a moment to see it closed and
  // to empty the events ahead of the opening.
  ASSERT_TRUE(game.WaitUntil([] { return !Cabin::Puzzle().Blocks().empty(); }, 20));
  EXPECT_FALSE(Cabin::Trailer().Current(0)) << "it stands closed";
  game.TakeEvents();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Common_Show") > 0; }, 3));
  const Playback* opening = Cabin::Trailer().Current(0);
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->Name(), "Open");
  EXPECT_NEAR(opening->time, 0.5f, 0.05f) << "its sound comes half a second into the opening";
  game.WaitForPlay();
  game.Solve();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Common_Hide") > 0; }, 30));
  EXPECT_EQ(Cabin::Trailer().Current(0)->Name(), "Close");
}

}  // namespace
}  // namespace orlo
