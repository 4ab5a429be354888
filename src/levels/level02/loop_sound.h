#pragma once

#include "media/audio_controller.h"

namespace orlo {

/// Starts an engine's looped sound from silence.
inline void FadeLoopIn(SOUND_TYPE sound, float seconds, float volume = kDefaultVolume) {
  AudioController& audio = AudioController::Instance();
  audio.PlaySoundEffect(sound, {.volume = volume, .isLoop = true});
  audio.SetVolume(sound, 0);
  audio.FadeSoundIn(sound, seconds);
}

}  // namespace orlo
