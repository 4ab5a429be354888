/*
 * Watches the hall's moving scenery from frame to frame: the stars, the drifting garbage, the
 * ceiling arm, the display and the parts bench. The drift tests keep earlier positions and take a
 * jump to the right as a wrap or a new entry, since everything there otherwise moves left. The
 * others trigger or await a movement and check where it comes to rest. Times given in ticks count
 * 60 to the second.
 */
#include <cmath>
#include <map>

#include "engine/base/clock.h"
#include "hall.h"
#include "levels/level05/decoration.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {
namespace {

TEST(Level05Scenery, StarPanelsScrollAFixedStepAFrameAndWrapOneAtATime) {
  Hall game;
  auto& stars = game.Get<Level_05_StarsMove>("Level/Stars");
  // Fast enough for many wraps: panels stand 800 apart, so at 40 a frame one wraps about every 20
  // frames, some 30 times in the 600.
  stars.speed = 40;
  const float left = stars.borderRect.x;
  for (int frame = 0; frame < 600; ++frame) {
    std::vector<float> before;
    for (const auto& panel : stars.list_Stars) before.push_back(panel->node().Position().x);
    game.Tick();
    int wrapped = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      SpriteRenderControllier& panel = *stars.list_Stars[i];
      const float x = panel.node().Position().x;
      if (x > before[i]) {
        ++wrapped;
        // Tests the right edge as it would be after this step. With the border at -1000 and a
        // panel 800 wide, only a panel that stood below -1360 may wrap.
        EXPECT_LT(before[i] - 40 + std::abs(panel.Size().x) / 2, left) << "only once it is past";
        // The sign is left open, so a panel may be mirrored but not resized.
        EXPECT_FLOAT_EQ(std::abs(panel.Scale().x), 1);
        EXPECT_FLOAT_EQ(std::abs(panel.Scale().y), 1);
      } else {
        EXPECT_FLOAT_EQ(x, before[i] - 40);
      }
    }
    EXPECT_LE(wrapped, 1);
  }
  // Side by side still: each panel's right edge meets the next one's left.
  std::vector<float> xs;
  for (const auto& panel : stars.list_Stars) xs.push_back(panel->node().Position().x);
  std::ranges::sort(xs);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 800, 0.01f);
}

TEST(Level05Scenery, GarbageEntersAtTheRightEveryFewSecondsAndGoesBackToItsPool) {
  Hall game;
  auto& drift = game.Get<Level_05_AsteroidMove>("Level/Garbage");
  // Keyed by the piece itself: one that returns from the pool is the same object, so it shows as a
  // jump to the right and not as a new key.
  std::map<const Level_05_Asteroid*, float> lastX;
  int entries = 0;
  for (int tick = 0; tick < 60 * 90; ++tick) {
    game.Tick();
    for (Level_05_Asteroid* piece : drift.node().GetAllBelow<Level_05_Asteroid>()) {
      const Vec3 at = piece->node().Position();
      const auto last = lastX.find(piece);
      if (last == lastX.end() || at.x > last->second) {
        ++entries;
        EXPECT_TRUE(at.y >= -75 && at.y <= 274) << at.y;
        EXPECT_GE(at.x, 1900);
      }
      lastX[piece] = at.x;
    }
  }
  // 90 s at one piece every 4 to 7 s; fewer pieces were made, since they come back.
  EXPECT_GE(entries, 90 / 7);
  // Whole-number division makes the limits 12 and 23 entries.
  EXPECT_LE(entries, 90 / 4 + 1);
  // More entries than distinct pieces means that some piece entered more than once.
  EXPECT_LT(lastX.size(), static_cast<std::size_t>(entries));
  std::size_t free = 0;
  for (const auto& list : drift.List_ObjectArray()) free += list.size();
  EXPECT_GT(free, 0u) << "pieces past the left go back to the pool";
}

TEST(Level05Scenery, TheCeilingArmHidesAndShowsOnceATapAndTheDisplayCrackles) {
  Hall game;
  game.Wait(1);
  auto& hand = game.Get<Level_05_DecorationHand>("Level/WallHand");
  hand.PlayTapAnimation();
  EXPECT_EQ(hand.skeletonAnimation->Current(0)->Name(), "Robot_Hide");
  game.Wait(0.5f);
  hand.PlayTapAnimation();
  EXPECT_EQ(hand.skeletonAnimation->Current(0)->Name(), "Robot_Hide") << "a second tap waits";
  game.Wait(3);
  // Fetched only now, because the current playback changes when hiding gives way to showing.
  const Playback& rest = *hand.skeletonAnimation->Current(0);
  EXPECT_EQ(rest.Name(), "Robot_Show");
  EXPECT_TRUE(rest.IsFinished()) << "it rests at the end of showing";

  auto& display = game.Get<Level_05_DecorationDisplay>("Level/Display");
  game.TakeEvents();
  display.PlayTapAnimation();
  game.Wait(0.3f);
  EXPECT_EQ(game.Heard("Common_DisplayInterference"), 1);
  // The crackle is a loop, so it has to be stopped: it sounds at 0.3 s and must be silent by 2.8
  // s.
  EXPECT_EQ(game.LoopsSounding().size(), 1u);
  game.Wait(2.5f);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
}

TEST(Level05Scenery, ThePartsBenchRisesIntoViewOnceAndThenStays) {
  Hall game;
  Node& shelf = game["Camera/Shelf"];
  // Taken before the bench appears; the same height must be reached again once it has risen.
  const float restY = shelf.LocalPosition().y;
  ASSERT_TRUE(game.WaitUntil([&] { return shelf.IsActiveSelf(); }, 20));
  const float bottom = -UsefulFeatures::CameraSize().y / 2;
  // Measured afresh at each call, as the bench moves between the two checks.
  const auto top = [&] { return shelf.Get<SpriteRenderer>()->WorldBounds().Max().y; };
  EXPECT_LT(top(), bottom + 10) << "it does not pop in over the floor";
  game.Wait(1);
  EXPECT_FLOAT_EQ(shelf.LocalPosition().y, restY);
  EXPECT_GT(top(), bottom + 50);

  // The next robot's parts come with the bench already in place.
  for (int second = 0; second < 300 && game.Round() == 0; ++second) Player::Solve(game, 1);
  ASSERT_EQ(game.Round(), 1);
  // Checks every frame for five seconds, so even a brief dip of the bench would fail.
  for (int tick = 0; tick < 300; ++tick) {
    game.Tick();
    ASSERT_FLOAT_EQ(shelf.LocalPosition().y, restY);
  }
}

}  // namespace
}  // namespace orlo
