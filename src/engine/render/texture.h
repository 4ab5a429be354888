#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace orlo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for drawing, freed with its last user. Texture coordinates run from (0, 0) at the
/// lower left to (1, 1). A picture file loaded while frames are shown is decoded at once, away
/// from the game's thread; without a GL context it waits, so a headless run decodes nothing.
class Texture : public std::enable_shared_from_this<Texture> {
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
  /// Starts decoding a picture file on a thread of the decoder's, rather than when it is first
  /// drawn; what loads while frames are shown does so by itself.
  void DecodeAhead();
  /// Hands the GPU every picture decoded since, which lets their decoded pixels go: once before
  /// each frame, so that what is loaded during play reaches the GPU between frames.
  static void UploadDecoded();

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
  bool IsCoverKnown() const { return !cover_.cells.empty(); }

  std::string name;
  Filter filter = Filter::Smooth;
  /// Stands in for an atlas until that is swapped in; a player should never see it.
  bool isPlaceholder = false;

 private:
  Texture(std::string name, int width, int height);

  /// Where a picture is clear and where opaque, in square cells of a few texels.
  struct CoverMap {
    /// A cell's state, row by row from the bottom: bit 0 if a texel is not clear, bit 1 if one is
    /// not opaque. Empty while unknown.
    std::vector<std::uint8_t> cells;
    int columns = 0, rows = 0;
  };
  /// A picture file on its way through the decoder.
  struct Decoding;
  class Decoder;

  void Upload();
  /// Sends decoded pixels to the GPU, with their map where they are the picture's whole size.
  void Adopt(const std::optional<Image::Decoded>& decoded, CoverMap cover);
  static CoverMap MapCover(int width, int height, const std::uint8_t* pixels);

  int width_, height_;
  std::string encoded_;  // The file, until it is decoded.
  std::shared_ptr<Decoding> decoding_;
  Image image_;
  std::uint64_t serial_;
  unsigned id_ = 0;
  CoverMap cover_;
};

}  // namespace orlo
