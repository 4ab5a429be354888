/*
 * Moves pictures between encoded bytes, the decoder's surfaces and plain RGBA memory. Surfaces
 * have their top row first and pictures their bottom row first, so decoding flips the rows in
 * place and saving flips them through `RowOf`. Decoding also multiplies colour by alpha and hands
 * out the surface's own memory, while `Image` keeps its pixels in a vector of its own.
 */
#include "engine/render/image.h"

#include <cstring>
#include <memory>
#include <mutex>

#include <SDL_image.h>

namespace orlo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces have their top row first.
std::uint8_t* RowOf(const Surface& surface, int y) {
  // In a surface 10 rows high, y = 0 gives its row 9, the bottom one. The pitch, not the width, is
  // the step between rows, since a surface may pad them.
  return static_cast<std::uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
}

/// Multiplies the colour of each pixel in [begin, end) by its alpha.
void PremultiplyPixels(std::uint8_t* begin, std::uint8_t* end) {
  for (std::uint8_t* pixel = begin; pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

}  // namespace

// Negative sizes become 0. The pixel count uses the members, since the parameters of the same name
// may still be negative.
Image::Image(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(std::size_t{4} * this->width * this->height) {}

std::optional<Image::Decoded> Image::DecodePremultiplied(std::string_view bytes) {
  // The decoder readies itself on its first call, which must not run on two threads at once.
  static std::once_flag ready;
  std::call_once(ready, [] { IMG_Init(IMG_INIT_PNG); });
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(stream ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr, &SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // `Decoded` carries no pitch, so its rows must lie end to end.
  if (!surface || surface->pitch != surface->w * 4) return std::nullopt;

  // In place, in one pass: a large atlas is tens of megabytes, and fresh memory costs more than
  // the work on it.
  std::vector<std::uint8_t> spare(surface->pitch);
  // Swaps rows from both ends inwards. With 5 rows it swaps 0 with 4 and 1 with 3; row 2 is its
  // own mirror, so it is premultiplied once and the loop stops.
  for (int y = 0, mirror = surface->h - 1; y <= mirror; ++y, --mirror) {
    std::uint8_t* const row = RowOf(surface, y);
    PremultiplyPixels(row, row + surface->pitch);
    if (y == mirror) break;
    std::uint8_t* const other = RowOf(surface, mirror);
    PremultiplyPixels(other, other + surface->pitch);
    std::memcpy(spare.data(), row, spare.size());
    std::memcpy(row, other, spare.size());
    std::memcpy(other, spare.data(), spare.size());
  }
  const int width = surface->w, height = surface->h;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  // The result points at the pixels but shares ownership of the surface, which is freed when the
  // last copy goes.
  const std::shared_ptr<SDL_Surface> owner(surface.release(), &SDL_FreeSurface);
  return Decoded{width, height, std::shared_ptr<const std::uint8_t>(owner, pixels)};
}

bool Image::SavePng(const std::filesystem::path& file) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) return false;
  for (int y = 0; y < height; ++y)
    std::copy_n(&pixels[y * width * 4], width * 4, RowOf(surface, y));
  return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Image::At(int x, int y) const {
  // Without pixels a side may be 0, and clamping to 0 .. -1 would be undefined.
  if (pixels.empty()) return kClear;
  const auto* p = &pixels[(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
  // Unlike `At`, writing outside the picture does nothing.
  if (x < 0 || x >= width || y < 0 || y >= height) return;
  std::uint8_t* pixel = &pixels[(y * width + x) * 4];
  for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

void Image::Premultiply() { PremultiplyPixels(pixels.data(), pixels.data() + pixels.size()); }

// Undoes `Premultiply` only roughly: 200 at alpha 128 is stored as 100 and comes back as 199.
// Alpha 0 is passed over, as it would divide by zero, and a colour greater than its alpha is held
// at 255.
void Image::Unpremultiply() {
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255 || alpha == 0) continue;
    for (int i = 0; i < 3; ++i) {
      pixel[i] = static_cast<std::uint8_t>(std::min((pixel[i] * 255 + alpha / 2) / alpha, 255u));
    }
  }
}

}  // namespace orlo
