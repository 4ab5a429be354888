#pragma once

#include <string>

#include "media/audio_ids.h"

namespace orlo {

// From an identifier to its clip's name and default volume. An identifier without a clip has the
// name "". Where there are variants, each call draws one.

class MusicDefine {
 public:
  /// The name under Sounds/Music.
  static std::string GetMusicStrByType(MUSIC_TYPE type);
  static constexpr float GetVolume(MUSIC_TYPE) { return 0.15f; }
};

class VoiceDefines {
 public:
  /// The name under Sounds/Voice/<language>, which ends in the current language: "Number_03-en".
  /// Praise and correction never repeat their last variant.
  static std::string GetVoiceStrByType(VOICE_TYPE type);
  static constexpr float GetVolume() { return 0.85f; }
};

class SoundDefines {
 public:
  /// The folder and name under Sounds/Effects.
  static std::string GetSoundStrByType(SOUND_TYPE type);
  static float GetVolume(SOUND_TYPE type);
};

}  // namespace orlo
