#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace orlo {

class UiGraphic;

/// The root of a piece of on-screen interface: the graphics beneath it are drawn, and can be hit,
/// only while it and every surface above it are enabled. Switching it off hides a whole panel at
/// once without touching its nodes.
class UiSurface : public Component {
 public:
  /// Whether this surface and every one above it are enabled and running.
  bool IsShowing() const;
};

/// Fades everything beneath it: a graphic's alpha is multiplied by that of each fade above it, up
/// to and including the first that ignores its parents.
class UiFade : public Component {
 public:
  static void Describe(TypeBuilder<UiFade>& type);

  float alpha = 1;
  bool ignoreParentFades = false;

  /// The product of the alphas of the enabled fades above a node, its own included.
  static float AlphaAt(const Node& node);
};

/// One graphic under a point, as a picker reports it.
struct UiHit {
  Ref<Node> node;
  Ref<UiGraphic> graphic;
  /// From the camera along its view.
  float distance = 0;
  int sortingOrder = 0;
};

/// Makes the graphics of its node's surface hit-testable. Without it they are only drawn.
class UiPicker : public Component {
 public:
  static void Describe(TypeBuilder<UiPicker>& type);

  /// Appends the graphics of its surface under a screen point, front-most first.
  void Cast(Vec2 screenPoint, std::vector<UiHit>& hits) const;

  /// The surface whose graphics it picks: the nearest on its node or above.
  UiSurface* Surface() const { return node().GetAbove<UiSurface>(); }
};

/// The base of the interface's drawn parts. Its `color` is the graphic's colour; what it draws is
/// faded by the `UiFade`s above it, and only while its surface is showing.
class UiGraphic : public Renderer {
 public:
  static void Describe(TypeBuilder<UiGraphic>& type);

  UiSurface* Surface() const { return node().GetAbove<UiSurface>(); }
  /// Running, under a surface that is showing.
  bool IsShown() const;
  /// Whether a world point lies on it.
  bool Covers(Vec2 worldPoint) const;

  const Texture* VisibleTexture() const override;

 protected:
  /// The colour to draw with: tinted by the material, faded by the fades above.
  Color ShownColor() const;
};

/// A rectangle of a sprite, or of plain colour when it has none.
class UiImage : public UiGraphic {
 public:
  static void Describe(TypeBuilder<UiImage>& type);

  Sprite sprite;
  /// The size in its node's space; without one, the sprite's own.
  std::optional<Vec2> size;

  Rect LocalBounds() const override;
  void Draw(Canvas& canvas) override;
  TexturePtr MainTexture() const override;
  void SetMainTexture(TexturePtr texture) override { sprite.texture = std::move(texture); }
};

}  // namespace orlo
