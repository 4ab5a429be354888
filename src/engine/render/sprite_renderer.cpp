/*
 * Draws a sprite as one quad, or as nine when it has both a size and a border. `Stretch` turns the
 * wanted size into a scale, and `Flip` mirrors about the pivot, for the bounds as well as the
 * drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// The four lines each way that cut a rectangle into corners, edges and middle.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 inset) {
  // Along an axis from 0 to 100, an inset of 10 cuts at 0, 10, 90 and 100.
  return {rect.Min(), rect.Min() + inset, rect.Max() - inset, rect.Max()};
}

}  // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("size", &SpriteRenderer::size)
      .Field("border", &SpriteRenderer::border)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::LocalBounds() const {
  return sprite.bounds.Scaled(Stretch()).Transformed(Flip());
}

void SpriteRenderer::Draw(Canvas& canvas) {
  if (!sprite) return;
  // The flip stands on the right, so it mirrors in the sprite's own space before the node places
  // it.
  const Mat4 toWorld = flipX || flipY ? node().WorldMatrix() * Flip() : node().WorldMatrix();
  if (size && border > 0) return DrawWithBorder(canvas, toWorld);
  canvas.DrawQuad(sprite.texture, toWorld, sprite.quad.Scaled(Stretch()), sprite.uv, TintedColor(),
                  MaterialBlend());
}

Vec2 SpriteRenderer::Stretch() const {
  return size && sprite ? *size / sprite.bounds.Size() : Vec2(1);
}

Mat4 SpriteRenderer::Flip() const {
  Mat4 flip(1);
  flip[0][0] = flipX ? -1 : 1;
  flip[1][1] = flipY ? -1 : 1;
  return flip;
}

void SpriteRenderer::DrawWithBorder(Canvas& canvas, const Mat4& toWorld) const {
  const Rect outer = sprite.bounds.Scaled(Stretch());
  // Transparent margins keep their width instead of stretching. Bounds from -50 to 50 with pixels
  // from -45 to 45, drawn 200 wide, put the pixels from -95 to 95.
  const Rect quad = Rect::Between(outer.Min() + sprite.quad.Min() - sprite.bounds.Min(),
                                  outer.Max() + sprite.quad.Max() - sprite.bounds.Max());
  // Half the quad is the most a border can take, or opposite cuts would cross.
  const auto at = Cuts(quad, glm::min(Vec2(border), quad.Size() / 2.0f));
  const auto uv = Cuts(sprite.uv, border * sprite.uv.Size() / sprite.quad.Size());
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const auto cell = [=](const std::array<Vec2, 4>& cuts) {
        return Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
      };
      canvas.DrawQuad(sprite.texture, toWorld, cell(at), cell(uv), TintedColor(), MaterialBlend());
    }
  }
}

}  // namespace orlo
