/*
 * Checks the ship of level 3: which design and colour it wears, how it follows a finger, and what
 * happens to a piece dropped on it. The design comes from the stored settings, or by chance if
 * there are none, so those tests set up the storage or the seed before the level opens. The other
 * tests steer with simulated touches and read the flight speed, the flame and the marks on the
 * shield.
 */
#include <set>

#include "flight.h"
#include "levels/common/games_config.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

TEST(Level03Ship, WearsTheStoredDesignAndColour) {
  // The lower segments are of another design than the top one, which alone counts.
  const struct {
    SHIP_TYPE top, lower;
    SEGMENT_COLOR color;
    Color paint;
  } kCases[] = {
      {SHIP_TYPE::ship_01, SHIP_TYPE::ship_02, SEGMENT_COLOR::green, {0.25f, 0.81f, 0.5f}},
      {SHIP_TYPE::ship_02, SHIP_TYPE::ship_03, SEGMENT_COLOR::yellow, {1, 0.8f, 0.18f}},
      {SHIP_TYPE::ship_03, SHIP_TYPE::ship_01, SEGMENT_COLOR::blue, {0.25f, 0.61f, 1}}};
  for (const auto& [top, lower, color, paint] : kCases) {
    const TemporaryFolder data;
    {
      // Lives only in this block, so it is gone before the flight starts and the settings reach
      // the level through the shared folder alone.
      Driver earlier("", {.dataFolder = data.path()});
      GamesConfig::SetCollectColorType(color);
      for (int segment : {0, 1, 2}) GamesConfig::SetCollectShipType(lower, segment);
      GamesConfig::SetCollectShipType(top, 3);
    }
    Flight game({.size = {1024, 768}, .dataFolder = data.path()});
    EXPECT_EQ(game.Ship().shipType, top);

    // Clears the pieces away, as one in front of the ship would spoil the picture.
    game.LonePiece();
    game.Wait(2);  // For the shield's light to fade.
    const Image shot = game.Shot();
    int painted = 0;
    // Samples 120 by 40 points, 4800 in all, around the start of the ship. More than 80 of them
    // must come within 0.05 of the expected paint.
    for (int x = -140; x < 100; x += 2) {
      for (int y = 0; y < 80; y += 2) {
        const Color off = Stage::ColorAt(shot, Vec2(game.Ship().StartPos()) + Vec2(x, y)) - paint;
        painted += glm::length(Vec3(off.r, off.g, off.b)) < 0.05f;
      }
    }
    EXPECT_GT(painted, 80);
  }
}

TEST(Level03Ship, IsAnyOfThemWhenNothingIsStored) {
  std::set<SHIP_TYPE> designs;
  // The choice depends on the seed, and twelve seeds must be enough to bring up all three designs.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const Driver game("Level_03", {.seed = seed});
    designs.insert(Level_03_General::Instance().Script_Ship().shipType);
  }
  EXPECT_EQ(designs.size(), 3u);
}

TEST(Level03Ship, SteersUpAndDownAndAPullSpeedsUpTheFlight) {
  Flight game;
  game.LonePiece();
  const Vec2 home = game.Ship().StartPos();
  const auto& flame = *game.Ship().script_ShipFire;
  game.Down(home);

  const struct {
    Vec2 pull;
    float y, factor, flameSpeed;
  } kSteps[] = {
      {{-100, 40}, -60, 1, 1.75f}, {{250, 400}, 85, 3.83f, 3.16f}, {{700, -280}, -220, 5, 3.5f}};
  for (const auto& [pull, y, factor, flameSpeed] : kSteps) {
    game.Move(home + pull);
    game.Tick();
    // Only the height follows the finger; x stays at home even when the pull is 700 to the side.
    EXPECT_LT(glm::distance(Vec2(game.Ship().node().Position()), Vec2(home.x, y)), 0.1f);
    EXPECT_NEAR(game.Parallax().Paralax_speed_k(), factor, 0.01f);
    EXPECT_NEAR(flame.particleSystemFire->speedFactor, flameSpeed, 0.01f);
    // The turn is signed, so an angle of 350 counts as -10 and, multiplied by a downward pull,
    // comes out positive.
    EXPECT_GT(ShortestTurn(0, flame.soploGO->Angle()) * pull.y, -0.0f) << "the flame trails";
    game.Wait(1);
  }

  // A cancelled touch has to end the pull as a lifted finger does, with the speed back at 1 in
  // about a second.
  game.Cancel();
  game.Wait(1.1f);
  EXPECT_EQ(game.Parallax().Paralax_speed_k(), 1);
}

TEST(Level03Ship, APieceDroppedOnItBurstsOnTheShield) {
  Flight game;
  Level_03_GarbageItem& piece = game.LonePiece();
  game.Drag(piece.Center(), Vec2(game.Ship().StartPos()) + Vec2(-60, 20));
  game.Wait(0.1f);

  const auto& marks = game.Ship().node().GetBelow<RippleRenderer>()->marks;
  // The shield keeps several marks at once, and the strongest is taken as the one just made.
  const auto freshest = std::ranges::max(marks, {}, &RippleRenderer::Mark::strength);
  EXPECT_NEAR(freshest.point.x, -52, 3);
  for (const char* clip : {"Level_03_Shield", "MeteorDestroy", "Ship_Drag"}) {
    EXPECT_EQ(game.Heard(clip), 1) << clip;
  }
  // A piece lost on the shield is no wrong answer, so the round stays without a mistake.
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  EXPECT_TRUE(game.WaitUntil([&] { return !piece.node().IsActiveSelf(); }, 2));
}

}  // namespace
}  // namespace orlo
