// The clips themselves, as the game's catalogues name them and its decoder reads them.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"
#include "media/audio_catalogues.h"
#include "media/config_main.h"
#include "support/stage.h"

namespace orlo {
namespace {

// A clip's loudest sample must lie between these two bounds, or it counts as silent or clipped.
constexpr float kLeastPeak = 0.03f;
constexpr float kMostPeak = 0.95f;

/// The resource paths of every identifier's clips, each variant found by drawing often enough.
template <class Id>
std::set<std::string> AllPaths(const std::string& folder, std::string (*draw)(Id)) {
  std::set<std::string> paths;
  // Identifiers without a clip give an empty name and add no path.
  for (const auto& each : Enumerators<Id>()) {
    for (int i = 0; i < 200; ++i) {
      if (const std::string name = draw(each.value); !name.empty()) paths.insert(folder + name);
    }
  }
  return paths;
}

std::set<std::string> AllVoices(const std::string& language) {
  // The language must be set first, as the names drawn depend on it and have to match the folder.
  ConfigMain::SetCurrentLanguage(language);
  return AllPaths(fmt::format("Sounds/Voice/{}/", language), VoiceDefines::GetVoiceStrByType);
}

struct Measures {
  float peak = 0;
  /// Two clips that agree in it are the same sound.
  double energy = 0;
};

Measures Measure(const AudioClip& clip) {
  Decoder decoder(clip.file);
  const std::vector frames = decoder.Read(decoder.FrameCount());
  // A clip that decodes to fewer frames than it announces is cut short.
  EXPECT_EQ(std::ssize(frames), decoder.FrameCount()) << "it breaks off";
  Measures measures;
  for (const auto [left, right] : frames) {
    measures.peak = std::max({measures.peak, std::abs(left), std::abs(right)});
    // Sums the squares of all samples: a frame of 0.5 and -0.2 adds 0.29 and sets the peak to at
    // least 0.5.
    measures.energy += left * left + right * right;
  }
  return measures;
}

TEST(Clips, EveryVariantOfEveryIdentifierIsASoundOfItsOwnNeitherSilentNorClipped) {
  Stage stage;
  // The exact counts make a lost or added variant show up. The braces are evaluated in order, so
  // each voice set is drawn in its own language.
  const std::pair<std::set<std::string>, std::size_t> kinds[] = {
      {AllVoices("en"), 107},
      {AllVoices("ru"), 116},
      {AllPaths("Sounds/Music/", MusicDefine::GetMusicStrByType), 13},
      {AllPaths("Sounds/Effects/", SoundDefines::GetSoundStrByType), 181}};

  // Shared by all kinds, so an effect that repeats a voice is found too.
  std::map<double, std::string> pathByEnergy;
  for (const auto& [paths, count] : kinds) {
    EXPECT_EQ(paths.size(), count);
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      const auto clip = AudioClip::Load(path);
      if (!clip) {
        ADD_FAILURE() << "it is missing";
        // Goes on to the next clip, so one run names every missing one.
        continue;
      }
      const auto [peak, energy] = Measure(*clip);
      EXPECT_GT(peak, kLeastPeak);
      EXPECT_LT(peak, kMostPeak);
      // If the energy is already there, emplace keeps the older entry, and its path names the
      // twin.
      const auto [first, isNew] = pathByEnergy.emplace(energy, path);
      EXPECT_TRUE(isNew) << "it is the same as " << first->second;
    }
  }
}

}  // namespace
}  // namespace orlo
