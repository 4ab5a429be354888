#pragma once

#include <filesystem>
#include <memory>

namespace orlo {

class AudioSource;
struct AudioClip;

/// All that is sounding, and where it goes. Game code uses `AudioSource`.
///
/// Clips begin and end by the game's unscaled clock, so the game runs the same with a device, with
/// a recording and with neither; with neither, nothing is decoded. The journal gets an "audio" and
/// an "audio_end" for each play.
class Audio {
 public:
  /// Sends sound to the speakers for this run. Without a device the game plays on silently.
  static void OpenDevice();
  /// Writes the mix of every tick to a WAV file, in place of the speakers, for this run.
  static void StartRecording(const std::filesystem::path& wavFile);

  /// For the engine's loop, at the end of every tick.
  static void Tick();

 private:
  friend class AudioSource;

  static void Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loops);
  static void Stop(const AudioSource& source);
  static bool IsPlaying(const AudioSource& source);
};

}  // namespace orlo
