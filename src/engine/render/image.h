#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orlo {

/// A picture in memory: 8-bit RGBA with straight alpha, row 0 at the bottom.
struct Image {
  Image() = default;
  /// A clear picture.
  Image(int width, int height);

  /// A picture's pixels as the decoder left them, premultiplied, row 0 at the bottom, held for as
  /// long as a copy of `pixels` lives.
  struct Decoded {
    int width = 0, height = 0;
    std::shared_ptr<const std::uint8_t> pixels;
  };
  /// None when the bytes are not a picture. Any thread may decode.
  static std::optional<Decoded> DecodePremultiplied(std::string_view bytes);
  bool SavePng(const std::filesystem::path& file) const;

  /// Coordinates outside the picture read its nearest edge.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  /// Conversions for the GPU and the text drawer, which multiply colour by alpha.
  void Premultiply();
  void Unpremultiply();

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// A colour channel from 0 to 1 as a byte.
inline std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace orlo
