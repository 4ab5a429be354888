#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <sndfile.h>

namespace orlo {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// Reads a mono or stereo sound file as stereo, so that both kinds come out equally loud.
class Decoder {
 public:
  struct Frame {
    float left, right;
  };

  explicit Decoder(const std::filesystem::path& file);

  /// 0 for a file that cannot be played.
  std::int64_t FrameCount() const { return file_ ? info_.frames : 0; }
  /// Frames a second.
  int Rate() const { return info_.samplerate; }

  /// The next `count` frames; fewer at the end of the file.
  std::vector<Frame> Read(std::int64_t count);
  void Rewind();

 private:
  SF_INFO info_{};
  SoundFile file_;
};

}  // namespace orlo
