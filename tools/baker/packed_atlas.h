#pragma once

#include <string>
#include <vector>

#include "baker/drawing.h"

namespace orlo::baker {

/// Cutouts laid out on the smallest page that holds them. Equal pixels are stored once.
class PackedAtlas {
 public:
  static constexpr int kPlaceholderSide = 32;

  /// `source` is blamed if they do not fit.
  PackedAtlas(const Path& source, std::vector<Cutout> cutouts);

  /// At 1x.
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Cutout>& cutouts() const { return cutouts_; }

  /// The page at 1x (density 1) or at @2x.
  Bitmap Page(int density) const;
  /// The JSON text that docs/content.md sets out.
  std::string Description() const;

 private:
  std::vector<Cutout> cutouts_;
  std::vector<PixelRect> places_;  ///< of each cutout, at 1x
  int width_ = 0;
  int height_ = 0;
};

}  // namespace orlo::baker
