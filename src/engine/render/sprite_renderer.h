#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace orlo {

/// Draws one sprite. Of a material it takes the blend and colour; the texture is the sprite's.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  Rect LocalBounds() const override;
  void Draw(Canvas& canvas) override;
  TexturePtr MainTexture() const override { return sprite.texture; }
  /// The size it is drawn at: `size`, or else the sprite's own.
  Vec2 Size() const { return size.value_or(sprite.bounds.Size()); }
  void SetMainTexture(TexturePtr texture) override { sprite.texture = std::move(texture); }

  Sprite sprite;
  /// Stretches the sprite to this size.
  std::optional<Vec2> size;
  /// With a `size`: this much of each edge keeps its thickness, so a panel's corners stay round.
  float border = 0;
  bool flipX = false;
  bool flipY = false;

 private:
  Vec2 Stretch() const;
  Mat4 Flip() const;
  void DrawWithBorder(Canvas& canvas, const Mat4& toWorld) const;
};

}  // namespace orlo
