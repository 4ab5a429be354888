/*
 * Finds a clip's file, measures it and keeps the result by path, so that later loads need only a
 * lookup.
 */
#include "engine/audio/audio_clip.h"

#include <unordered_map>

#include "engine/audio/decoder.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/platform/resources.h"

namespace orlo {
namespace {

// Failures are kept as null, so a missing or broken clip is looked for once and not again.
RunLong<std::unordered_map<std::string, std::shared_ptr<const AudioClip>>> clips;

std::shared_ptr<const AudioClip> Read(const std::string& path) {
  const auto file = Resources::Locate(path, AudioClip::kExtension);
  if (!file) return nullptr;
  const Decoder decoder(*file);
  if (decoder.FrameCount() == 0) {
    Log::Error("{}{}: not a playable sound file", path, AudioClip::kExtension);
    return nullptr;
  }
  // Frames over frames a second: 96000 at a rate of 48000 make 2 seconds.
  const float length =
      static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.Rate());
  return std::make_shared<AudioClip>(AudioClip{path, *file, length});
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  const auto known = clips->find(path);
  return known != clips->end() ? known->second : clips->emplace(path, Read(path)).first->second;
}

std::shared_ptr<const AudioClip> AudioClip::FromData(const Data& data) {
  auto clip = Load(data.AsString());
  // `Fail` throws, so a scene that names a bad clip never gets a null.
  if (!clip) data.Fail("no clip \"" + data.AsString() + '"');
  return clip;
}

}  // namespace orlo
