#pragma once

#include <string>
#include <vector>

#include "baker/bitmap.h"

namespace orlo::baker {

/// Everything is rendered at @2x; the 1x pictures are halved from that, so the two always agree.
constexpr int kDensity = 2;
/// At 1x. Twice this is the largest texture that every tablet takes.
constexpr int kMaxPictureSide = 2048;

/// In a drawing's coordinates: world units, y down.
struct Point {
  double x = 0, y = 0;
};
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// What becomes a region: a whole picture, or one part of a character.
struct Cutout {
  std::string name;
  std::string drawing;
  std::string part;  ///< empty for a whole picture
  Bitmap pixels;     ///< at @2x, of even width and height
  Box frame;         ///< its untrimmed extent
  Box ink;           ///< the extent of `pixels`
  Point pivot;
  std::string bone;  ///< empty for the default
  std::string slot;  ///< empty for the default
  bool hidden = false;
  bool additive = false;
};

/// Cuts `svg`, the text of `file` or a recolouring of it, into its parts in drawing order, or
/// into one picture if it has none. `name` is what the drawing is called in its atlas.
std::vector<Cutout> CutDrawing(const Path& file, const std::string& svg, const std::string& name);

/// The names of the regions that `CutDrawing` would make, without rendering anything.
std::vector<std::string> RegionNames(const Path& file, const std::string& svg,
                                     const std::string& name);

/// The whole of a drawing, untrimmed, at @2x.
Bitmap RenderDrawing(const Path& file);

}  // namespace orlo::baker
