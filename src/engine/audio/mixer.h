#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"

namespace orlo {

/// Mixes channels into the sound device or into a WAV file. There is one at a time at most, and it
/// outlives its channels.
class Mixer {
 public:
  /// Null when there is no sound device.
  static std::unique_ptr<Mixer> ForDevice();
  /// Null when the file cannot be written.
  static std::unique_ptr<Mixer> ForFile(const std::filesystem::path& wavFile);

  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Adds one tick of sound to the file. A device mixes at its own pace.
  void Tick();
  /// The whole clip, decoded at its first use.
  ALuint CachedBuffer(const AudioClip& clip);

 private:
  Mixer() = default;

  static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  SoundFile recording_{nullptr, &sf_close};
  std::unordered_map<std::string, ALuint> buffers_;
};

/// One clip being mixed. A short clip plays from the mixer's cache; a long one is streamed.
class Channel {
 public:
  /// Silent until the first `Update`.
  Channel(Mixer& mixer, const AudioClip& clip, bool loops);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  /// `pan` runs from -1 (left) to 1 (right).
  void SetLevel(float gain, float pan);
  /// Keeps the sound going; call it every tick. False once all of it has been heard.
  bool Update();

 private:
  void FeedStream();

  ALuint source_ = 0;
  bool loops_;
  std::optional<Decoder> stream_;
  std::vector<ALuint> queued_;
};

}  // namespace orlo
