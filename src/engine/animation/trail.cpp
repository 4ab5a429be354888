/*
 * Keeps the node's recent places as ageing marks and draws them as one strip of triangles. Each
 * late update ages the marks, drops the expired and adds the present place once the node has moved
 * far enough. Drawing lays a row of vertices across each mark, then further rows ahead of the
 * newest to round off the head.
 */
#include "engine/animation/trail.h"

#include "engine/base/clock.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr float kLeastStep = 0.5f;

// Places are shares of the radius: across the ribbon, and ahead into its round cap.
constexpr float kCore = 0.3f;
constexpr float kAcross[] = {-1, -kCore, kCore, 1};
constexpr float kCap[] = {kCore, 0.6f, 0.85f, 1};

// Full within the core, then falling evenly to 0 at the rim: 0.6 gives 0.4 / 0.7, about 0.57.
float OpacityAt(float place) { return Clamp01((1 - std::abs(place)) / (1 - kCore)); }

/// Rows of vertices, each joined to the one before.
struct Ribbon {
  Blend blend;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  void AddRow(Vec2 middle, Vec2 left, Color tint) {
    constexpr std::size_t kRow = std::size(kAcross);
    for (const float place : kAcross) {
      const std::size_t v = vertices.size();
      vertices.push_back({middle + left * place, Vec2(0.5f),
                          Canvas::Tint(tint.WithAlpha(tint.a * OpacityAt(place)), blend)});
      // The first row has none behind it, and a row's first vertex has no neighbour before it.
      // Vertex 5 adds the triangles 5, 4, 0 and 5, 0, 1.
      if (v < kRow || v % kRow == 0) continue;
      for (const std::size_t corner : {v, v - 1, v - 1 - kRow, v, v - 1 - kRow, v - kRow}) {
        indices.push_back(static_cast<std::uint16_t>(corner));
      }
    }
  }
};

}  // namespace

void Trail::Describe(TypeBuilder<Trail>& type) {
  type.Base<Renderer>()
      .Field("life", &Trail::life)
      .Field("width", &Trail::width)
      .Field("colorOverLife", &Trail::colorOverLife);
}

Rect Trail::LocalBounds() const { return Rect::Around({}, Vec2(width)); }

Rect Trail::WorldBounds() const {
  Rect bounds = Rect::Around(node().Position(), {});
  for (const Mark& mark : marks_) bounds = bounds.Including(mark.position);
  return bounds;
}

void Trail::OnLateUpdate() {
  for (Mark& mark : marks_) mark.age += Clock::Delta();
  std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= life; });
  const Vec2 head = node().Position();
  if (marks_.empty() || glm::distance(head, marks_.back().position) >= kLeastStep) {
    marks_.push_back({head});
  }
}

void Trail::Draw(Canvas& canvas) {
  if (marks_.size() < 2) return;
  Ribbon ribbon{MaterialBlend()};
  const std::size_t head = marks_.size() - 1;
  for (std::size_t i = 0; i <= head; ++i) {
    const Vec2 way = marks_[std::min(i + 1, head)].position - marks_[i > 0 ? i - 1 : 0].position;
    const float t = marks_[i].age / life;
    const float radius = width / 2 * Clamp01(1 - t);
    // If the node doubles back, the marks on either side may coincide; the lower limit prevents a
    // division by zero.
    const Vec2 ahead = way * (radius / std::max(glm::length(way), kLeastStep));
    const Vec2 left(-ahead.y, ahead.x);
    const Color tint = TintedColor() * colorOverLife.At(t);
    ribbon.AddRow(marks_[i].position, left, tint);
    if (i < head) continue;
    for (const float place : kCap) {
      // The half-width follows a circle: 0.6 of the radius ahead it is 0.8 of it, and at 1 it is
      // 0.
      ribbon.AddRow(marks_[i].position + ahead * place, left * std::sqrt(1 - place * place),
                    tint.WithAlpha(tint.a * OpacityAt(place)));
    }
  }
  canvas.DrawTriangles(nullptr, ribbon.vertices, ribbon.indices);
}

}  // namespace orlo
