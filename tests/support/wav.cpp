/*
 * Builds 16-bit mono WAV clips in memory and turns two-channel recordings back into floats, with
 * one header layout for both. Numbers are copied in the machine's own byte order, which must be
 * little-endian as WAV requires.
 */
#include "support/wav.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/platform/resources.h"

namespace orlo {
namespace {

using Sample = std::int16_t;
constexpr float kFullScale = 32768;

// The fields need no padding, so the struct is exactly the 44 bytes that precede the samples.
struct Header {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t restSize = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t pcm = 1, channels = 1;
  std::uint32_t rate = kWavRate, bytesPerSecond = kWavRate * sizeof(Sample);
  std::uint16_t bytesPerFrame = sizeof(Sample), bits = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataSize = 0;
};

}  // namespace

std::string MakeWav(float seconds, const std::function<float(int)>& wave) {
  const int count = static_cast<int>(std::lround(seconds * kWavRate));
  Header header{.dataSize = static_cast<std::uint32_t>(count * sizeof(Sample))};
  std::string bytes(sizeof header + header.dataSize, '\0');
  header.restSize = static_cast<std::uint32_t>(bytes.size() - offsetof(Header, waveFormat));
  std::memcpy(bytes.data(), &header, sizeof header);
  for (int i = 0; wave && i < count; ++i) {
    // 0.5 becomes 16384; 1 would be 32768, one more than a sample holds, so `wave` must stay below
    // 1.
    const auto sample = static_cast<Sample>(wave(i) * kFullScale);
    std::memcpy(&bytes[sizeof header + i * sizeof sample], &sample, sizeof sample);
  }
  return bytes;
}

std::vector<float> ReadRecording(const std::filesystem::path& file, int channel) {
  const std::string bytes = ReadFile(file).value();
  Sample frame[2];
  std::vector<float> samples;
  // A frame is a left and a right sample, 4 bytes; an incomplete one at the end is dropped.
  for (std::size_t at = sizeof(Header); at + sizeof frame <= bytes.size(); at += sizeof frame) {
    std::memcpy(frame, &bytes[at], sizeof frame);
    samples.push_back(frame[channel] / kFullScale);
  }
  return samples;
}

}  // namespace orlo
