#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>

#include "baker/source_file.h"

namespace orlo::baker {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied ARGB pixels, top row first: Cairo's own format.
class Bitmap {
 public:
  Bitmap() = default;
  /// All transparent.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t& At(int x, int y) { return pixels_[y * width_ + x]; }
  uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }
  bool operator==(const Bitmap&) const = default;

  /// Cairo's views of these very pixels, to paint from and to paint on.
  Surface AsSurface() const;
  Canvas AsCanvas();

  /// The smallest rectangle around all that is not transparent; it has no size if nothing is.
  PixelRect InkBounds() const;
  Bitmap Cropped(const PixelRect& rect) const;
  /// Each new pixel is the mean of those it covers.
  Bitmap Shrunk(int width, int height) const;
  /// Copies `source` to (x, y), and repeats its edge pixels `border` times on every side.
  void Paste(const Bitmap& source, int x, int y, int border);

  void SavePng(const Path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace orlo::baker
