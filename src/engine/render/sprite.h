#pragma once

#include <string>

#include "engine/render/texture.h"

namespace orlo {

class Data;

/// A piece of a texture with a size in the world. Its rectangles are relative to its pivot and do
/// not depend on the texture's resolution, so the same atlas at another size can take its place.
struct Sprite {
  /// A whole texture, a unit to a pixel, with its pivot in the middle.
  static Sprite Whole(TexturePtr texture);
  /// "Atlas/region", on the atlas's placeholder; or "White", a plain unit square.
  static Sprite FromData(const Data& data);

  explicit operator bool() const { return texture != nullptr; }

  std::string name;
  TexturePtr texture;
  /// The picture as it was drawn, transparent borders included.
  Rect bounds;
  /// The part of `bounds` that has pixels, and where those lie on the texture.
  Rect quad;
  Rect uv{0, 0, 1, 1};
};

}  // namespace orlo
