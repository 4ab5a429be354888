#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace orlo {

/// What renderers draw on. It joins neighbours that share a texture into one draw call, whatever
/// their blend, and drops quads that are out of view or faded to nothing.
class Canvas {
 public:
  /// Shows `view`, in world units, in `pixels` of the present target.
  Canvas(const Rect& view, const Rect& pixels);
  ~Canvas() { Flush(); }

  const Rect& View() const { return view_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// A vertex's colour for a tint.
  static std::array<std::uint8_t, 4> Tint(Color color, Blend blend = Blend::Alpha);

  /// Between the two, what is drawn marks its opaque pixels in stencil bit `bit` and shows nothing.
  void BeginMask(int bit, float alphaCutoff);
  void EndMask();
  /// Only what falls inside the shape marked in that bit shows from now on; -1 for everywhere.
  void ClipTo(int bit);

  void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices);
  void DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& quad, const Rect& uv,
                Color color, Blend blend = Blend::Alpha);
  void DrawSprite(const Sprite& sprite, const Mat4& toWorld, Color color,
                  Blend blend = Blend::Alpha) {
    if (sprite) DrawQuad(sprite.texture, toWorld, sprite.quad, sprite.uv, color, blend);
  }

 private:
  void Flush();

  Rect view_;
  float pixelsPerUnit_;
  TexturePtr texture_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace orlo
