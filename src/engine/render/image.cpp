#include "engine/render/image.h"

#include <memory>

#include <SDL_image.h>

namespace orlo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces have their top row first.
std::uint8_t* RowOf(const Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
}

}  // namespace

Image::Image(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(std::size_t{4} * this->width * this->height) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(stream ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr, &SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Image image(surface->w, surface->h);
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(RowOf(surface, y), image.width * 4, &image.pixels[y * image.width * 4]);
  }
  return image;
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
  if (pixels.empty()) return kClear;
  const auto* p = &pixels[(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
  if (x < 0 || x >= width || y < 0 || y >= height) return;
  std::uint8_t* pixel = &pixels[(y * width + x) * 4];
  for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

void Image::Premultiply() {
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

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
