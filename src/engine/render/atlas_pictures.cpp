#include "engine/render/atlas_pictures.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace orlo {

void AtlasPictures::Describe(TypeBuilder<AtlasPictures>&) {}

void AtlasPictures::OnStart() {
  for (SpriteRenderer* renderer : World::FindAll<SpriteRenderer>(Inactive::Include)) {
    Atlas::ShowPicture(renderer->sprite);
  }
}

}  // namespace orlo
