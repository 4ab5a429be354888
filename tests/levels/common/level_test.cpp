/*
 * Takes a small level through its whole life: the spoken task, the rounds, the praise, the
 * celebration and the way to the next scene. The tests begin with Open() or Begin(), act through
 * taps, keys or direct calls on the level, and often measure with SecondsUntil() how long a step
 * takes. Where the level leads is read from Loading_General::loadingScene once the Loading scene
 * is active. PlaysToAWin(), Player::Solve() and the solve command rely on the move that kPlayer
 * ties to SmallLevel.
 */
#include "driver/commands.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "levels/common/games_config.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "shell/loading/loading_general.h"
#include "shell/popups/popup_rate_app.h"
#include "small_level.h"

namespace orlo {
namespace {

// One move of the automatic player: it drags the ball to a point 10 beyond the goal's x, at height
// 100. The height is checked only when Drag() reports success, so a drag that fails is no test
// failure by itself.
void MakeMove(Player& child, SmallLevel& level) {
  if (child.Drag(level.Ball(), {SmallLevel::kGoalX + 10, 100})) {
    EXPECT_NEAR(level.Ball().Position().y, 100, 2);
  }
}
// Nothing below names this constant; constructing it is what ties MakeMove to SmallLevel.
const PlayerOf<SmallLevel> kPlayer(&MakeMove);

bool IsLoading() { return Scenes::ActiveName() == "Loading"; }

using Level = SmallLevelTest;

/// Of the one looping play: the music.
float MusicVolume() {
  // The first source that loops is taken, so a second looping sound would make the result depend
  // on the order of the sources. With none the result is -1, which no volume expected here can
  // match.
  for (const AudioSource* source : AudioController::Instance().node().GetAll<AudioSource>()) {
    if (source->loop) return source->volume;
  }
  return -1;
}

TEST_F(Level, SpeaksItsTaskPlaysFourRoundsCelebratesAndLeadsOn) {
  Open();
  // The music rises as the menus' does, in three quarters of the screen's fade.
  game.Wait(0.25f);
  // The rise is linear: 0.25 s out of 0.45 s gives about 0.083 of the final 0.15.
  EXPECT_NEAR(MusicVolume(), 0.15f * 0.25f / 0.45f, 0.01f);
  game.Wait(0.75f);
  EXPECT_EQ(MusicVolume(), 0.15f);
  EXPECT_EQ(game.Heard("Music/"), 1);
  EXPECT_TRUE(AudioController::Instance().IsVoicePlayNow(VOICE_TYPE::LEVEL_01_TASK_1_1_1));
  // With voices on, the first round waits beyond the fade: after one second the task is still
  // being spoken and no round has begun.
  EXPECT_EQ(level->roundsStarted, 0);
  EXPECT_FALSE(game["Level/MegaWin/Star"].IsActiveSelf());

  ASSERT_TRUE(PlaysToAWin(game));
  EXPECT_EQ(level->roundsStarted, 4);
  EXPECT_EQ(GamesConfig::GetGameStar(GAME_LIST::Level_01), 1);

  // Once the level is won, the info button must no longer open its pop-up.
  game.Tap(kInfoButton);
  game.Wait(2);
  EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);
  EXPECT_EQ(game["Level/MegaWin/Star"].LocalScale(), Vec3(1));
  // The two seconds waited above count as well, so loading begins about 7.6 s after the tap.
  EXPECT_NEAR(SecondsUntil(IsLoading), 5.6f, 0.1f);
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::Level_02);
}

TEST_F(Level, TheLastOneLeadsToTheEpilogueAndAWinCountsForTheRating) {
  // With this counter at 1 the win below is counted as the first event towards the rating prompt.
  ConfigMain::SetInt("UsesUntilPrompt", 1);
  Begin();
  // Changing currentGame is enough to make the small level end as the last one does.
  level->currentGame = GAME_LIST::Level_10;
  level->OnGameComplete();
  SecondsUntil(IsLoading);
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::GameComplete);
  EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), 1);
}

TEST_F(Level, WithoutVoicesItStartsAfterTheFadeAndARoundClosesAfterTheJoy) {
  ConfigMain::SetIsPlayVoice(false);
  Open();
  EXPECT_NEAR(SecondsUntil([&] { return level->roundsStarted == 1; }), 0.6f, 0.05f);
  // Calling Praise() directly closes the round without a move: the next one starts half a second
  // after the joy animation has run its length.
  level->Praise();
  EXPECT_NEAR(SecondsUntil([&] { return level->roundsStarted == 2; }),
              hero->GetAnimationTime("joy") + 0.5f, 0.05f);
  EXPECT_EQ(game.Heard("Happy"), 1);
}

TEST_F(Level, WithoutAHeroARoundClosesAfterThePraise) {
  Begin();
  level->script_BoyController = nullptr;
  level->Praise();
  // The silence has to be awaited first, or the length of the praise would be counted in the half
  // second measured next.
  SecondsUntil([] { return !AudioController::Instance().IsVoicePlayNow(); });
  EXPECT_NEAR(SecondsUntil([&] { return level->roundsStarted == 2; }), 0.5f, 0.05f);
}

TEST_F(Level, ARoundClosesThoughAnotherVoiceDropsItsQueuedPraise) {
  Begin();
  // This voice makes the praise wait in the queue, and the task voice that follows then drops it.
  // A round that closed only at the end of its praise would stay open for good.
  AudioController::Instance().PlayVoice(VOICE_TYPE::TRUE);
  level->Praise();
  AudioController::Instance().PlayVoice(VOICE_TYPE::LEVEL_01_TASK_2_1);
  EXPECT_TRUE(hero->IsAnimationPlay(BoyController::ANIMATION_TYPE::HAPPY));
  game.Wait(10);
  EXPECT_EQ(level->roundsStarted, 2);
}

TEST_F(Level, RepeatsTheTaskAfterAQuietSpellThatAPopUpHolds) {
  Begin();
  game.Tap(kInfoButton);
  game.Wait(1);
  game.TakeEvents();  // The start voice, and the tutorial's.
  // Forty seconds is longer than the quiet spell of about 24 s, so silence here means that the
  // open pop-up holds the timer back.
  game.Wait(40);
  game.Press(Key::Menu);
  EXPECT_EQ(game.Heard("Voice/"), 0);
  // The spell is counted from the closing of the pop-up; anything from 20.5 to 27.5 s passes.
  EXPECT_THAT(SecondsUntil([&] { return game.Heard("Voice/") == 1; }),
              testing::FloatNear(24, 3.5f));

  level->TaskHelpTimerStop();
  game.Wait(40);
  // The count still includes the one repeat from above, so 1 means that nothing was said after the
  // timer stopped.
  EXPECT_EQ(game.Heard("Voice/"), 1);
}

TEST_F(Level, BackIsIgnoredDuringTheFadeThenLeavesWithoutStartingARound) {
  Open();
  game.Wait(0.3f);
  // At 0.3 s the opening fade is only half done, so this press must have no effect.
  game.Press(Key::Escape);
  game.Wait(1);
  game.Tap(kBackButton);
  game.Wait(0.5f);
  // The tap on the back button began the way out half a second ago. This second request must not
  // start it over, because loading has to begin within another 0.15 s.
  game.Press(Key::Escape);
  EXPECT_EQ(level->roundsStarted, 0);
  EXPECT_LT(SecondsUntil(IsLoading), 0.15f);
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::SelectGame);
  EXPECT_FALSE(GamesMainTouchableController::instance);
}

TEST_F(Level, BackAtTheEndOfTheCelebrationStillLeadsToTheLevelSelect) {
  Begin();
  level->OnGameComplete();
  // Loading begins about 7.6 s after a win and the fade takes about 0.6 s, so the darkening starts
  // near 7 s. This press comes just before it; the one in the next test, at 7.2 s, comes just
  // after.
  game.Wait(6.8f);
  game.Press(Key::Escape);
  SecondsUntil(IsLoading);
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::SelectGame);
}

TEST_F(Level, BackWhileTheScreenDarkensForTheNextLevelLetsThatFadeEnd) {
  // A fade does not call off the one before it: the darkening that began first ends first.
  Begin();
  level->OnGameComplete();
  game.Wait(7.2f);
  game.Press(Key::Escape);
  SecondsUntil(IsLoading);
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::Level_02);
}

TEST_F(Level, AWinOnTheWayOutKeepsItsStarAndLeavesTheNextSceneItsSound) {
  Begin();
  game.Press(Key::Escape);
  // The win arrives when the way out has already begun.
  level->OnGameComplete();
  SecondsUntil(IsLoading);
  // Effects are switched on as the next scene would have them. The eight seconds cover the length
  // of a celebration, so a late step of the won level that muted them again would make the sound
  // below fail.
  AudioController::Instance().SetSxfAllow(true);
  game.Wait(8);
  EXPECT_GT(AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Tap), 0);
  EXPECT_EQ(GamesConfig::GetGameStar(GAME_LIST::Level_01), 1);
}

TEST_F(Level, ItsPlayerWinsPastAStrayFingerAndAnOpenPopUp) {
  Begin();
  EXPECT_FALSE(Player::Solve(game, 0.2f));
  game.Cancel();
  game.Tap(kInfoButton);
  // This finger stays down while the pop-up is open, and the player has to win past both without
  // help.
  game.Down({0, 0}, 7);
  ASSERT_TRUE(*PopUp_Controller::isPopUpOpen);
  EXPECT_TRUE(PlaysToAWin(game));
}

TEST_F(Level, TheDriverListsWhatListensAndSolvesIt) {
  using testing::HasSubstr;
  Begin();
  EXPECT_THAT(RunCommand(game, "objects"),
              HasSubstr(R"("name":"Ball","x":0.0,"y":0.0,"w":100.0,"h":100.0,"movable":true)"));
  game.Tap(kInfoButton);
  game.Wait(1);
  // Under an open pop-up no object of the level is listed, yet the solve command must still win
  // from this state.
  EXPECT_THAT(RunCommand(game, "objects"),
              AllOf(HasSubstr(R"("popup":true)"), HasSubstr(R"("objects":[])")));
  EXPECT_THAT(RunCommand(game, "solve 300"), HasSubstr(R"("won":true)"));
}

TEST_F(Level, ADecorationFinishesItsAnswerBeforeItTakesAnotherTap) {
  Begin();
  const auto& statue = game.Get<Skeleton>("Level/Statue");
  game.Tap({400, -200});
  game.Wait(1);
  game.Tap({400, -200});
  EXPECT_EQ(statue.Current(0)->Name(), "click1_stick");
  // One second has passed already, so this completes a single run of the answer. Had the second
  // tap restarted it, the statue would still be in click1_stick.
  game.Wait(statue.DurationOf("click1_stick") - 1);
  EXPECT_EQ(statue.Current(0)->Name(), "idle_stick");
}

}  // namespace
}  // namespace orlo
