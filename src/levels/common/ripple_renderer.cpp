#include "levels/common/ripple_renderer.h"

#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr int kSpokes = 80;
constexpr int kRings = 24;

/// A ring's thickness, as a share of its reach.
constexpr float kRingWidth = 0.05f;
/// How bright a mark makes its ring, the inside of that, and the bubble's edge.
constexpr float kRingLight = 0.9f;
constexpr float kInsideLight = 0.15f;
constexpr float kEdgeLight = 1.2f;
/// The edge's light falls off as this power of the distance from the middle.
constexpr float kEdgeFalloff = 12;
/// All light ends within this outermost share of the radius, which keeps the outline smooth.
constexpr float kFeather = 0.025f;

}  // namespace

void RippleRenderer::Describe(TypeBuilder<RippleRenderer>& type) {
  type.Base<MeshRenderer>()
      .Field("size", &RippleRenderer::size)
      .Field("reach", &RippleRenderer::reach);
}

void RippleRenderer::OnCreate() {
  MeshRenderer::OnCreate();
  mesh = std::make_shared<Mesh>();
  for (int ring = 0; ring <= kRings; ++ring) {
    const Vec2 latitude = Direction(90 - 90.0f * ring / kRings);
    const Vec2 radii = size / 2.0f * latitude.x;
    const float height = size.y / 4 * latitude.y;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      mesh->vertices.emplace_back(Direction(360.0f * spoke / kSpokes) * radii, height);
      if (ring == 0) continue;
      const int here = ring * kSpokes + spoke;
      const int next = ring * kSpokes + (spoke + 1) % kSpokes;
      for (int corner : {here, next, next - kSpokes, here, next - kSpokes, here - kSpokes}) {
        mesh->triangles.push_back(static_cast<std::uint16_t>(corner));
      }
    }
  }
}

void RippleRenderer::Draw(Canvas& canvas) {
  if (std::ranges::none_of(marks, [](const Mark& mark) { return mark.strength > 0; })) return;
  mesh->colors.clear();
  for (const Vec3& vertex : mesh->vertices) {
    mesh->colors.push_back(kWhite.WithAlpha(LightAt(vertex)));
  }
  MeshRenderer::Draw(canvas);
}

float RippleRenderer::LightAt(Vec2 point) const {
  const float outwards = glm::length(2.0f * point / size);
  const float edge = kEdgeLight * std::pow(outwards, kEdgeFalloff);
  float light = 0;
  for (const Mark& mark : marks) {
    const float beyondRing = glm::distance(point, Vec2(mark.point)) / reach - (1 - mark.strength);
    const float widths = beyondRing / (kRingWidth * (1 + mark.power));
    const float onRing = std::exp(-widths * widths);
    light +=
        mark.strength * (edge + kRingLight * onRing + kInsideLight * (widths < 0 ? 1 : onRing));
  }
  return Clamp01(light) * Clamp01((1 - outwards) / kFeather);
}

}  // namespace orlo
