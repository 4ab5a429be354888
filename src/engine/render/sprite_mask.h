#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orlo {

class Canvas;
class Renderer;

/// A picture whose shape clips the renderers that name it as their `mask`: they show only where
/// it is opaque. It draws nothing itself, and masks are independent, however they overlap. A
/// renderer is given one, or another, or none, by setting its `mask` at any time.
///
///     {"name": "Window", "SpriteMask": {"sprite": "ToysRoom/window"}},
///     {"name": "Toy", "Skeleton": {"rig": "ToysRoom_Duck", "mask": "../Window"}}
///
/// What it clips does not show while it is switched off or out of view.
class SpriteMask : public Component {
 public:
  static void Describe(TypeBuilder<SpriteMask>& type);

  /// Whether a renderer that it clips can show anywhere in this view.
  bool Shows(const Rect& view) const;
  /// Marks its shape in the canvas's stencil bit, by its atlas's real picture: the placeholder that
  /// a scene carries is the whole page shrunk to a few texels, whose blur is no shape at all.
  void Mark(Canvas& canvas, int bit);

  Sprite sprite;
  /// Pixels of the picture up to this opacity are outside the shape.
  float alphaCutoff = 0.5f;
};

/// Lends the stencil's bits to the masks that a camera meets while it draws, each at its first
/// need. When there are more masks than bits, the one unused the longest gives its bit up.
class MaskBits {
 public:
  /// Lets only what lies inside this mask show from now on; none for everything.
  void ClipTo(SpriteMask* mask, Canvas& canvas);

 private:
  static constexpr int kBits = 8;

  const SpriteMask* held_[kBits] = {};
  long lastUse_[kBits] = {};
  long uses_ = 0;
  const SpriteMask* clip_ = nullptr;
};

}  // namespace orlo
