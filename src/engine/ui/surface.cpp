/*
 * Decides what of the interface is visible, how opaque it is and what lies under a point. Surfaces
 * and fades take effect through the tree: `IsShowing` and `AlphaAt` walk from a node up towards
 * its root. `Cast` gathers the shown graphics of one surface that cover a point, as seen by a
 * camera, and appends them front-most first. `UiImage` supplies the bounds for that test and fits
 * its sprite to the same bounds when it draws.
 */
#include "engine/ui/surface.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// The first camera that shows a graphic at a screen point.
Camera* CameraFor(const UiGraphic& graphic, Vec2 screenPoint) {
  for (Camera* camera : Camera::All()) {
    if (camera->Sees(graphic) && camera->PixelRect().Contains(screenPoint)) return camera;
  }
  return nullptr;
}

}  // namespace

bool UiSurface::IsShowing() const {
  for (const Node* at = &node(); at; at = at->Parent()) {
    // One surface that is not running, at any height above, hides everything below it.
    for (const UiSurface* surface : at->GetAll<UiSurface>()) {
      if (!surface->IsRunning()) return false;
    }
  }
  return true;
}

void UiFade::Describe(TypeBuilder<UiFade>& type) {
  type.Field("alpha", &UiFade::alpha).Field("ignoreParentFades", &UiFade::ignoreParentFades);
}

float UiFade::AlphaAt(const Node& node) {
  float alpha = 1;
  for (const Node* at = &node; at; at = at->Parent()) {
    for (const UiFade* fade : at->GetAll<UiFade>()) {
      if (!fade->IsRunning()) continue;
      alpha *= fade->alpha;
      // Two nested fades of 0.5 give 0.25; if the inner one ignores its parents, the walk ends
      // here with 0.5.
      if (fade->ignoreParentFades) return alpha;
    }
  }
  return alpha;
}

void UiPicker::Describe(TypeBuilder<UiPicker>&) {}

void UiPicker::Cast(Vec2 screenPoint, std::vector<UiHit>& hits) const {
  const UiSurface* surface = Surface();
  if (!IsRunning() || !surface || !surface->IsShowing()) return;
  std::vector<UiHit> found;
  for (UiGraphic* graphic : surface->node().GetAllBelow<UiGraphic>()) {
    // A nested surface's graphics turn up in this search too, but belong to that surface.
    if (!graphic->IsShown() || graphic->Surface() != surface) continue;
    const Camera* camera = CameraFor(*graphic, screenPoint);
    if (!camera || !camera->PixelRect().Contains(screenPoint)) continue;
    const Vec3 world = camera->ScreenToWorld({screenPoint, 0});
    if (!graphic->Covers(world)) continue;
    found.push_back({.node = graphic->node(),
                     .graphic = graphic,
                     .distance = graphic->node().Position().z - camera->node().Position().z,
                     .sortingOrder = graphic->sortingOrder});
  }
  std::ranges::stable_sort(found, [](const UiHit& a, const UiHit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.distance != b.distance) return a.distance < b.distance;
    // With equal order and distance the one made later wins: of creation numbers 7 and 9, 9 comes
    // first.
    return a.graphic->CreationOrder() > b.graphic->CreationOrder();
  });
  hits.insert(hits.end(), found.begin(), found.end());
}

void UiGraphic::Describe(TypeBuilder<UiGraphic>& type) { type.Base<Renderer>(); }

bool UiGraphic::IsShown() const {
  const UiSurface* surface = Surface();
  return IsRunning() && surface && surface->IsShowing();
}

bool UiGraphic::Covers(Vec2 worldPoint) const {
  const Rect bounds = LocalBounds();
  if (bounds.width <= 0 || bounds.height <= 0) return false;
  const Vec3 local = node().ToLocal({worldPoint, node().Position().z});
  return bounds.Contains(Vec2(local));
}

const Texture* UiGraphic::VisibleTexture() const {
  return IsShown() && ShownColor().a > 0 ? MainTexture().get() : nullptr;
}

Color UiGraphic::ShownColor() const {
  const Color tinted = TintedColor();
  return tinted.WithAlpha(tinted.a * UiFade::AlphaAt(node()));
}

void UiImage::Describe(TypeBuilder<UiImage>& type) {
  type.Base<UiGraphic>().Field("sprite", &UiImage::sprite).Field("size", &UiImage::size);
}

Rect UiImage::LocalBounds() const {
  // A size without a sprite is centred on the node's origin; with a sprite, on the sprite's
  // centre.
  if (size) return Rect::Around(sprite ? sprite.bounds.Center() : Vec2(), *size);
  return sprite ? sprite.bounds : Rect{};
}

TexturePtr UiImage::MainTexture() const { return sprite ? sprite.texture : Texture::White(); }

void UiImage::Draw(Canvas& canvas) {
  if (!IsShown()) return;
  const Rect bounds = LocalBounds();
  if (!sprite) {
    canvas.DrawQuad(Texture::White(), node().WorldMatrix(), bounds, {0, 0, 1, 1}, ShownColor(),
                    MaterialBlend());
    return;
  }
  const Vec2 own = sprite.bounds.Size();
  // A sprite with no extent in x or y is left unstretched, which avoids dividing by zero.
  const Vec2 stretch = own.x > 0 && own.y > 0 ? bounds.Size() / own : Vec2(1);
  // Keeps the centre in place: sprite bounds from x 0 to 2, shown at a width of 4, give stretch 2
  // and offset 1 - 2 = -1, so the edges land at -1 and 3.
  const Vec2 offset = bounds.Center() - sprite.bounds.Center() * stretch;
  const Rect quad =
      Rect::Between(sprite.quad.Min() * stretch + offset, sprite.quad.Max() * stretch + offset);
  canvas.DrawQuad(sprite.texture, node().WorldMatrix(), quad, sprite.uv, ShownColor(),
                  MaterialBlend());
}

}  // namespace orlo
