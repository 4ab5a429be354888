#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace orlo {

/// One picture, or one part of a character, in an atlas. Its rectangles are as a `Sprite`'s.
struct AtlasRegion {
  std::string name;
  Rect bounds;
  Rect quad;
  Rect uv;

  // What a skeleton needs. A whole picture counts as the one part of its drawing.
  std::string drawing;
  std::string part;
  Vec2 pivot;        ///< In the drawing, but with y up.
  std::string bone;  ///< Empty unless the drawing names one.
  std::string slot;
  bool isHidden = false;
  Blend blend = Blend::Alpha;
};

/// The description of a baked atlas. It holds only the tiny placeholder: the real picture is
/// loaded, and released again, by whoever swaps it in.
struct Atlas {
  static constexpr std::string_view kFolder = "Images/Atlas";

  /// Reads each atlas once a run. Throws a `ContentError` when it is missing or wrong.
  static std::shared_ptr<const Atlas> Load(const std::string& name);
  /// An atlas's name.
  static std::shared_ptr<const Atlas> FromData(const Data& data);

  /// Null when there is none.
  const AtlasRegion* Find(std::string_view regionName) const;
  /// On the placeholder.
  Sprite MakeSprite(const AtlasRegion& region) const;
  /// The real picture, at the density that suits the screen; null when it is missing.
  TexturePtr LoadPicture() const;
  /// Puts a sprite that is on a placeholder onto its atlas's real picture, for a component that
  /// shows its own pictures with no atlas service above it. A missing picture leaves it as it was.
  static void ShowPicture(Sprite& sprite);

  std::string name;
  /// In pixels at 1x.
  Vec2 size;
  /// Bears the atlas's name.
  TexturePtr placeholder;
  /// A character's parts are in drawing order.
  std::vector<AtlasRegion> regions;
};

}  // namespace orlo
