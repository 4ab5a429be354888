/*
 * Checks playback in two ways: by the start and end events that the stage notes, and by the
 * samples of a recorded mix. Sources are made by AddSource from generated clips. Where a mix is
 * read, the stage lives in an inner block, so that it is gone before the file is opened.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "support/stage.h"
#include "support/wav.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The resource has to be added before Load looks for it by name. The bytes go in as given, under
// an .opus name even when they are WAV.
AudioSource& AddSource(Stage& stage, const std::string& name, std::string_view wav) {
  stage.AddResource(name + ".opus", wav);
  AudioSource& source = Node::Create(name).AddComponent<AudioSource>();
  source.clip = AudioClip::Load(name);
  return source;
}

int SampleAt(double seconds) { return static_cast<int>(seconds * kWavRate); }

TEST(Audio, ClipsKeepTheSameTimeHeardOrNotAndThroughAPause) {
  const TemporaryFolder folder;
  for (const std::filesystem::path& recordFile : {{}, folder.path() / "mix.wav"}) {
    Stage stage({.recordFile = recordFile});
    AudioSource& source = AddSource(stage, "Beep", MakeWav(0.5f));
    // Game time stands still, yet the clip must run on: half a second is 30 ticks at 60 a second.
    Clock::SetScale(0);
    source.volume = 0.25f;
    source.Play();
    ASSERT_TRUE(stage.WaitUntil([&] { return !source.IsPlaying(); }, 1));
    EXPECT_EQ(Clock::TickCount(), 30);
    EXPECT_EQ(stage.Events("audio").at(0)["volume"], Value(0.25f));
    EXPECT_EQ(stage.Events("audio_end").at(0).time, 0.5);
  }
}

TEST(Audio, ALoopEndsOnlyWithItsSourceAndEveryPlayGetsOneEnd) {
  Stage stage;
  AudioSource& source = AddSource(stage, "Hum", MakeWav(0.1f));
  source.loop = true;
  source.Play();
  stage.Wait(1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(stage.Events("audio_end").empty());

  // Playing again ends the first play and switching the node off ends the second. The third Play,
  // on an inactive node, makes no event, which leaves two starts and two ends.
  source.Play();
  source.node().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(stage.Events("audio").size(), 2u);
  EXPECT_EQ(stage.Events("audio_end").size(), 2u);
}

TEST(Audio, CachedAndStreamedLoopsAreMixedSampleForSampleWithoutAGap) {
  // Climbs by 1/2018 a sample and drops back every 1009. At half volume a slip of one sample
  // changes a ramp by only 0.00025, within the tolerance, but misses by about 0.25 where the ramp
  // drops.
  const auto saw = [](int index) { return static_cast<float>(index % 1009) / 2018; };
  for (const float length : {0.21f, 2.51f}) {
    const TemporaryFolder folder;
    {
      Stage stage({.recordFile = folder.path() / "mix.wav"});
      AudioSource& source = AddSource(stage, "Tune", MakeWav(length, saw));
      source.loop = true;
      source.volume = 0.5f;
      source.Play();
      stage.Wait(6);
    }
    const std::vector<float> mix = ReadRecording(folder.path() / "mix.wav");
    ASSERT_EQ(std::ssize(mix), SampleAt(6));
    const int period = static_cast<int>(std::lround(length * kWavRate));
    for (int i = SampleAt(0.1); i < SampleAt(6); ++i) {
      ASSERT_NEAR(mix[i], 0.5f * saw(i % period), 1e-3) << length << " s, sample " << i;
    }
  }
}

TEST(Audio, VolumeMuteAndSideChangeWhatIsSoundingAndALongClipIsHeardToItsEnd) {
  const TemporaryFolder folder;
  {
    Stage stage({.recordFile = folder.path() / "mix.wav"});
    AudioSource& source = AddSource(stage, "Tone", MakeWav(3, [](int) { return 0.5f; }));
    source.Play();
    stage.Wait(0.5f);
    source.mute = true;
    stage.Wait(0.5f);
    source.mute = false;
    source.spatialBlend = 1;
    source.node().SetX(700);
    stage.Wait(0.5f);
    source.spatialBlend = 0;
    source.volume = 0.2f;
    stage.Wait(2);
  }
  const std::vector<float> left = ReadRecording(folder.path() / "mix.wav", 0);
  const std::vector<float> right = ReadRecording(folder.path() / "mix.wav", 1);
  // The tone of 0.5 is heard in full, then muted, then at volume 0.2 as 0.1. It still sounds at
  // 2.999 s and is over at 3.1 s, so the muted half second counted towards its 3 s.
  for (const auto& [time, level] : {std::pair{0.25, 0.5}, {0.75, 0}, {2.999, 0.1}, {3.1, 0}}) {
    EXPECT_NEAR(left.at(SampleAt(time)), level, 1e-3) << time;
    EXPECT_NEAR(right.at(SampleAt(time)), level, 1e-3) << time;
  }
  // By now the node stands at x = 700 with full spatial blend, so the right side must be clearly
  // louder.
  EXPECT_GT(right[SampleAt(1.25)], 0.3f + left[SampleAt(1.25)]);
}

TEST(Audio, ABrokenClipIsOneErrorAndThenMissing) {
  Stage stage;
  AudioSource& source = AddSource(stage, "Broken", "OggS, but not for long");
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // Neither loading the broken clip again nor asking for an absent one may add a fault to the
  // single one expected below.
  EXPECT_FALSE(AudioClip::Load("Broken"));
  EXPECT_FALSE(AudioClip::Load("Absent"));
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("Broken.opus")));
}

}  // namespace
}  // namespace orlo
