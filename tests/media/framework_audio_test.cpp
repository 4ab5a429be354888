/*
 * Covers sound from the callers placed on nodes to the one AudioManager that owns the music
 * source, keeps the effect sources and stores volumes and mutes. A caller plays when its trigger
 * option fires or when Play is called, and may be refused because its clip is sounding already, a
 * fade is on or no manager exists. The tests count the sources that sound, or read the settings
 * store, after each step. The manager is created by the first call of Instance, so the order of
 * calls matters where its absence is tested.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/settings_store.h"
#include "framework/core/camera_fade.h"
#include "framework/input/global_press_controller.h"
#include "media/audio_caller.h"
#include "support/stage.h"
#include "support/wav.h"

namespace orlo {
namespace {

class FrameworkAudio : public testing::Test {
 protected:
  FrameworkAudio() {
    // The three types are added before any scene text that names them is loaded.
    Types::Add<AudioCaller, AudioManager, RandomAudioCaller>();
    for (const char* clip : {"Bell", "Drum", "Tune"}) {
      // The clips are WAV data under ".opus" paths, made by the test, so no sound files are
      // needed.
      stage.AddResource(fmt::format("Sounds/Effects/{}.opus", clip), MakeWav(1));
    }
  }

  void Load(std::string_view callers) { stage.Load(callers); }
  AudioCaller& Caller(std::string_view path) { return stage.Get<AudioCaller>(path); }

  /// The effect sources that are sounding now.
  int Playing() const {
    // Empty references in the list are skipped. Asking for Instance creates a manager if there is
    // none, so this must not be called where a test needs the manager to be missing.
    int playing = 0;
    for (const Ref<AudioSource>& source : AudioManager::Instance().SoundEffectsSource()) {
      if (source && source->IsPlaying()) ++playing;
    }
    return playing;
  }

  // Declared before the stage, whose initializer takes its path. Members are destroyed in reverse
  // order, so the folder also outlives the stage.
  TemporaryFolder noContent;
  Stage stage{{.contentFolder = noContent.path()}};
};

TEST_F(FrameworkAudio, AFreshManagerStoresItsDefaults) {
  AudioManager& manager = AudioManager::Instance();
  // The fallback of -1 tells a missing key from a stored value: without the write, each of these
  // would read -1.
  EXPECT_EQ(SettingsStore::GetFloat("BackVolume", -1), 1);
  EXPECT_EQ(SettingsStore::GetFloat("EffectVolume", -1), 1);
  EXPECT_EQ(SettingsStore::GetInt("BackMute", -1), 0);
  EXPECT_EQ(SettingsStore::GetInt("EffectMute", -1), 0);
  EXPECT_EQ(manager.BackgroundMusicSource().node().name, "BackgroundAudioObject");
  EXPECT_TRUE(manager.BackgroundMusicSource().loop);
}

TEST_F(FrameworkAudio, AVolumeOfNothingMutesAndUnmutingWaitsForAVolume) {
  AudioManager& manager = AudioManager::Instance();
  // A volume of 0 mutes, and unmuting is refused while it stays at 0. Setting 0.5 then both
  // changes the volume and lifts the mute, with no further call.
  manager.SetEffectVolume(0);
  EXPECT_TRUE(manager.EffectSoundIsMuted());
  manager.SetEffectSoundIsMuted(false);
  EXPECT_TRUE(manager.EffectSoundIsMuted());
  manager.SetEffectVolume(0.5f);
  EXPECT_FALSE(manager.EffectSoundIsMuted());
  EXPECT_EQ(SettingsStore::GetFloat("EffectVolume"), 0.5f);
  manager.SetBackgroundMusicIsMuted(true);
  EXPECT_TRUE(manager.BackgroundMusicSource().mute);
  EXPECT_EQ(SettingsStore::GetInt("BackMute"), 1);

  // A new manager reads them back, and takes the old one's place.
  const Ref<AudioManager> old = &manager;
  // The values must come from the store, as the new component is given none. The short wait lets
  // the old manager be destroyed, which the emptied reference shows.
  AudioManager& next = Node::Create("Next").AddComponent<AudioManager>();
  stage.Wait(0.1f);
  EXPECT_EQ(&AudioManager::Instance(), &next);
  EXPECT_FALSE(old);
  EXPECT_EQ(next.EffectVolume(), 0.5f);
  EXPECT_TRUE(next.BackgroundMusicIsMuted());
}

TEST_F(FrameworkAudio, OneSoundOfAKindAndSourcesAreReused) {
  Load(R"([{"name": "A", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
                                         "m_soundPlayerOption": "Custom"}},
           {"name": "B", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
                                         "m_soundPlayerOption": "Custom"}}])");
  // Both callers hold the same clip, so B is refused while A sounds, and it gets no source of its
  // own either.
  Caller("A").Play(false);
  Caller("B").Play(false);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(stage["B"].GetAll<AudioSource>().empty());

  // Idle sources on the caller: the first is reused and the others go.
  stage["B"].AddComponent<AudioSource>();
  stage["B"].AddComponent<AudioSource>();
  // Long enough for A's bell to end; otherwise B would be refused once more and its idle sources
  // would stay untouched.
  stage.Wait(1.5f);
  Caller("B").Play(false);
  // The surplus source is gone after this tick, which leaves one of the two.
  stage.Tick();
  EXPECT_EQ(stage["B"].GetAll<AudioSource>().size(), 1u);
  EXPECT_EQ(Playing(), 1);
  Caller("B").Stop();
  EXPECT_EQ(Playing(), 0);
}

TEST_F(FrameworkAudio, TriggersComeFromStepsMessagesAndGlobalPresses) {
  // "Start" names no trigger and so shows the default, playing on start. The counts then run 1, 2
  // with the click, 1 when the release stops the bell, and 2 with the global press.
  Load(R"([{"name": "Click", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
                                             "m_soundPlayerOption": "OnClick",
                                             "m_soundStopperOption": "OnRelease"}},
           {"name": "Global", "AudioCaller": {"m_clip": "Sounds/Effects/Drum",
                                              "m_soundPlayerOption": "OnGlobalPress"}},
           {"name": "Start", "AudioCaller": {"m_clip": "Sounds/Effects/Tune"}}])");
  EXPECT_EQ(Playing(), 1);  // on start
  stage["Click"].Send("OnClick");
  EXPECT_EQ(Playing(), 2);
  // OnPress with false is the release, which is this caller's stopper.
  stage["Click"].Send("OnPress", Value(false));
  EXPECT_EQ(Playing(), 1);
  GlobalPressController::OnGlobalPress().Raise(true);
  EXPECT_EQ(Playing(), 2);
}

TEST_F(FrameworkAudio, AFadeSilencesCallersThatMayNotPlayInIt) {
  Load(R"([{"name": "Quiet", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
                                             "m_canPlayInFade": false,
                                             "m_soundPlayerOption": "Custom"}}])");
  // The fade only has to exist; nothing needs to be started on it.
  CameraFade::Instance();
  Caller("Quiet").Play(false);
  EXPECT_EQ(Playing(), 0);
  // The argument true overrides the ban on playing in a fade, where false was refused.
  Caller("Quiet").Play(true);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(FrameworkAudio, OnlyBackgroundMusicPlaysOnDestructionAndOnlyWithAManager) {
  Load(R"([{"name": "Effect", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
                                              "m_soundPlayerOption": "OnDestroy"}},
           {"name": "Music", "AudioCaller": {"m_clip": "Sounds/Effects/Tune",
                                             "m_isBackgroundMusic": true,
                                             "m_soundPlayerOption": "OnDestroy"}}])");
  // With no manager the dying music caller stays silent, and it must not create one just to play.
  // This step therefore comes before the first use of Instance in the test.
  Destroy(&stage["Music"]);
  stage.Tick();
  EXPECT_FALSE(AudioManager::InstanceExists());
  AudioManager& manager = AudioManager::Instance();
  Destroy(&stage["Effect"]);
  stage.Tick();
  EXPECT_EQ(Playing(), 0);
  EXPECT_FALSE(manager.BackgroundMusicSource().IsPlaying());

  // The same music caller again, now with a manager in place: this time its destruction starts the
  // music.
  Load(R"([{"name": "Music", "AudioCaller": {"m_clip": "Sounds/Effects/Tune",
                                             "m_isBackgroundMusic": true,
                                             "m_soundPlayerOption": "OnDestroy"}}])");
  Destroy(&stage["Music"]);
  stage.Tick();
  EXPECT_TRUE(AudioManager::Instance().BackgroundMusicSource().IsPlaying());
}

TEST_F(FrameworkAudio, ARandomCallerDrawsItsClipWithinItsChance) {
  RandomClipsStruct clips;
  // A chance above 100 is cut to 100. Even then an empty list gives no clip, so null does not
  // always mean an unlucky draw.
  clips.SetProbChanceToCall(150);
  EXPECT_EQ(clips.ProbChanceToCall(), 100);
  EXPECT_EQ(clips.GetClip(), nullptr);  // no clips
  clips.Clips().push_back(AudioClip::Load("Sounds/Effects/Bell"));
  EXPECT_NE(clips.GetClip(), nullptr);
  clips.SetProbChanceToCall(0);
  // One null could be luck at a small chance; twenty in a row make a chance of 0 believable.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(clips.GetClip(), nullptr);

  Load(R"([{"name": "Random", "RandomAudioCaller": {"m_soundPlayerOption": "Custom",
    "m_clipsToRandomize": {"m_clips": ["Sounds/Effects/Bell", "Sounds/Effects/Drum"]}}}])");
  // The scene sets no chance, so the default has to yield a clip for this single draw to hold.
  EXPECT_NE(stage.Get<RandomAudioCaller>("Random").GetClip(), nullptr);
}

}  // namespace
}  // namespace orlo
