#pragma once

#include "media/audio_controller.h"

namespace orlo {

/// From the start of the main menu or the level select to its music.
inline constexpr float kMenuMusicDelay = 0.1f;

/// Lets one track rise from silence while the other, if it is playing, fades out.
inline void CrossFadeMusic(MUSIC_TYPE from, MUSIC_TYPE to) {
  AudioController& audio = AudioController::Instance();
  audio.PlayMusic(to);
  audio.SetVolume(to, 0);
  audio.FadeMusicOut(from, AudioController::kDefaultFadeTime);
  audio.FadeMusicIn(to, AudioController::kDefaultFadeTime);
}

}  // namespace orlo
