/*
 * Stores a picture as one row-major array that Cairo draws into directly, and measures, crops,
 * shrinks, pastes and saves it. The pixels stay premultiplied throughout, so channels can be
 * averaged without weighting by alpha; only SavePng divides alpha out again, because PNG stores
 * straight colour. Coordinates are not range-checked, so callers must stay inside the bitmap.
 */
#include "baker/bitmap.h"

#include <algorithm>

#include <png.h>

namespace orlo::baker {

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Surface Bitmap::AsSurface() const {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_,
                                              width_ * sizeof(uint32_t)),
          cairo_surface_destroy};
}

// The context takes its own reference to the surface, so the temporary may go at once. The pixels
// are only borrowed: this bitmap must outlive the canvas.
Canvas Bitmap::AsCanvas() { return {cairo_create(AsSurface().get()), cairo_destroy}; }

PixelRect Bitmap::InkBounds() const {
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0, end = width_;
    while (first < end && At(first, y) == 0) ++first;
    // Blank rows end here, so the scan from the right needs no bound: it stops at the latest on
    // the pixel that stopped the left one.
    if (first == end) continue;
    while (At(end - 1, y) == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const {
  Bitmap result(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    std::copy_n(&pixels_[(rect.y + y) * width_ + rect.x], rect.width, &result.At(0, y));
  }
  return result;
}

Bitmap Bitmap::Shrunk(int width, int height) const {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    // Neighbouring boxes share their edges, so no source pixel is missed or counted twice: 5 rows
    // shrunk to 2 give rows 0-1 and 2-4.
    const int top = y * height_ / height, bottom = (y + 1) * height_ / height;
    for (int x = 0; x < width; ++x) {
      const int left = x * width_ / width, right = (x + 1) * width_ / width;
      uint32_t sums[4] = {};
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          for (int c = 0; c < 4; ++c) sums[c] += At(column, row) >> (8 * c) & 0xff;
        }
      }
      // This also skips an empty box, whose count of 0 could not be divided by.
      if (sums[3] == 0) continue;
      const uint32_t count = (bottom - top) * (right - left);
      for (int c = 0; c < 4; ++c) result.At(x, y) |= (sums[c] + count / 2) / count << (8 * c);
    }
  }
  return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
  for (int row = -border; row < source.height_ + border; ++row) {
    for (int column = -border; column < source.width_ + border; ++column) {
      // Clamping is what repeats the edges. The target needs `border` free pixels around the
      // picture, as they are overwritten too.
      At(x + column, y + row) = source.At(std::clamp(column, 0, source.width_ - 1),
                                          std::clamp(row, 0, source.height_ - 1));
    }
  }
}

void Bitmap::SavePng(const Path& file) const {
  std::vector<uint8_t> rgba(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const uint32_t pixel = pixels_[i], alpha = pixel >> 24;
    if (alpha == 0) continue;
    for (int c = 0; c < 3; ++c) {
      const uint32_t premultiplied = pixel >> (16 - 8 * c) & 0xff;
      // Rounds to nearest: a premultiplied 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
      rgba[i * 4 + c] = std::min(255u, (premultiplied * 255 + alpha / 2) / alpha);
    }
    rgba[i * 4 + 3] = alpha;
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;  // several times quicker to write, and quicker to load
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) {
    throw BakeError(file, image.message);
  }
}

}  // namespace orlo::baker
