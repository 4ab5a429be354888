#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace orlo {

/// A colour as levels keep it: red, green, blue and alpha, each from 0 to 255.
using Rgba8 = std::array<std::uint8_t, 4>;

/// A textured line through points in the world, drawn afresh every frame from what they are then.
/// It lies flat at its node's depth, which places it in the drawing order; the points' own z does
/// not matter. Its width is in world units whatever the node's scale.
///
///     "Polyline": {"sprite": "Level_06_Sky/line", "width": 7, "isWelded": true}
///
/// The sprite runs across the line from its right edge (bottom of the picture) to its left (top),
/// and along each segment from its start (left of the picture) to its end. Without a sprite the
/// line is plain.
class Polyline : public Renderer {
 public:
  static void Describe(TypeBuilder<Polyline>& type);

  Rgba8 Color8() const;
  void SetColor8(Rgba8 color8);

  Rect LocalBounds() const override;
  Rect WorldBounds() const override;
  void Draw(Canvas& canvas) override;
  /// Draws a line through the points with the sprite, or plain without one.
  static void DrawStroke(Canvas& canvas, std::span<const Vec2> points, float width, bool isWelded,
                         const Sprite& sprite, std::array<std::uint8_t, 4> tint);

  TexturePtr MainTexture() const override { return sprite.texture; }
  void SetMainTexture(TexturePtr texture) override { sprite.texture = std::move(texture); }

  std::vector<Vec3> points;
  float width = 1;
  /// Neighbouring segments meet in one mitred corner, without a gap or an overlap; otherwise each
  /// ends square at its point.
  bool isWelded = false;
  Sprite sprite;
};

}  // namespace orlo
