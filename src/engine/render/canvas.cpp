#include "engine/render/canvas.h"

#include <limits>

namespace orlo {
namespace {

constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

Canvas::Canvas(const Rect& view, const Rect& pixels)
    : view_(view), pixelsPerUnit_(pixels.height / view.height) {
  Gpu::SetView(view, pixels);
}

std::array<std::uint8_t, 4> Canvas::Tint(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

void Canvas::BeginMask(int bit, float alphaCutoff) {
  Flush();
  Gpu::BeginMask(bit, alphaCutoff);
}

void Canvas::EndMask() {
  Flush();
  Gpu::EndMask();
}

void Canvas::ClipTo(int bit) {
  Flush();
  Gpu::ClipTo(bit);
}

void Canvas::DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices) {
  const TexturePtr& wanted = texture ? texture : Texture::White();
  if (wanted != texture_ || vertices_.size() + vertices.size() > kMostVertices) {
    Flush();
    texture_ = wanted;
  }
  for (const auto index : indices) {
    indices_.push_back(static_cast<std::uint16_t>(vertices_.size() + index));
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Canvas::DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& quad,
                      const Rect& uv, Color color, Blend blend) {
  if (ToByte(color.a) == 0 || !view_.Overlaps(quad.Transformed(toWorld))) return;
  const auto tint = Tint(color, blend);
  const auto corner = [&](float x, float y) {
    const Vec2 local = quad.Min() + quad.Size() * Vec2(x, y);
    return Vertex{TransformPoint(toWorld, {local, 0}), uv.Min() + uv.Size() * Vec2(x, y), tint};
  };
  const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  DrawTriangles(texture, corners, kQuadIndices);
}

void Canvas::Flush() {
  if (!indices_.empty()) {
    texture_->Bind();
    Gpu::DrawTriangles(vertices_, indices_);
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace orlo
