/*
 * Loads a picture for the current language, sizes the plane to its pixels and swaps it in,
 * releasing the one before from the texture cache. UsesTexture() starts this on demand.
 */
#include "media/pictures/plane_texture_controller.h"

#include <utility>

#include "engine/render/mesh.h"
#include "engine/scene/describe.h"
#include "media/config_main.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void PlaneTextureController::Describe(TypeBuilder<PlaneTextureController>& type) {
  type.Field("IsUseLangPrefix", &PlaneTextureController::IsUseLangPrefix)
      .Field("pngName", &PlaneTextureController::pngName)
      .Field("localScale", &PlaneTextureController::localScale);
}

// For "Title" in German this tries "Images/Title-de" and then "Images/Title-en".
TexturePtr PlaneTextureController::LoadPicture() const {
  const std::string base = "Images/" + pngName;
  if (!IsUseLangPrefix) return SpriteTexturesController::LoadTexture(base);
  const TexturePtr own =
      SpriteTexturesController::LoadTexture(base + '-' + ConfigMain::CurrentLanguage());
  return own ? own : SpriteTexturesController::LoadTexture(base + "-en");
}

void PlaneTextureController::UpdateImage() {
  const TexturePtr picture = LoadPicture();
  // An unchanged picture must stop here, or the release at the end would drop the cache entry of
  // the picture in use.
  if (!picture || picture == usesTexture) return;

  const Vec2 scale = localScale * Vec2(picture->Width(), picture->Height()) / Mesh::kPlaneSide;
  node().SetLocalScale({-scale.x, 1, scale.y});  // Mirrored, to face the camera.
  Ref(node().Get<Renderer>())->material = Material::Named("Particles", picture);
  // The new picture is stored and the old one released in one step. At the first showing the old
  // one is null, which matches no entry.
  SpriteTexturesController::removeTexture(std::exchange(usesTexture, picture));
}

const TexturePtr& PlaneTextureController::UsesTexture() {
  // While the picture is missing this stays null, so each call looks for it again.
  if (!usesTexture) UpdateImage();
  return usesTexture;
}

void PlaneTextureController::OnDestroy() { SpriteTexturesController::removeTexture(usesTexture); }

}  // namespace orlo
