#include "engine/animation/trail.h"

#include "engine/base/clock.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr float kLeastStep = 0.5f;

/// Across the ribbon, from edge to edge: a place and the opacity there.
constexpr std::pair<float, float> kProfile[] = {{-0.5f, 0}, {-0.15f, 1}, {0.15f, 1}, {0.5f, 0}};
constexpr std::size_t kAcross = std::size(kProfile);

}  // namespace

void Trail::Describe(TypeBuilder<Trail>& type) {
  type.Base<Renderer>()
      .Field("life", &Trail::life)
      .Field("width", &Trail::width)
      .Field("widthOverLife", &Trail::widthOverLife)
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
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const Vec2 way =
        marks_[std::min(i + 1, marks_.size() - 1)].position - marks_[i > 0 ? i - 1 : 0].position;
    const float t = marks_[i].age / life;
    const Vec2 across = Vec2(-way.y, way.x) / std::max(glm::length(way), kLeastStep) *
                        (width * widthOverLife.Evaluate(t));
    const Color tint = TintedColor() * colorOverLife.At(t);
    for (const auto& [place, opacity] : kProfile) {
      const std::size_t v = vertices.size();
      vertices.push_back({marks_[i].position + across * place, Vec2(0.5f),
                          Canvas::Tint(tint.WithAlpha(tint.a * opacity), MaterialBlend())});
      if (i == 0 || v % kAcross == 0) continue;
      for (std::size_t corner : {v, v - 1, v - 1 - kAcross, v, v - 1 - kAcross, v - kAcross}) {
        indices.push_back(static_cast<std::uint16_t>(corner));
      }
    }
  }
  canvas.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace orlo
