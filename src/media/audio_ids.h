#pragma once

#include "engine/base/enum_names.h"

namespace orlo {

// The identifiers of all that the game can play; the three tables list them with their clips.
// `NONE` names no clip. Nor does `ALL`, which matches any identifier in fades and volume changes.

#define ORLO_CLIP(id, number, ...) id = number,

enum class MUSIC_TYPE {
  NONE = 0,
#include "media/music_clips.inc"
  ALL = 999999
};

/// Up to 50 the story, then praise and correction, the numbers, and from 1100 on a hundred a level.
enum class VOICE_TYPE {
  NONE = 0,
#include "media/voice_clips.inc"
  ALL = 999999
};

enum class SOUND_TYPE {
  NONE = 0,
#include "media/sound_clips.inc"
  ALL = 999999
};

#undef ORLO_CLIP

/// The story is narrated by its own setting, whether or not the other voices are on.
constexpr bool IsStoryVoice(VOICE_TYPE type) { return static_cast<int>(type) <= 50; }

template <>
const std::vector<Enumerator<MUSIC_TYPE>>& Enumerators();
template <>
const std::vector<Enumerator<VOICE_TYPE>>& Enumerators();
template <>
const std::vector<Enumerator<SOUND_TYPE>>& Enumerators();

}  // namespace orlo
