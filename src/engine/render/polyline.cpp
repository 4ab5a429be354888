/*
 * Builds a line as one textured quad for each segment between distinct points. `Draw` culls by
 * `WorldBounds`, flattens the points and hands them to `DrawStroke`, which needs no node and can
 * be called by itself. `LeftOf` gives a segment's side and `Mitre` the corner that two welded
 * segments share.
 */
#include "engine/render/polyline.h"

#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// A mitre longer than this many half-widths is cut back, so that a sharp turn makes no spike.
constexpr float kMostMitre = 3;
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// A long line goes in pieces, so that its vertices can be numbered in 16 bits.
constexpr std::size_t kMostVertices = 4 * 4096;

// The points must differ, or normalizing would divide by zero; `DrawStroke` sees to that.
Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 way = glm::normalize(to - from);
  return {-way.y, way.x};
}

/// Where the left edges of two segments that meet at a point cross, from that point, in
/// half-widths.
Vec2 Mitre(Vec2 left, Vec2 nextLeft) {
  const Vec2 middle = left + nextLeft;
  // When the line turns straight back, the two sides cancel out and there is no crossing, so the
  // end stays square.
  if (glm::dot(middle, middle) < 1e-12f) return left;
  const Vec2 along = glm::normalize(middle);
  // For a right angle the sides (0, 1) and (-1, 0) give a dot product of 0.707, so the corner lies
  // 1.41 half-widths out.
  return along * std::min(1 / glm::dot(along, left), kMostMitre);
}

}  // namespace

void Polyline::Describe(TypeBuilder<Polyline>& type) {
  type.Base<Renderer>()
      .Field("points", &Polyline::points)
      .Field("width", &Polyline::width)
      .Field("isWelded", &Polyline::isWelded)
      .Field("sprite", &Polyline::sprite);
}

Rgba8 Polyline::Color8() const {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Polyline::SetColor8(Rgba8 color8) {
  // The way back from `Color8` without loss: 51 becomes 0.2, and `ToByte` makes that 51 again.
  color = {color8[0] / 255.0f, color8[1] / 255.0f, color8[2] / 255.0f, color8[3] / 255.0f};
}

Rect Polyline::WorldBounds() const {
  if (points.empty()) return Rect::Around(node().Position(), {});
  Rect bounds = Rect::Around(points[0], {});
  for (const Vec3& point : points) bounds = bounds.Including(Vec2(point));
  return Rect::Between(bounds.Min() - width * kMostMitre / 2,
                       bounds.Max() + width * kMostMitre / 2);
}

Rect Polyline::LocalBounds() const {
  const Rect world = WorldBounds();
  return Rect::Around(node().ToLocal({world.Center(), node().Position().z}), world.Size());
}

void Polyline::Draw(Canvas& canvas) {
  const Color tint = TintedColor();
  if (ToByte(tint.a) == 0 || points.size() < 2 || !canvas.View().Overlaps(WorldBounds())) return;

  const std::vector<Vec2> flat(points.begin(), points.end());
  DrawStroke(canvas, flat, width, isWelded, sprite, Canvas::Tint(tint, MaterialBlend()));
}

void Polyline::DrawStroke(Canvas& canvas, std::span<const Vec2> points, float width, bool isWelded,
                          const Sprite& sprite, std::array<std::uint8_t, 4> tint) {
  // Points that repeat the one before give no direction, and are passed over.
  std::vector<Vec2> way;
  for (const Vec2& point : points) {
    // Compares with the last point kept, not the last one given, so a run of tiny steps still
    // counts once it has gone far enough.
    if (way.empty() || !Near(way.back(), point)) way.push_back(point);
  }
  const Rect uv = sprite ? sprite.uv : Rect{0, 0, 1, 1};
  const float half = width / 2;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (std::size_t i = 0; i + 1 < way.size(); ++i) {
    const Vec2 left = LeftOf(way[i], way[i + 1]);
    // The end of one segment and the start of the next call `Mitre` with the same two sides, so
    // their corners coincide. The line's first and last ends have no neighbour and stay square.
    const Vec2 start = isWelded && i > 0 ? Mitre(LeftOf(way[i - 1], way[i]), left) : left;
    const Vec2 end =
        isWelded && i + 2 < way.size() ? Mitre(left, LeftOf(way[i + 1], way[i + 2])) : left;
    const auto base = static_cast<std::uint16_t>(vertices.size());
    // Corners go right start, right end, left end, left start, so the picture's bottom edge lies
    // along the right side.
    vertices.push_back({way[i] - start * half, uv.Min(), tint});
    vertices.push_back({way[i + 1] - end * half, {uv.Max().x, uv.Min().y}, tint});
    vertices.push_back({way[i + 1] + end * half, uv.Max(), tint});
    vertices.push_back({way[i] + start * half, {uv.Min().x, uv.Max().y}, tint});
    for (const std::uint16_t index : kQuadIndices) indices.push_back(base + index);
    // Sends a piece after 4096 segments, and numbering starts again at 0. The joint survives, as
    // mitres come from `way` and not from the vertices.
    if (vertices.size() >= kMostVertices) {
      canvas.DrawTriangles(sprite.texture, vertices, indices);
      vertices.clear();
      indices.clear();
    }
  }
  // The rest, which is empty when fewer than two distinct points were given or the last piece came
  // out even.
  canvas.DrawTriangles(sprite.texture, vertices, indices);
}

}  // namespace orlo
