#include "engine/render/renderer.h"

#include "engine/scene/describe.h"

namespace orlo {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("sortingOrder", &Renderer::sortingOrder)
      .Field("color", &Renderer::color)
      .Field("material", &Renderer::material);
}

Rect Renderer::WorldBounds() const { return LocalBounds().Transformed(node().WorldMatrix()); }

const Texture* Renderer::VisibleTexture() const {
  return material && TintedColor().a > 0 ? material->texture.get() : nullptr;
}

}  // namespace orlo
