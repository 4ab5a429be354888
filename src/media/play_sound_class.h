#pragma once

#include <string>

#include "engine/base/event.h"
#include "media/audio_ids.h"

namespace orlo {

class AudioSource;

/// One requested play in the audio service's list. It waits its turn if it is stacked, then waits
/// out its delay, plays, and completes.
struct PlaySoundClass {
  enum class AUDIO_TYPE { none, voice, music, sound };
  /// They come in the order `play_start_defore_delay`, `play_start`, `play_complete`.
  enum class AUDIO_EVENT { play_start, play_complete, play_start_defore_delay };
  using actionSoundClass = Callback<void(const PlaySoundClass&, AUDIO_EVENT)>;

  static constexpr double kNotBegun = -1;

  actionSoundClass OnAudioSoundClass = {};
  std::string audioPath = {};
  /// Empty once the entry has completed or was dropped.
  Ref<AudioSource> audioSource = {};
  bool isAddToStack = false;
  AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
  float delay = 0;
  /// What a fade-in returns to.
  float volume = 1;
  bool isLoop = false;
  VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
  SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
  MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
  /// By `Clock::Fixed`. A loop is never stamped.
  double timePlayBegin = kNotBegun;
  /// Its delay, or its sound, is under way.
  bool isStarted = false;
  /// A fade-out that will complete the entry is under way.
  bool isEnding = false;

  bool HasBegun() const { return timePlayBegin != kNotBegun; }
  bool IsQueued() const { return isAddToStack && !HasBegun(); }
};

using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
using AUDIO_EVENT = PlaySoundClass::AUDIO_EVENT;

}  // namespace orlo
