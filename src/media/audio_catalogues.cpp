/*
 * Turns music, voice and sound types into clip names by finding their number in constant tables
 * built from the included lists. Entries with several variants get a random one, while the
 * reaction voices go through DrawVariant, which remembers the last draw. Voice names also end in
 * the current language.
 */
#include "media/audio_catalogues.h"

#include <map>
#include <span>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/base/run_long.h"
#include "media/config_main.h"

namespace orlo {
namespace {

/// A row of a catalogue.
struct Clip {
  int number = 0;
  std::string_view pattern = {};
  int variants = 1;
  double volume = 1;

  std::string Name(int variant) const { return fmt::format(fmt::runtime(pattern), variant); }
  std::string DrawName() const { return Name(variants > 1 ? Random::Int(1, variants) : 1); }
};

// Drops the id and keeps the rest of an entry as the initializer of one row.
#define ORLO_CLIP(id, ...) {__VA_ARGS__},
constexpr Clip kMusic[] = {
#include "media/music_clips.inc"
};
constexpr Clip kVoices[] = {
#include "media/voice_clips.inc"
};
constexpr Clip kSounds[] = {
#include "media/sound_clips.inc"
};
#undef ORLO_CLIP

// An unlisted type gives a default row: an empty name and volume 1.
Clip Find(std::span<const Clip> catalogue, auto type) {
  for (const Clip& clip : catalogue) {
    if (clip.number == static_cast<int>(type)) return clip;
  }
  return {};
}

/// Praise and correction are heard so often that no variant may come twice in a row.
struct Reaction {
  VOICE_TYPE type;
  int englishVariants;
  int russianVariants;
};

constexpr Reaction kReactions[] = {
    {VOICE_TYPE::TRUE, 6, 6}, {VOICE_TYPE::WELL_DONE, 1, 6}, {VOICE_TYPE::FALSE, 5, 9}};

RunLong<std::map<VOICE_TYPE, int>> previousVariants;

// Redraws until the variant differs from the last: after 4, draws of 4 and 2 give 2. The stored
// value starts at 0, so the first draw stands.
int DrawVariant(const Reaction& reaction, std::string_view lang) {
  const int count = lang == "en"   ? reaction.englishVariants
                    : lang == "ru" ? reaction.russianVariants
                                   : 0;
  int& previous = (*previousVariants)[reaction.type];
  // Must return before the loop, which could not end with a single variant.
  if (count <= 1) return previous = 1;
  int variant = previous;
  while (variant == previous) variant = Random::Int(1, count);
  return previous = variant;
}

std::string DrawVoiceName(VOICE_TYPE type, std::string_view lang) {
  const Clip clip = Find(kVoices, type);
  for (const Reaction& reaction : kReactions) {
    if (reaction.type == type) return clip.Name(DrawVariant(reaction, lang));
  }
  return clip.DrawName();
}

}  // namespace

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
  return Find(kMusic, type).DrawName();
}

std::string VoiceDefines::GetVoiceStrByType(VOICE_TYPE type) {
  const std::string lang = ConfigMain::CurrentLanguage();
  const std::string name = DrawVoiceName(type, lang);
  // An empty name stays empty instead of becoming a bare language suffix.
  return name.empty() ? name : name + '-' + lang;
}

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
  return Find(kSounds, type).DrawName();
}

float SoundDefines::GetVolume(SOUND_TYPE type) {
  return static_cast<float>(Find(kSounds, type).volume);
}

}  // namespace orlo
