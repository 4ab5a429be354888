/*
 * Holds the settings of one sound and passes playing and stopping on to `Audio`, which reads
 * `Gain` and `Pan` back every tick while it sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "engine/scene/describe.h"

namespace orlo {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend);
}

void AudioSource::Play() {
  Stop();
  if (clip && IsRunning()) Audio::Start(*this, clip, loop);
}

void AudioSource::Stop() { Audio::Stop(*this); }
bool AudioSource::IsPlaying() const { return Audio::IsPlaying(*this); }
float AudioSource::Gain() const { return mute ? 0 : Clamp01(volume); }

float AudioSource::Pan() const {
  const float halfViewWidth = Screen::kViewHeight * Screen::Aspect() / 2;
  // Half a half-width right of the world's centre at a blend of 0.5 gives 0.5 * 0.5 = 0.25.
  return Clamp01(spatialBlend) * std::clamp(node().Position().x / halfViewWidth, -1.0f, 1.0f);
}

}  // namespace orlo
