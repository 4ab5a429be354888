#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orlo {

inline constexpr int kWavRate = 48000;

/// The bytes of a mono clip, for `Stage::AddResource`. The engine tells a sound's format by its
/// content, so they may go under any clip's name. `wave` gives each sample; by default, silence.
std::string MakeWav(float seconds, const std::function<float(int index)>& wave = {});

/// One channel (0 is the left) of a recording, from -1 to 1.
std::vector<float> ReadRecording(const std::filesystem::path& file, int channel = 0);

}  // namespace orlo
