/*
 * Checks single rules of level nine: how the platform slides in, how a barrel answers a dropped
 * good, and when taps fill a building's bar. Each test brings the station to the moment in
 * question, mostly through Assemble or BuildStation, and then compares fields and sound counts
 * around one action. Fields such as the bar's speed are set by hand where the level's own progress
 * would blur the result.
 */
#include "engine/base/clock.h"
#include "framework/core/useful_features.h"
#include "levels/common/difficulty_analysis.h"
#include "media/pictures/sprite_render_controllier.h"
#include "station.h"

namespace orlo {
namespace {

TEST(Level09Rules, ThePlatformSlidesAtItsSpeedAndIsSilentOnlyTheFirstTime) {
  Station game({.size = {1920, 1080}});
  game.Wait(0.1f);
  Level_09_Platform& platform = Station::Platform();
  const float width = platform.script_SpriteRender->Size().x;
  // The platform's centre when its right edge just touches the left edge of the view. With a view
  // 1440 wide and a platform 1000 wide that is -720 - 500 = -1220, which takes 6.1 s at 200 a
  // second.
  const float start = -UsefulFeatures::CameraSize().x / 2 - width / 2;
  EXPECT_EQ(platform.showCount, 1);
  // Parts that can be touched are the sign that the platform has arrived. The clock then gives the
  // travel time directly, as the slide began with the level.
  ASSERT_TRUE(game.WaitUntil([] { return !PartsOnStrip().empty(); }, 30));
  const auto arrived = static_cast<float>(Clock::Unscaled());
  // It left from just beyond the left edge at level start, and took distance / 200.
  EXPECT_NEAR(arrived, -start / 200, 0.2f);
  EXPECT_EQ(game.Heard("Common_Show"), 0);

  game.Assemble();
  ASSERT_TRUE(game.WaitUntil([] { return Station::Platform().showCount == 2; }, 60));
  EXPECT_NEAR(platform.node().Position().x, start, 1) << "it jumps back to the left";
  // The sound is delayed, so at the moment of the jump it must not have been heard yet.
  EXPECT_EQ(game.Heard("Common_Show"), 0);
  game.Wait(0.6f);
  EXPECT_EQ(game.Heard("Common_Show"), 1) << "half a second after it sets off";
}

TEST(Level09Rules, AWrongBarrelAnswersButCountsNoMistakeAndTheGoodFliesOn) {
  Station game;
  game.BuildStation();
  Level_09_CollectItem& good = game.WaitForGood();
  // Passing false asks for the first barrel of any other kind.
  Level_09_CollectBurrel& wrong = *Station::BarrelOf(good.selfType, false);
  // Counts taken before the drops, because building the station may already have raised them.
  const int mistakes = GamesDifficultyAnalysis::RoundMistakeCount();
  const int rights = game.Heard("PuzzleLevel_True");
  const int wrongs = game.Heard("PuzzleLevel_False");

  // Over no barrel: no answer at all.
  game.Drop(good, {0, 150});
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("PuzzleLevel_False"), wrongs);
  EXPECT_EQ(game.Heard("PuzzleLevel_True"), rights);
  EXPECT_GT(good.curSpeed, 0) << "it took a new path at once";

  // A wrong barrel does answer, with the sound and the voice, but the round's mistakes and the
  // barrel's slots stay as they were.
  game.Drop(good, Vec2(wrong.node().Position()));
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("PuzzleLevel_False"), wrongs + 1);
  EXPECT_EQ(game.Heard("Voice/en/False"), 1);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), mistakes);
  EXPECT_GT(good.curSpeed, 0);
  EXPECT_EQ(wrong.script_CollectBurrelSlotController->showSlotId, 0);

  Level_09_CollectBurrel& right = *Station::BarrelOf(good.selfType);
  game.Drop(good, Vec2(right.node().Position()));
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("PuzzleLevel_True"), rights + 1);
  // The boiling starts later than the answer, so the barrel's count is read only after it has been
  // heard.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_09_Boiling") == 1; }, 5));
  EXPECT_EQ(right.script_CollectBurrelSlotController->collectItem, 1);
  game.Wait(3.2f);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>()) << "the boiling stops 3 s after";
}

/// A touch on the building's tap area.
void TapOn(Station& game, Level_09_BuildingAnimation& building) {
  game.Tap(Stage::ToView({building.node().GetBelow<BoxCollider>()->Bounds().Center(), 0}));
}

TEST(Level09Rules, TapsHurryABarOnlyWhileItFills) {
  Station game;
  game.Assemble();
  ASSERT_TRUE(
      game.WaitUntil([] { return !Player::Touchables<Level_09_BuildingAnimation>().empty(); }, 30));
  Level_09_BuildingAnimation& building = *Player::Touchables<Level_09_BuildingAnimation>().front();
  Level_09_CollectProgress& bar = *building.script_CollectProgress;
  // In a building round a tap plays the tap, and adds nothing.
  TapOn(game, building);
  EXPECT_EQ(game.Heard("Level_09_Buliding_Tap"), 1);
  EXPECT_EQ(bar.currentProgress, 0);
  // A tap while the tap animation plays changes nothing.
  game.Wait(0.2f);
  TapOn(game, building);
  EXPECT_EQ(game.Heard("Level_09_Buliding_Tap"), 1);

  game.BuildStation();
  ASSERT_TRUE(game.WaitUntil([&] { return bar.isShow; }, 3));
  // With its own speed at 0 and its progress emptied, the bar can be moved by the taps alone.
  bar.progressSpeed = 0;
  bar.currentProgress = 0;
  for (int tap = 0; tap < 3; ++tap) {
    // A tap during the running clip would be ignored, so each one waits until the clip has ended.
    ASSERT_TRUE(
        game.WaitUntil([&] { return building.skeletonAnimation->Current(0)->IsComplete(); }, 3));
    TapOn(game, building);
  }
  // 3 * 0.33 = 0.99 leaves the bar just short of full, which is why it must still be shown
  // afterwards.
  EXPECT_NEAR(bar.currentProgress, 0.99f, 1e-5f) << "a tap weighs 0.33, not a third";
  EXPECT_TRUE(bar.isShow);
}

}  // namespace
}  // namespace orlo
