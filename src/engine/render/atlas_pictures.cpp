/*
 * Takes sprites and skeletons off their atlas placeholders in one pass at scene start, the sprites
 * through `Atlas::ShowPicture` and the skeletons through their main texture.
 */
#include "engine/render/atlas_pictures.h"

#include "engine/animation/skeleton.h"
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
  // A skeleton gets a material of its own with the picture.
  for (Skeleton* skeleton : World::FindAll<Skeleton>(Inactive::Include)) {
    const TexturePtr shown = skeleton->MainTexture();
    if (!shown || !shown->isPlaceholder) continue;
    // The placeholder bears its atlas's name, which is how the atlas is found from the texture.
    if (TexturePtr picture = Atlas::Load(shown->name)->LoadPicture()) {
      skeleton->SetMainTexture(std::move(picture));
    }
  }
}

}  // namespace orlo
