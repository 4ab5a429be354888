#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace orlo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for drawing, freed with its last user. Texture coordinates run from (0, 0) at the
/// lower left to (1, 1). Without a GL context it waits, so a headless run decodes nothing.
class Texture {
 public:
  enum class Filter { Smooth, Point };

  /// The PNG resource at that path, named by the path's last piece; null when it is missing.
  /// All who ask for one path share one texture, for as long as any of them holds it.
  static TexturePtr Load(std::string_view resourcePath);
  static TexturePtr FromImage(Image image, std::string name = "");
  /// One white pixel, for plain shapes.
  static const TexturePtr& White();
  /// How many textures exist.
  static int Count();

  ~Texture();
  Texture(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Gives it another size, clear of any picture. False for a side below 1.
  bool Resize(int width, int height);

  /// Makes this the texture that the GPU draws with.
  void Bind();
  /// Tells this texture's present picture from every other, for as long as the run lasts.
  std::uint64_t Serial() const { return serial_; }

  /// What the picture holds in a rectangle of texels, as far as is known: once it is on the GPU,
  /// in cells of a few texels; before, nothing is taken to be clear or opaque.
  struct Cover {
    bool isClear, isOpaque;
  };
  Cover CoverOf(const Rect& texels) const;
  bool IsCoverKnown() const { return !cells_.empty(); }

  std::string name;
  Filter filter = Filter::Smooth;
  /// Stands in for an atlas until that is swapped in; a player should never see it.
  bool isPlaceholder = false;

 private:
  Texture(std::string name, int width, int height);

  void Upload();
  /// Sorts the cells of premultiplied pixels into clear, opaque and mixed ones.
  void MapCover(const std::uint8_t* pixels);

  int width_, height_;
  std::string encoded_;  // The file or the pixels, until they are uploaded.
  Image image_;
  std::uint64_t serial_;
  unsigned id_ = 0;
  /// A cell's state, row by row from the bottom: bit 0 if a texel is not clear, bit 1 if one is
  /// not opaque. Empty while unknown.
  std::vector<std::uint8_t> cells_;
  int cellColumns_ = 0, cellRows_ = 0;
};

}  // namespace orlo
