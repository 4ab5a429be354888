/*
 * Drives the pop-ups by touches and keys in the empty scene of PopUpRoom and checks what they
 * show, store and open. The tests go from the holder, which shows one pop-up at a time, through
 * the rating prompt and the gate behind it to the settings and the tutorial. Gate starts with the
 * sum already in view and reads the answer off the screen. Slides take time, so most steps are
 * followed by Settle before the result is read.
 */
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "levels/common/task_manager.h"
#include "media/audio_controller.h"
#include "media/languages.h"
#include "popup_room.h"
#include "shell/popups/popup_exit.h"
#include "shell/popups/popup_rate_app.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Holder = PopUp_MainContainer;

AudioController& Sound() { return AudioController::Instance(); }

// The holder.

TEST_F(PopUpRoom, OpensOneAtATimeAndDropsOtherRequests) {
  // Exit and ToysRoom leave the way free for Settings. Rate is dropped although Settings has not
  // slid in yet, and Tutorial because it is in view.
  holder.Exit();
  holder.ToysRoom();
  holder.Settings();
  holder.Rate();
  Settle();
  Open(&Holder::Tutorial);
  EXPECT_EQ(Shown(), "Settings");

  Tap("Settings/CloseSign");
  Settle();
  EXPECT_EQ(Shown(), "");
}

TEST_F(PopUpRoom, TheExitPopUpQuitsOnlyAfterAYes) {
  // The test connects the answer to the holder itself. "No" is tried first, while nothing has
  // asked to quit.
  holder.script_PopUpExit->OnPopUpExitYes = {&holder, &Holder::OnPopUpExitYes};
  for (const std::string answer : {"No", "Yes"}) {
    holder.script_PopUpExit->Show();
    Settle();
    Tap("Exit/" + answer);
    Settle();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Engine::IsQuitting(), answer == "Yes");
  }
}

// The rating prompt.

TEST_F(PopUpRoom, EachWayOutOfTheRatingPromptLeavesItsOwnCounters) {
  struct Case {
    std::string way;
    int events;
    bool isOff;
  };
  // Rate stands last because it leaves the gate in view, and the holder would then drop the next
  // request.
  const Case cases[] = {{"Remind", 0, false},
                        {"Decline", 3, true},
                        {"CloseSign", 3, false},
                        {"BackKey", 0, false},
                        {"Rate", 3, false}};
  for (const auto& [way, events, isOff] : cases) {
    SCOPED_TRACE(way);
    // Set anew for each way, since the one before may have changed them: after Remind the count is
    // 0, after Decline the prompt is off.
    PopUp_RateApp::SetCurEventsUntilPrompt(3);
    PopUp_RateApp::SetIsRateNotShow(false);
    Open(&Holder::Rate);
    way == "BackKey" ? game.Press(Key::Escape) : Tap("RateApp/" + way);
    Settle();
    EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), events);
    EXPECT_EQ(PopUp_RateApp::IsRateNotShow(), isOff);
    EXPECT_EQ(Shown(), way == "Rate" ? "ParentLock" : "");
  }
  EXPECT_THAT(game.Events("open_url"), IsEmpty());
}

// The gate.

class Gate : public PopUpRoom {
 protected:
  Gate() { Reach(); }

  // Needs a room with no pop-up in view, as the gate is reached through the rating prompt.
  void Reach() {
    Open(&Holder::Rate);
    Tap("RateApp/Rate");
    Settle();
  }
  /// Worked out from the screen, as a parent does.
  int Sum() const {
    const std::string& sum = Text("ParentLock/Sum");
    EXPECT_THAT(sum, testing::MatchesRegex("[1-8]\\+[1-8]="));
    // The pattern puts the digits at places 0 and 2, so "3+5=" gives 8. Sums run from 2 to 16.
    return sum[0] - '0' + sum[2] - '0';
  }
  std::string Answer() const { return std::to_string(Sum()); }
  const std::string& Entry() const { return Text("ParentLock/Entry"); }
  void Type(const std::string& digits) {
    for (const char digit : digits) Tap(std::string("ParentLock/Keys/") + digit);
  }
  void Apply() {
    Tap("ParentLock/Apply");
    Settle();
  }
  bool LooksReady() const { return Picture("ParentLock/Apply") == "Button_ApplyEnable"; }
  std::vector<std::string> Addresses() const { return game.Texts("open_url", "url"); }
};

TEST_F(Gate, OnlyTheRightAnswerOpensTheStore) {
  // For a sum of 8 the wrong entries are nothing, "9" and "80". The last shows that a right
  // beginning is not enough; even for 16 it is "160", which still fits the three digits.
  for (const std::string& wrong : {std::string(), std::to_string(Sum() + 1), Answer() + "0"}) {
    Type(wrong);
    EXPECT_EQ(Entry(), wrong);
    EXPECT_FALSE(LooksReady());
    Apply();
    Tap("ParentLock/Clear");
  }
  Type(Answer());
  EXPECT_TRUE(LooksReady());
  // The right digits alone open nothing. Only Apply does.
  EXPECT_THAT(Addresses(), IsEmpty());

  Apply();
  EXPECT_THAT(Addresses(), ElementsAre(StartsWith("market://details?id=")));
  EXPECT_TRUE(PopUp_RateApp::IsRateNotShow());
  EXPECT_EQ(Shown(), "");

  // Having been passed once, it is no easier.
  Reach();
  // Nothing is typed this time, so an answer kept from the first pass would show as a second
  // address.
  Apply();
  Close();
  EXPECT_EQ(Addresses().size(), 1u);
}

TEST_F(Gate, EachShowDrawsBothAddendsAnewFromOneToEight) {
  std::set<char> firsts, seconds;
  int alike = 0;
  for (int show = 0; show < 60; ++show) {
    // Called for its check of the pattern. The number is not needed.
    Sum();
    const std::string sum = Text("ParentLock/Sum");
    firsts.insert(sum[0]);
    seconds.insert(sum[2]);
    // Drawn apart, the two agree in about one show of eight, or 7.5 of 60. If one copied the
    // other, all 60 would agree.
    alike += sum[0] == sum[2];
    Close();
    // Goes straight to the gate with a handler that does nothing, which spares the way through the
    // prompt.
    holder.ParentLock({&holder, [](PopUp_Controller&) {}});
    Settle();
  }
  const std::set<char> all{'1', '2', '3', '4', '5', '6', '7', '8'};
  EXPECT_EQ(firsts, all);
  EXPECT_EQ(seconds, all);
  EXPECT_LT(alike, 20) << "the two are drawn apart";
}

TEST_F(Gate, ClosingItOpensNothingEvenWithTheRightAnswerTyped) {
  Type(Answer());
  Close();
  Reach();
  Type(Answer());
  // The first round leaves by a tap beside the panel, this one by the back key.
  game.Press(Key::Escape);
  Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_THAT(Addresses(), IsEmpty());
  EXPECT_FALSE(PopUp_RateApp::IsRateNotShow());
}

TEST_F(Gate, APressOfApplyCannotBeCarriedOverToTheNextSum) {
  Type(Answer());
  // The finger goes down on Apply while the answer is right, and comes up only after the gate has
  // closed.
  game.Down(At("ParentLock/Apply").Position());
  game.Press(Key::Escape);
  Settle();
  game.Up();
  Reach();
  Apply();
  EXPECT_EQ(Shown(), "ParentLock");

  // Nor does any other click that gets past the button.
  At("ParentLock/Apply").Get<ButtonsMain>()->IsDisable = false;
  // With the button no longer disabled, the click gets through, and the gate itself must refuse
  // the empty entry.
  Apply();
  EXPECT_EQ(Shown(), "ParentLock");
  EXPECT_THAT(Addresses(), IsEmpty());
}

TEST_F(Gate, TakesThreeDigitsAndLeadingZerosExceptAfterAClear) {
  // For a sum of 8 this is "08", which counts as 8.
  Type("0" + Answer());
  EXPECT_TRUE(LooksReady());
  Tap("ParentLock/Clear");
  // After a clear the first 0 is dropped, 9, 0 and 8 are taken, and 7 is one digit too many.
  Type("09087");
  EXPECT_EQ(Entry(), "908");

  Close();
  Reach();
  // A new show takes a leading zero again.
  Type("05");
  EXPECT_EQ(Entry(), "05");
}

TEST_F(Gate, MashingGetsThroughOnlyByHittingTheSum) {
  // The prompt's rate button lies where the key 3 does, so the same touches reopen the gate.
  std::vector<Vec2> targets;
  // Apply and Clear stand twice, so each is drawn twice as often as a key. The keys 1, 3 and 9 can
  // make the sums 3, 9, 11 and 13.
  for (const std::string key : {"Apply", "Apply", "Clear", "Clear", "Keys/1", "Keys/3", "Keys/9"}) {
    targets.push_back(At("ParentLock/" + key).Position());
  }
  // The fixed seed makes a failure repeatable.
  Generator child(7);
  std::size_t opened = 0;
  for (int move = 0; move < 40'000; ++move) {
    const Vec2 at = targets[child.Index(targets.size())];
    // The whole-number division turns 0, 1 and 2 into finger 0 and 3 into finger 1, so a second
    // finger joins in about a quarter of the moves.
    const int dice = child.Int(1, 100), finger = child.Int(0, 3) / 3;
    // Of 100 moves about 45 press, 45 lift, 5 drag and 4 cancel. The last one is mostly a loss of
    // focus and its return, and one time in ten the back key.
    if (dice <= 45) {
      game.Down(at, finger);
    } else if (dice <= 90) {
      game.Up(finger);
    } else if (dice <= 95) {
      game.Move(at, finger);
    } else if (dice <= 99) {
      game.Cancel(finger);
    } else if (child.Int(0, 9) == 0) {
      game.Press(Key::Escape);
    } else {
      game.SetFocus(false);
      game.SetFocus(true);
    }
    // Taken after each move, so that the entry and the sum are read before another touch can
    // change them.
    for (const Journal::Entry& event : game.TakeEvents()) {
      ASSERT_NE(event.type, "fault");
      if (event.type != "open_url") continue;
      ++opened;
      ASSERT_EQ(std::atoi(Entry().c_str()), Sum());
    }
    // Brings the prompt back once the room is empty. While a pop-up is in view, the request is
    // dropped.
    holder.Rate();
  }
  EXPECT_GT(opened, 0u) << "the run never reached the case that it is about";
}

// The settings.

TEST_F(PopUpRoom, TheLanguageButtonGoesRoundAllThirteen) {
  // From here the first tap has to lead to the first language of the list.
  UseLanguage("hindi");
  Open(&Holder::Settings);
  std::set<std::string> names;
  for (const std::string_view language : kLanguagesSupported) {
    const std::string code(language);
    Tap("Settings/Language");
    EXPECT_EQ(ConfigMain::GetString("currentLanguage", ""), code);
    EXPECT_EQ(Picture("Settings/Language/State"), "LanguagesFlag_" + code);
    EXPECT_EQ(At("Settings/Voice").IsActiveSelf(), code == "en" || code == "ru");
    names.insert(Text("Settings/Language/Text"));
  }
  // Thirteen different texts, so no two languages share a name on the button.
  EXPECT_EQ(names.size(), 13u);

  ConfigMain::SetCurrentLanguage("tlh");
  Tap("Settings/Language");
  EXPECT_EQ(ConfigMain::CurrentLanguage(), "zh");
}

TEST_F(PopUpRoom, EachSwitchIsStoredAndShown) {
  struct Case {
    std::string row, key;
    bool isOn;
  };
  Open(&Holder::Settings);
  for (auto [row, key, isOn] : {Case{"Story", "isPlayStory", false},
                                {"Voice", "isPlayVoice", true},
                                {"Music", "isPlayMusic", true},
                                {"Music", "isPlaySfx", true}}) {
    // Two taps flip the switch and flip it back. Music needs this, as it comes up twice, once for
    // each key that its button changes.
    for (int tap = 0; tap < 2; ++tap, isOn = !isOn) {
      const std::string path = "Settings/" + row;
      EXPECT_EQ(Text(path + "/Text"), row + (isOn ? ": on" : ": off"));
      EXPECT_EQ(Picture(path + "/State"), isOn ? "Button_ApplyEnable" : "Button_NotUse");
      Tap(path);
      // The fallback of -1 equals neither 0 nor 1, so a key that was never stored fails.
      EXPECT_EQ(ConfigMain::GetInt(key, -1), !isOn) << key;
    }
  }
}

TEST_F(PopUpRoom, TheMusicButtonFlipsMusicAndEffectsEachOnItsOwn) {
  ConfigMain::SetIsPlaySfx(false);  // As an older game may have stored them.
  Open(&Holder::Settings);
  // Music starts on and effects off. Each tap turns both over, so they stay opposite and are not
  // brought into line.
  for (const bool isMusicOn : {false, true, false}) {
    Tap("Settings/Music");
    EXPECT_EQ(ConfigMain::IsPlayMusic(), isMusicOn);
    EXPECT_EQ(ConfigMain::IsPlaySfx(), !isMusicOn);
    EXPECT_EQ(Text("Settings/Music/Text"), isMusicOn ? "Music: on" : "Music: off");
  }
}

TEST_F(PopUpRoom, TheMusicStopsAtOnceAndFadesBackIn) {
  // Adds up only looping sources that are playing, so that short sounds, such as that of a tap, do
  // not count as music.
  const auto loopVolume = [] {
    float volume = 0;
    for (const AudioSource* source : World::FindAll<AudioSource>()) {
      if (source->loop && source->IsPlaying()) volume += source->volume;
    }
    return volume;
  };
  Sound().PlayMusic(MUSIC_TYPE::MAIN_MENU);
  Open(&Holder::Settings);
  const float full = loopVolume();

  Tap("Settings/Music");
  EXPECT_EQ(loopVolume(), 0);
  Tap("Settings/Music");
  // Early in the fade the volume lies between silence and full. Settle then gives it time to
  // finish.
  game.Wait(0.2f);
  EXPECT_GT(loopVolume(), 0);
  EXPECT_LT(loopVolume(), full);
  Settle();
  EXPECT_EQ(loopVolume(), full);
}

// The tutorial.

TEST_F(PopUpRoom, TheTutorialPlaysThePresentTaskOverAndOverWhileTheGameIsPaused) {
  const Skeleton& animation = *At("Tutorial/Animation/TutorialAnimation").Get<Skeleton>();
  const auto timeAfter = [&](float seconds) {
    game.Wait(seconds);
    return animation.Current(0)->time;
  };
  holder.Tutorial();
  // The waits add up to 0.5, 1.5, 2.7, 4.8 and 5.5 seconds since the request. The animation stands
  // at 0 at first, is 1 second in at 1.5, rests at 0 again at 2.7 and 4.8, and is half a second
  // into its next run at 5.5.
  EXPECT_EQ(timeAfter(0.5f), 0);
  EXPECT_EQ(Text("Tutorial/Caption"), "Tap each star and count along.");
  EXPECT_NEAR(timeAfter(1), 1, 0.1);
  EXPECT_EQ(timeAfter(1.2f), 0);
  EXPECT_EQ(timeAfter(2.1f), 0);
  EXPECT_NEAR(timeAfter(0.7f), 0.5, 0.15);
  Close();

  // Changed while the tutorial is closed, so the next show has to pick up the new task's animation
  // and caption.
  GamesTaskMeneger::SetTask(2, 1);
  holder.Tutorial();
  EXPECT_EQ(timeAfter(0.5f), 0);
  EXPECT_NEAR(timeAfter(0.5f), 0.5, 0.1);
  EXPECT_EQ(animation.Current(0)->Name(), "Task_2_1");
  EXPECT_EQ(Text("Tutorial/Caption"), "Drag all the stars into the cart.");
}

TEST_F(PopUpRoom, TheTutorialSpeaksUnlessTheLevelDoesAndFallsSilentWhenClosed) {
  for (const VOICE_TYPE voice :
       {VOICE_TYPE::LEVEL_01_TASK_1_1_1, VOICE_TYPE::LEVEL_01_TASK_1_1_2}) {
    // In the first round nobody speaks and the tutorial says its own line. In the second the level
    // is already speaking, and its voice must remain the only one.
    if (voice == VOICE_TYPE::LEVEL_01_TASK_1_1_2) Sound().PlayVoice(voice);
    holder.Tutorial();
    game.Wait(0.7f);
    EXPECT_THAT(Sound().GetVoicePlayAll(), ElementsAre(voice));

    // Only about 1.3 seconds pass before the last check, so a voice longer than 1.5 can be silent
    // by then only because the tutorial was closed. Close() is not used, as its wait of 1.2 would
    // spoil this.
    ASSERT_GT(Sound().GetVoiceLength(voice), 1.5f);
    game.Tap(kBesidePanel);
    game.Wait(0.6f);
    EXPECT_FALSE(Sound().IsVoicePlayNow());
  }
}

}  // namespace
}  // namespace orlo
