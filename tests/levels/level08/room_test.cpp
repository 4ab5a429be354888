/*
 * Follows the level from room to room: the ride in, the first task, the ride out, the fresh start
 * of the second room and leaving by the back button. Moments are found by polling the level's
 * state and timed with the unscaled clock, so the expected lengths are in seconds. Positions are
 * compared with the camera's size because the visible width changes with the window's shape.
 */
#include <cmath>

#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "rooms.h"
#include "shell/popups/popup_buttons.h"

namespace orlo {
namespace {

TEST(Level08Rooms, TheFirstTaskWaitsForTheOpeningVoiceAndTheRideInWhicheverEndsLast) {
  for (const bool isVoiceOn : {true, false}) {
    SCOPED_TRACE(isVoiceOn);
    Rooms game;
    ConfigMain::SetIsPlayVoice(isVoiceOn);
    ASSERT_TRUE(game.WaitUntil([] { return !Rooms::Frogs().list_Task.empty(); }, 30));
    const double generated = Clock::Unscaled();
    EXPECT_FLOAT_EQ(Rooms::HeroX(), -390);
    EXPECT_FLOAT_EQ(Rooms::CameraX(), 0);
    // The ride takes 3 s after the fade; the voice ends later, and the task voice comes between.
    const double voiceEnded = isVoiceOn ? game.Events("audio_end").front().time : 0;
    // With narration off voiceEnded is 0 and the bound is 3.6 s; a voice that ended at 5 s would
    // raise it to 5.
    EXPECT_GE(generated, std::max(voiceEnded, 0.6 + 3.0));
    EXPECT_EQ(game.Heard("Level_08_Task_1-Frog-") > 0, isVoiceOn);
  }
}

TEST(Level08Rooms, EachRoomBeginsWithTheViewOnItsLeftEdgeAndTheHeroOutOfSight) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    Rooms game({.size = size});
    const float halfView = UsefulFeatures::CameraSize().x / 2;
    // The camera's position is the middle of the view: a left edge at -692 and a view 1024 wide
    // would put it at -692 + 512 = -180.
    EXPECT_FLOAT_EQ(Rooms::CameraX(), Rooms::Room().roomLeftSideGO->Position().x + halfView);
    EXPECT_FLOAT_EQ(Rooms::HeroX(), -715);
    // The door moves vertically: openPositionX is compared with y in spite of its name.
    EXPECT_TRUE(Rooms::Room().script_DoorLeft->node().LocalPosition().y ==
                Rooms::Room().script_DoorLeft->openPositionX);
    EXPECT_LE(Rooms::Room().roomLeftSideGO->Position().x, -692);
    EXPECT_GE(Rooms::Room().roomRightSideGO->Position().x, 692);
  }
}

TEST(Level08Rooms, TheRideOutTakesItsDistanceAtThreeHundredAndTheViewHalfAsLong) {
  Rooms game;
  game.SolveRoom();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Scooter") > 0; }, 10));
  const double started = Clock::Unscaled();
  // Read as the scooter is first heard, since the length of the ride depends on where the hero
  // sets off.
  const float from = Rooms::HeroX();
  // The view stops when its right side meets the room's right edge, half a view before that edge.
  const float viewTo =
      Rooms::Room().roomRightSideGO->Position().x - UsefulFeatures::CameraSize().x / 2;
  // The view is awaited before the hero because it arrives first; the other way round, viewSeconds
  // would include the rest of the hero's ride.
  ASSERT_TRUE(game.WaitUntil([&] { return Rooms::CameraX() == viewTo; }, 10));
  const double viewSeconds = Clock::Unscaled() - started;
  ASSERT_TRUE(game.WaitUntil([] { return Rooms::HeroX() == 715; }, 10));
  const double heroSeconds = Clock::Unscaled() - started;
  // From -390 the way to 715 is 1105 units, about 3.68 s for the hero and 1.84 s for the view.
  EXPECT_NEAR(heroSeconds, (715 - from) / 300, 0.05);
  EXPECT_NEAR(viewSeconds, heroSeconds / 2, 0.05);
}

TEST(Level08Rooms, TheSecondRoomCountsItsRoundsAndMistakesAfresh) {
  Rooms game;
  game.WaitForTaps();
  // Two mistakes leave a count to be reset, yet stay below the third, which would start the song
  // again.
  for (int tap = 0; tap < 2; ++tap) game.TapFrog(Rooms::Wrong());
  ASSERT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 2);
  // Kept from before the solving, since only a change of currentRoom shows that the next room has
  // begun.
  const Ref<Level_08_RoomMain> first = Rooms::Level().currentRoom;
  game.SolveRoom();
  ASSERT_TRUE(game.WaitUntil([&] { return Rooms::Level().currentRoom != first; }, 30));
  EXPECT_FALSE(first->node().IsActiveSelf());
  EXPECT_EQ(Rooms::Round(), 0);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  EXPECT_FALSE(Rooms::IsListening());
  // The second room is also left after two tasks, and that wins the level.
  ASSERT_TRUE(PlaysToAWin(game));
  EXPECT_EQ(Rooms::Round(), 2);
  // Counted from launch, so the two steps of the first room are included.
  EXPECT_EQ(game.Heard("Common_DoorLED_Show"), 4);
}

TEST(Level08Rooms, TheExitLightShowsWholeWithRoomToSpareWhileTheFrogsSing) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(size.x);
    Rooms game({.size = size});
    game.WaitForTaps();
    // The right side of the view in world units, taken once the frogs listen and the ride in is
    // over.
    const float viewRight = Rooms::CameraX() + UsefulFeatures::CameraSize().x / 2;
    for (SpriteRenderer* sprite :
         Rooms::Room().script_DoorRight->script_LED->node().GetAllBelow<SpriteRenderer>()) {
      EXPECT_LE(sprite->WorldBounds().Max().x, viewRight - 12) << sprite->node().Path();
    }
  }
}

/// A moment of the level, reached from its start.
struct Moment {
  const char* name;
  std::function<void(Rooms&)> reach;
};

TEST(Level08Rooms, TheBackButtonLeavesForTheLevelSelectFromEveryMoment) {
  // A failed ASSERT inside a lambda leaves only that lambda, which is why the loop below asks
  // HasFatalFailure after reaching the moment.
  const auto solveTillRideOut = [](Rooms& game) {
    game.SolveRoom();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Scooter") > 0; }, 10));
  };
  const Moment moments[] = {
      {"the opening voice", [](Rooms& game) { game.Wait(1.5f); }},
      {"the song",
       [](Rooms& game) {
         ASSERT_TRUE(game.WaitUntil([] { return !Rooms::Frogs().list_Task.empty(); }, 30));
       }},
      {"the taps", [](Rooms& game) { game.WaitForTaps(); }},
      {"the ride out", solveTillRideOut},
      {"the fade to the next room",
       [&](Rooms& game) {
         solveTillRideOut(game);
         ASSERT_TRUE(game.WaitUntil([] { return Rooms::HeroX() == 715; }, 10));
         game.Wait(0.2f);
       }},
      {"the ride into the next room",
       [&](Rooms& game) {
         solveTillRideOut(game);
         // An empty list means that the second room has been drawn; the wait after it lands within
         // the ride in.
         ASSERT_TRUE(game.WaitUntil([] { return Rooms::Level().list_Rooms.empty(); }, 10));
         game.Wait(1.5f);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Rooms game;
    moment.reach(game);
    if (HasFatalFailure()) return;
    // Taken before the tap: a later change in this number means that a room was drawn on the way
    // out.
    const std::size_t roomsLeft = Rooms::Level().list_Rooms.size();
    PopUp_Buttons* back = nullptr;
    for (PopUp_Buttons* button : World::FindAll<PopUp_Buttons>()) {
      if (button->node().name == "ButtonBack") back = button;
    }
    ASSERT_TRUE(back);
    game.Tap(Stage::ToView({*Player::PointOn(back->node()), 0}));
    // No next room is drawn on the way out.
    bool isRoomDrawn = false;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          // Must come before the next line: once another scene is active, Level() can no longer
          // count on finding the level 8 object.
          if (Scenes::ActiveName() != "Level_08") return true;
          // Keeps a change seen in any poll, so a later poll cannot hide it.
          isRoomDrawn |= Rooms::Level().list_Rooms.size() != roomsLeft;
          return false;
        },
        5));
    EXPECT_FALSE(isRoomDrawn);
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "LevelSelect"; }, 20));
    // Leaving must not count as a win, even from moments after a room was solved.
    EXPECT_EQ(ConfigMain::GetInt("Level_08", 0), 0);
    game.Wait(1);
    EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace orlo
