/*
 * Builds the lists that pair each music, voice and sound identifier with its name, from the same
 * clip tables that define the enums.
 */
#include "media/audio_ids.h"

namespace orlo {

// A row ORLO_CLIP(A, 5, ...) becomes {A, "A"}; the number is dropped.
#define ORLO_CLIP(id, ...) {id, #id},

template <>
const std::vector<Enumerator<MUSIC_TYPE>>& Enumerators() {
  using enum MUSIC_TYPE;
  // Built on the first call, with the table's rows between NONE and ALL.
  static const std::vector<Enumerator<MUSIC_TYPE>> all = {{NONE, "NONE"},
#include "media/music_clips.inc"
                                                          {ALL, "ALL"}};
  return all;
}

template <>
const std::vector<Enumerator<VOICE_TYPE>>& Enumerators() {
  using enum VOICE_TYPE;
  static const std::vector<Enumerator<VOICE_TYPE>> all = {{NONE, "NONE"},
#include "media/voice_clips.inc"
                                                          {ALL, "ALL"}};
  return all;
}

template <>
const std::vector<Enumerator<SOUND_TYPE>>& Enumerators() {
  using enum SOUND_TYPE;
  static const std::vector<Enumerator<SOUND_TYPE>> all = {{NONE, "NONE"},
#include "media/sound_clips.inc"
                                                          {ALL, "ALL"}};
  return all;
}

#undef ORLO_CLIP

}  // namespace orlo
