/*
 * Supplies what renderers have in common: the fields read from data, the switch of sorting layer,
 * bounds carried into the world, and access to the texture through the material.
 */
#include "engine/render/renderer.h"

#include "engine/scene/describe.h"

namespace orlo {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("color", &Renderer::color)
      .Field("material", &Renderer::material)
      .Field("mask", &Renderer::mask);
}

bool Renderer::SetSortingLayer(std::string_view name) {
  const SortingLayer layer = SortingLayer::Named(name);
  // `Named` numbers even a name no scene has listed, so this test alone turns it away.
  if (!layer.IsListed()) return false;
  sortingLayer = layer;
  return true;
}

Rect Renderer::WorldBounds() const { return LocalBounds().Transformed(node().WorldMatrix()); }

TexturePtr Renderer::MainTexture() const { return material ? material->texture : nullptr; }

void Renderer::SetMainTexture(TexturePtr texture) {
  material = material ? std::make_shared<Material>(*material) : Material::Named("Sprite");
  material->texture = std::move(texture);
}

const Texture* Renderer::VisibleTexture() const {
  // The tint multiplies both colours, so zero alpha in either one hides everything.
  return TintedColor().a > 0 ? MainTexture().get() : nullptr;
}

}  // namespace orlo
