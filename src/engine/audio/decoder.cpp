/*
 * Reads sound files through libsndfile; a file that is refused is closed at once, and then reads
 * as empty.
 */
#include "engine/audio/decoder.h"

namespace orlo {

// `sf_open` fills `info_`, which must be declared before `file_` or its own initialiser would wipe
// that.
Decoder::Decoder(const std::filesystem::path& file)
    : file_(sf_open(file.c_str(), SFM_READ, &info_), &sf_close) {
  // A file that was cut short has no known length.
  if (info_.channels > 2 || info_.frames == SF_COUNT_MAX) file_.reset();
}

std::vector<Decoder::Frame> Decoder::Read(std::int64_t count) {
  if (!file_) return {};
  const std::size_t channels = info_.channels;
  std::vector<float> samples(count * channels);
  std::vector<Frame> frames(sf_readf_float(file_.get(), samples.data(), count));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Mono takes sample i twice; stereo takes 2i and 2i + 1.
    frames[i] = {samples[i * channels], samples[i * channels + channels - 1]};
  }
  return frames;
}

void Decoder::Rewind() {
  if (file_) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace orlo
