/*
 * Plays the frogs' song game through real taps and checks the answers, the mistakes and the sounds
 * that follow. The song is list_Task, a list of frog ids, and list_Answer holds what has been
 * tapped back so far, so its length tells which frog is wanted next. Taps count only while the
 * frogs listen, hence the WaitForTaps before them. TakeEvents is called where later counts must
 * start from zero.
 */
#include <algorithm>
#include <set>

#include "engine/base/clock.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "rooms.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

TEST(Level08Frogs, EachRoomSeatsFrogsWithCroaksOfTheirOwnAndSingsThreeDifferentOnes) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Rooms game({.seed = seed});
    for (int room = 0; room < 2; ++room) {
      game.WaitForTaps();
      std::set<SOUND_TYPE> croaks;
      std::set<int> ids;
      for (const Ref<Level_08_Frog>& frog : Rooms::Frogs().list_Frogs) {
        croaks.insert(frog->frogСroaks);
        ids.insert(frog->frogId);
      }
      const std::size_t count = Rooms::Frogs().list_Frogs.size();
      EXPECT_EQ(count, Rooms::Frogs().list_PositionsGO.size());
      // Sets drop duplicates, so a size equal to the number of frogs proves that no two share a
      // croak; the ids are checked alike.
      EXPECT_EQ(croaks.size(), count);
      EXPECT_EQ(ids.size(), count);
      const std::vector<int>& task = Rooms::Frogs().list_Task;
      EXPECT_EQ(std::set<int>(task.begin(), task.end()).size(), 3u);
      // Ids have to lie from 0 to count - 1, since Rooms::Right looks its frog up by the id in the
      // task.
      for (const int id : task) EXPECT_TRUE(id >= 0 && id < static_cast<int>(count)) << id;
      if (room == 0) {
        game.SolveRoom();
        // Waits until the second room is drawn, so that the next pass does not read the frogs of
        // the first.
        ASSERT_TRUE(game.WaitUntil([] { return !Rooms::Level().list_Rooms.size(); }, 30));
      }
    }
  }
}

TEST(Level08Frogs, TheChildIsAskedOnlyWhenTheLastCroakHasEnded) {
  Rooms game;
  ASSERT_TRUE(game.WaitUntil([] { return !Rooms::Frogs().list_Task.empty(); }, 30));
  const double asked = Clock::Unscaled();
  // During the song a tap counts nothing and changes nothing.
  game.Wait(0.5f);
  // The song's last singer is chosen because TapFrog waits while a frog is busy, and an earlier
  // singer could hold the tap back.
  game.TapFrog(Rooms::Frog(Rooms::Frogs().list_Task[2]));
  EXPECT_TRUE(Rooms::Frogs().list_Answer.empty());
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog_Tap"), 0);

  game.WaitForTaps();
  game.Wait(0.2f);
  float song = 0;
  for (const int id : Rooms::Frogs().list_Task) {
    song += Rooms::Frog(id).skeletonAnimation->DurationOf("Croak");
  }
  // The croaks follow one another without gaps: three of 1 s each would put the request 3 s after
  // the task appeared.
  EXPECT_NEAR(game.LastHeard("Level_08_Task_1-Frog_Tap"), asked + song, 0.05);
}

TEST(Level08Frogs, WrongTapsCountAndEveryThirdSingsTheSongAgain) {
  Rooms game;
  game.WaitForTaps();
  // A copy, so that the song can be compared after the replay even if the level writes its list
  // anew.
  const std::vector<int> task = Rooms::Frogs().list_Task;

  // A right tap, then a wrong one: the right one is kept, and the child tries the same place.
  game.TapFrog(Rooms::Right());
  game.TapFrog(Rooms::Wrong());
  game.Wait(0.5f);
  // One entry remains after the wrong tap, so Right() still points at the second place of the
  // song.
  EXPECT_EQ(Rooms::Frogs().list_Answer, std::vector<int>{task[0]});
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_EQ(game.Heard("Level_08_Frog_Farting"), 1);
  game.TapFrog(Rooms::Wrong());
  EXPECT_TRUE(Rooms::IsListening());
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog_Listen"), 0);

  // The third: the frogs stop listening, and the same song is sung again.
  game.TakeEvents();
  game.TapFrog(Rooms::Wrong());
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 3);
  EXPECT_FALSE(Rooms::IsListening());
  // The replay also drops the right tap made earlier; the child begins again from the first frog.
  EXPECT_TRUE(Rooms::Frogs().list_Answer.empty());
  game.WaitForTaps();
  EXPECT_EQ(Rooms::Frogs().list_Task, task);
  EXPECT_EQ(game.Heard("Voice/en/False_"), 1);
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog_Listen"), 1);
  // One croak for each frog of the song: the count began before the third wrong tap, which adds
  // none.
  EXPECT_EQ(game.Heard("Frog/Frog_Croak_"), 3);
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog_Repeat"), 1);

  // The fourth and fifth count, and only the sixth asks again.
  game.TakeEvents();
  game.TapFrog(Rooms::Wrong());
  game.TapFrog(Rooms::Wrong());
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 5);
  EXPECT_TRUE(Rooms::IsListening());
  game.TapFrog(Rooms::Wrong());
  EXPECT_FALSE(Rooms::IsListening());
  game.WaitForTaps();
  // Counted from before the fourth mistake, so the single request belongs to the sixth.
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog_Listen"), 1);

  // The song tapped back in full ends the task.
  for (int tap = 0; tap < 3; ++tap) game.TapFrog(Rooms::Right());
  EXPECT_FALSE(Rooms::IsListening());
  EXPECT_TRUE(game.WaitUntil([] { return Rooms::Round() == 1; }, 20));
}

TEST(Level08Frogs, AFrogThatSingsIgnoresTapsWhileTheOthersTakeThem) {
  Rooms game;
  game.WaitForTaps();
  // Held by reference, because after this frog's tap Right() names the next one.
  Level_08_Frog& first = Rooms::Right();
  game.TapFrog(first);
  ASSERT_TRUE(first.IsBusy());
  const Vec2 at = *Player::PointOn(first.node());
  // Tapped directly: TapFrog would wait until the frog is idle and so miss the case under test.
  game.Tap(Stage::ToView({at, 0}));
  EXPECT_EQ(Rooms::Frogs().list_Answer.size(), 1u);
  // The song's frogs all differ, so a second tap on the first one, had it been taken, would count
  // as a mistake.
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  game.TapFrog(Rooms::Right());
  EXPECT_EQ(Rooms::Frogs().list_Answer.size(), 2u);
}

/// Three wrong taps in a row; answers when the third was made.
double FailOnce(Rooms& game) {
  for (int tap = 0; tap < 3; ++tap) game.TapFrog(Rooms::Wrong());
  EXPECT_FALSE(Rooms::IsListening());
  // TapFrog ends with a wait of 0.1 s, so this time lies slightly after the tap itself; callers
  // need a tolerance that covers it.
  return Clock::Unscaled();
}

TEST(Level08Frogs, WithNarrationOffTheSongComesAgainAfterAPauseAndOnlyThenTheTaps) {
  Rooms game;
  ConfigMain::SetIsPlayVoice(false);
  game.WaitForTaps();
  const std::vector<int> task = Rooms::Frogs().list_Task;
  // Clears the croaks of the first song, which would otherwise end the wait for the replay at
  // once.
  game.TakeEvents();
  const double failed = FailOnce(game);
  // The replay starts 1.5 s after the failure; a frog's croak sounds a quarter into its song.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Frog/Frog_Croak_") > 0; }, 5));
  // Expected 1.75 s after the failure; the tolerance takes in the wait at the end of the last tap.
  EXPECT_NEAR(Clock::Unscaled() - failed, 1.5 + 0.25, 0.15);
  EXPECT_FALSE(Rooms::IsListening()) << "taps during the replay";
  game.WaitForTaps();
  // The last singer being idle shows that listening began after its croak and not during it.
  EXPECT_FALSE(Rooms::Frog(task[2]).IsBusy());
  EXPECT_EQ(game.Heard("Frog/Frog_Croak_"), 3);
}

TEST(Level08Frogs, TheTutorialOpenedBeforeTheRepeatVoiceStillLetsTheChildTapAgain) {
  Rooms game;
  game.WaitForTaps();
  FailOnce(game);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Task_1-Frog_Listen") > 0; }, 10));
  // Heard only tells that the voice has begun, so its end is awaited separately before the
  // tutorial is opened.
  ASSERT_TRUE(game.WaitUntil(
      [] {
        return !AudioController::Instance().IsVoicePlayNow(VOICE_TYPE::LEVEL_08_TASK_1_FROG_LISTEN);
      },
      10));
  // The song is being sung again, and the voice that asks for it waits for its end.
  game.Tap(Stage::ToView(Rooms::Level().BtnTutor()->node().Position()));
  game.Wait(2);
  ASSERT_TRUE(*PopUp_Controller::isPopUpOpen);
  game.Tap({-480, 0});
  ASSERT_TRUE(game.WaitUntil([] { return !*PopUp_Controller::isPopUpOpen; }, 5));
  // Closing the tutorial must let the interrupted sequence run on to the point where taps are
  // accepted.
  EXPECT_TRUE(game.WaitUntil([] { return Rooms::IsListening(); }, 10));
  EXPECT_TRUE(PlaysToAWin(game));
}

TEST(Level08Frogs, HelpAsksTheChildToTapAfterAQuietSpell) {
  Rooms game;
  game.WaitForTaps();
  game.TakeEvents();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Task_1-Frog_Tap") > 0; }, 40));
  // Cleared so that the second wait needs a new request and is not met by the first.
  game.TakeEvents();
  EXPECT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Task_1-Frog_Tap") > 0; }, 40))
      << "the help comes again";
  EXPECT_EQ(game.Heard("Level_08_Task_1-Frog-"), 0) << "not the task voice";
}

}  // namespace
}  // namespace orlo
