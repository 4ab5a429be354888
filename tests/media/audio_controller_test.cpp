/*
 * Drives the one AudioController with short generated clips and checks when plays start and end,
 * how loud they are and what they answer. Listeners write each event with its time into a shared
 * list, while Volumes reads the audio sources on the controller's node, one for each play that is
 * sounding. Clip lengths are whole seconds, so the expected times can be added up by hand. Pauses
 * are made by setting the clock's scale to zero.
 */
#include "media/audio_controller.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "media/config_main.h"
#include "support/stage.h"
#include "support/wav.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

// Each voice lasts as many seconds as it says; the other clips, one second.
constexpr VOICE_TYPE kOne = VOICE_TYPE::NUMBER_1;
constexpr VOICE_TYPE kTwo = VOICE_TYPE::NUMBER_2;
constexpr VOICE_TYPE kThree = VOICE_TYPE::NUMBER_3;
constexpr VOICE_TYPE kStory = VOICE_TYPE::INTRODUCTION_GAMES;
constexpr SOUND_TYPE kTap = SOUND_TYPE::Button_Tap;
constexpr MUSIC_TYPE kTune = MUSIC_TYPE::MAIN_MENU;

class AudioService : public testing::Test {
 protected:
  AudioService() {
    for (const int n : {1, 2, 3}) {
      stage.AddResource(fmt::format("Sounds/Voice/en/Number_0{}-en.opus", n), MakeWav(1.0f * n));
    }
    for (const char* clip :
         {"Voice/en/Introdution_Games-en", "Effects/UI/Button_Tap", "Music/Main_menu"}) {
      stage.AddResource(fmt::format("Sounds/{}.opus", clip), MakeWav(1));
    }
  }

  /// Notes each event as "name event@time".
  PlaySoundClass::actionSoundClass Listener(std::string name) {
    // The event's number picks its word, so the words must stand in the order of AUDIO_EVENT.
    // Times come from the unscaled clock, which runs on through a pause.
    return {&audio, [this, name](const PlaySoundClass&, AUDIO_EVENT event) {
              constexpr const char* kEvents[] = {"start", "complete", "delay"};
              heard.push_back(fmt::format("{} {}@{:.1f}", name, kEvents[static_cast<int>(event)],
                                          Clock::Unscaled()));
            }};
  }

  /// Of every entry, oldest first.
  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    for (const AudioSource* source : audio.node().GetAll<AudioSource>()) {
      volumes.push_back(source->volume);
    }
    return volumes;
  }

  // Members are built in this order: the folder must exist before the stage is given its path, and
  // the stage before the controller is fetched. The empty folder leaves only the clips added
  // above.
  TemporaryFolder noContent;
  Stage stage{{.contentFolder = noContent.path()}};
  AudioController& audio = AudioController::Instance();
  std::vector<std::string> heard;
};

TEST_F(AudioService, AVoiceWaitsOutItsDelayAndEndsThroughAPauseAndASceneChange) {
  Clock::SetScale(0);
  // The answer is the clip's own 2 seconds, without the delay.
  EXPECT_EQ(audio.PlayVoice(kTwo, {.delay = 0.5f, .callback = Listener("two")}), 2);
  EXPECT_TRUE(audio.IsVoicePlayNow(kTwo));
  EXPECT_FALSE(audio.IsVoicePlayNow(kOne));
  // A voice still in its delay counts as playing for IsVoicePlayNow but is not yet listed here.
  EXPECT_THAT(audio.GetVoicePlayAll(), IsEmpty());

  stage.Wait(1);
  stage.Load("[]");
  EXPECT_THAT(audio.GetVoicePlayAll(), ElementsAre(kTwo));
  stage.Wait(2);
  // The voice starts at 0.5 and lasts 2 seconds, so it ends at 2.5 although game time stands still
  // and the scene changes at 1.0.
  EXPECT_THAT(heard, ElementsAre("two delay@0.0", "two start@0.5", "two complete@2.5"));
  EXPECT_FALSE(audio.IsVoicePlayNow());
  EXPECT_THAT(Volumes(), IsEmpty());
}

TEST_F(AudioService, AVolumeOfExactlyOneMeansTheCatalogues) {
  audio.PlayMusic(kTune);
  audio.PlayVoice(kOne);
  audio.PlaySoundEffect(kTap);
  audio.PlaySoundEffect(kTap, {.volume = 0.99f});
  // The first three volumes come from the catalogues; 0.99 is taken as given.
  EXPECT_THAT(Volumes(), ElementsAre(0.15f, 0.85f, 0.4f, 0.99f));
}

TEST_F(AudioService, StackedVoicesTakeTurnsAndAnswerWhenTheyWillEnd) {
  audio.PlayVoice(kThree);
  audio.PlaySoundEffect(kTap, {.isLoop = true});  // Not of their kind, so not waited for.
  stage.Wait(2);
  // Two of the first voice's 3 seconds have passed, so 1 is left, then come this clip's 1 and its
  // delay of 0.5.
  EXPECT_NEAR(
      audio.PlayVoice(kOne, {.delay = 0.5f, .isAddToStack = true, .callback = Listener("one")}),
      1 + 1 + 0.5, 0.02);
  // Adds the 1 second left, the 1 of the voice ahead and its own 2. The delay of the voice ahead
  // is not counted, though it does move the real end to 6.5.
  EXPECT_NEAR(audio.PlayVoice(kTwo, {.isAddToStack = true, .callback = Listener("two")}), 1 + 1 + 2,
              0.02);
  stage.Wait(5);
  EXPECT_THAT(heard, ElementsAre("one delay@3.0", "one start@3.5", "one complete@4.5",
                                 "two delay@4.5", "two start@4.5", "two complete@6.5"));
}

TEST_F(AudioService, AnyEndLetsAQueueOfAnotherKindGoOnAndStartsNothingTwice) {
  EXPECT_NEAR(audio.PlaySoundEffect(kTap, {.isAddToStack = true}), 1, 0.02);
  // Here the voice does wait for the effect, because the effect was itself added to the stack.
  EXPECT_NEAR(audio.PlayVoice(kOne, {.isAddToStack = true, .callback = Listener("one")}), 1 + 1,
              0.02);
  stage.Wait(2.5f);
  EXPECT_THAT(heard, ElementsAre("one delay@1.0", "one start@1.0", "one complete@2.0"));

  // The effect's end finds the speaking voice first in its queue, and lets it be.
  heard.clear();
  // Nothing is playing at 2.5, so even a stacked voice starts at once. The effect ends at 3.5, in
  // the middle of it, and must not start it again.
  audio.PlayVoice(kThree, {.isAddToStack = true, .callback = Listener("three")});
  audio.PlaySoundEffect(kTap);
  stage.Wait(3.5f);
  EXPECT_THAT(heard, ElementsAre("three delay@2.5", "three start@2.5", "three complete@5.5"));
}

TEST_F(AudioService, ANewVoiceFadesTheSpeakingOneAndDropsTheQueue) {
  audio.PlayVoice(kThree, {.callback = Listener("three")});
  audio.PlayVoice(kTwo, {.isAddToStack = true, .callback = Listener("two")});
  stage.Wait(0.98f);
  heard.clear();
  audio.PlayVoice(kOne);
  stage.Wait(3);
  // The dropped voice still reports start and complete, so that whoever waits for it can go on.
  // The speaking one reports its end only when its fade is over, about 0.4 s later.
  EXPECT_THAT(heard, ElementsAre("two start@1.0", "two complete@1.0", "three complete@1.4"));
  // Only two clips ever sounded: the dropped voice was reported but not played.
  EXPECT_THAT(stage.Texts("audio", "path"), ElementsAre(HasSubstr("_03"), HasSubstr("_01")));
}

TEST_F(AudioService, ListenersMayStartAndEndPlaysAtAnyEvent) {
  const auto at = [this](AUDIO_EVENT when, std::function<void()> act) {
    return PlaySoundClass::actionSoundClass(&audio, [=](const PlaySoundClass&, AUDIO_EVENT event) {
      if (event == when) act();
    });
  };
  // The listener ends its own voice from within its start event, and no sound may come of it.
  audio.PlayVoice(kTwo,
                  {.callback = at(AUDIO_EVENT::play_start, [&] { audio.FadeVoiceOut(kTwo, 0); })});
  stage.Wait(0.1f);
  EXPECT_THAT(stage.Events("audio"), IsEmpty());

  int drops = 0;
  audio.PlayVoice(kThree);
  for (int i = 0; i < 2; ++i) {
    audio.PlayVoice(kTwo, {.isAddToStack = true, .callback = at(AUDIO_EVENT::play_complete, [&] {
                                                   ++drops;
                                                   // Each dropped voice starts another while the
                                                   // controller is still busy replacing voices. Both
                                                   // drops must be reported exactly once, and the new
                                                   // plays must not leave anything sounding.
                                                   audio.PlayVoice(kOne);
                                                 })});
  }
  audio.PlayVoice(kOne);
  stage.Wait(2);
  EXPECT_EQ(drops, 2);
  EXPECT_THAT(Volumes(), IsEmpty());
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(AudioService, RefusedPlaysReportAtOnceButTheStoryIsNeverRefused) {
  ConfigMain::SetIsPlayVoice(false);
  ConfigMain::SetIsPlayMusic(false);
  ConfigMain::SetIsPlaySfx(false);
  EXPECT_EQ(audio.PlayVoice(kStory), 1);
  // A refused voice answers 0 but sends all three events at once, so code waiting for its end is
  // not left hanging.
  EXPECT_EQ(audio.PlayVoice(kOne, {.callback = Listener("one")}), 0);
  EXPECT_THAT(heard, ElementsAre("one delay@0.0", "one start@0.0", "one complete@0.0"));
  EXPECT_EQ(audio.GetVoiceLength(kOne), 0);
  audio.PlayMusic(kTune);
  audio.PlaySoundEffect(kTap);
  stage.Wait(0.6f);
  // After 0.6 s only the one-second story is left, at its catalogue volume.
  EXPECT_THAT(Volumes(), ElementsAre(0.85f));
}

TEST_F(AudioService, AMissingVoiceReportsAtOnceUnlessItIsTheStory) {
  audio.PlayVoice(kThree);
  // The missing story sends no event at all, unlike the missing praise on the next line.
  EXPECT_EQ(audio.PlayVoice(VOICE_TYPE::INTRODUCTION_EPILOGUE, {.callback = Listener("story")}), 0);
  EXPECT_EQ(audio.PlayVoice(VOICE_TYPE::WELL_DONE, {.callback = Listener("praise")}), 0);
  stage.Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("praise delay@0.0", "praise start@0.0", "praise complete@0.0"));
  // The three-second voice is gone after half a second, so a missing voice still ends the one that
  // was speaking.
  EXPECT_FALSE(audio.IsVoicePlayNow());
}

TEST_F(AudioService, OnlyAClipThatOughtToExistIsAFault) {
  // Without a clip the answer is -1, but with a delay it is 0.
  EXPECT_EQ(audio.PlaySoundEffect(SOUND_TYPE::NONE), -1);
  EXPECT_EQ(audio.PlaySoundEffect(SOUND_TYPE::NONE, {.delay = 1}), 0);
  audio.PlayVoice(VOICE_TYPE::LEVEL_06_VIRGO);
  ConfigMain::SetCurrentLanguage("ru");  // Has no recordings here.
  audio.PlayVoice(kOne);
  EXPECT_THAT(stage.Faults(), IsEmpty());

  ConfigMain::SetCurrentLanguage("en");
  audio.PlayVoice(VOICE_TYPE::NUMBER_9);
  audio.PlaySoundEffect(SOUND_TYPE::Boy_No);
  audio.PlayMusic(MUSIC_TYPE::TOYS_ROOM);
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("Sounds/Voice/en/Number_09-en"),
                                          HasSubstr("Sounds/Effects/Boy/Boy_No"),
                                          HasSubstr("Sounds/Music/ToysRoom")));
}

TEST_F(AudioService, MusicFadesInToItsOwnVolumeEvenOutOfAFadeOut) {
  audio.PlayMusic(kTune);
  audio.SetVolume(MUSIC_TYPE::ALL, 0);
  audio.FadeMusicIn(kTune);
  stage.Wait(0.3f);
  // Halfway to 0.15 after 0.3 s, so the whole fade takes 0.6 s. It aims at the catalogue's volume
  // and not at the 0 set before.
  EXPECT_THAT(Volumes(), ElementsAre(FloatNear(0.075f, 1e-4f)));
  audio.FadeMusicOut(kTune);
  stage.Wait(0.3f);
  // Takes over while the fade-out is half done; the long wait shows that the older fade does not
  // end the music later.
  audio.FadeMusicIn(MUSIC_TYPE::ALL, AudioController::kDefaultFadeTime);
  stage.Wait(5);
  EXPECT_THAT(Volumes(), ElementsAre(0.15f));
}

TEST_F(AudioService, EachPlayOfOneClipFadesByItselfTheNewestFirst) {
  for (const float volume : {0.1f, 0.2f, 0.3f}) {
    audio.PlaySoundEffect(kTap, {.volume = volume, .isLoop = true});
  }
  stage.Wait(2);
  // The last argument limits how many plays are faded. The newest, at 0.3, goes at once and the
  // other two stay.
  audio.FadeSoundOut(kTap, 0, 1);
  EXPECT_THAT(Volumes(), ElementsAre(0.1f, 0.2f));
  audio.FadeSoundOut(kTap, 0.5f);
  stage.Wait(0.5f);
  EXPECT_FALSE(audio.IsSoundPlayNow());
  EXPECT_EQ(stage.Events("audio_end").size(), 3u);
}

TEST_F(AudioService, APauseHushesLoopsAndBringsBackOnlyThoseThatWereNotEnding) {
  audio.PlayMusic(kTune);
  for (const float volume : {0.1f, 0.2f, 0.3f}) {
    audio.PlaySoundEffect(kTap, {.volume = volume, .isLoop = true});
  }
  audio.FadeSoundOut(kTap, 1, 1);
  Clock::SetScale(0);
  audio.FadeLoopAudio(AUDIO_TYPE::sound, FADE_TYPE::fadeOut, 0.5f);
  stage.Wait(0.5f);
  // The two hushed loops stay in the list at 0, ready to come back. The newest keeps to its own
  // one-second fade and is halfway down from 0.3.
  EXPECT_THAT(Volumes(), ElementsAre(0.15f, 0, 0, FloatNear(0.15f, 1e-4f)));
  audio.FadeLoopAudio(AUDIO_TYPE::sound, FADE_TYPE::fadeIn, 0.5f);
  stage.Wait(0.5f);
  // The newest finished its fade meanwhile, so bringing the loops back does not revive it.
  EXPECT_THAT(Volumes(), ElementsAre(0.15f, 0.1f, 0.2f));
}

TEST_F(AudioService, FadeOutAllEndsEverythingForGoodAndCancelsItsDelayedCall) {
  audio.PlayMusic(kTune);
  audio.PlayVoice(kThree, {.callback = Listener("three")});
  audio.PlayVoice(kTwo, {.isAddToStack = true, .callback = Listener("two")});
  audio.FadeOutAll(2);
  stage.Wait(1);
  audio.FadeOutAll();
  // Music already being ended for good cannot be faded in again.
  audio.FadeMusicIn(kTune);
  stage.Wait(0.6f);
  // The fade begins at 1.0 and takes 0.6 s. The queued voice is dropped without any event.
  EXPECT_THAT(heard, ElementsAre("three delay@0.0", "three start@0.0", "three complete@1.6"));
  EXPECT_THAT(Volumes(), IsEmpty());

  audio.PlayMusic(kTune);
  // Waits past 2.0, when the first, delayed call was due; the new music would end if that call
  // were still pending.
  stage.Wait(2);
  EXPECT_THAT(Volumes(), ElementsAre(0.15f));
}

TEST_F(AudioService, ADelayedRefusalCountsGameTimeAndOutlastsAnAllowance) {
  audio.SetVoiceAllow(false, 1);
  audio.SetSxfAllow(false, 1);
  audio.SetSxfAllow(false, 0);  // This one takes the place of its delayed twin.
  EXPECT_EQ(audio.PlaySoundEffect(kTap), 0);
  // Allows voices now but leaves the refusal due in one second in place.
  audio.SetVoiceAllow(true, 0);
  audio.SetSxfAllow(true, 0);

  Clock::SetScale(0);
  stage.Wait(2);
  // Two seconds have passed, but none of game time, so the refusal has not yet come.
  EXPECT_EQ(audio.PlayVoice(kOne), 1);
  Clock::SetScale(1);
  stage.Wait(2);
  EXPECT_EQ(audio.PlayVoice(kOne), 0);
  // Effects play again, since their delayed refusal was replaced and the one that replaced it was
  // lifted.
  EXPECT_EQ(audio.PlaySoundEffect(kTap), 1);
}

}  // namespace
}  // namespace orlo
