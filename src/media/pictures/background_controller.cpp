/*
 * Picks a picture at random, loads it through the shared texture cache and fits an upright plane
 * to the camera's view. With no names to pick from, or no such picture, the plane is left as it
 * was.
 */
#include "media/pictures/background_controller.h"

#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// These stand the plane up, facing the camera.
constexpr Vec3 kUprightAngles{90, 0, 180};

}  // namespace

void BackGroundController::Describe(TypeBuilder<BackGroundController>& type) {
  type.Field("isLoadInLoad", &BackGroundController::isLoadInLoad)
      .Field("scale", &BackGroundController::scale)
      .Field("prefixPath", &BackGroundController::prefixPath)
      .Field("usingCamera", &BackGroundController::usingCamera)
      .Field("soringLayer", &BackGroundController::soringLayer)
      .Field("pngName", &BackGroundController::pngName);
}

void BackGroundController::OnStart() {
  if (isLoadInLoad) GenerateBg();
}

void BackGroundController::GenerateBg() {
  if (pngName.empty()) return;
  if (!usingCamera) usingCamera = Camera::Main();
  const TexturePtr picture =
      SpriteTexturesController::LoadTextureForScreen(prefixPath + Random::Pick(pngName));
  if (!picture) return;
  // If the same picture is picked again, its cache entry must stay, since it is the one just
  // loaded.
  if (picture != texture) RemoveTexture();
  texture = picture;

  // The orthographic size is half the view's height. With a size of 5 and a scale of 1 the plane
  // is 10 units high, and a 2048 by 1024 picture makes it 20 wide.
  const float heightScale = 2 * usingCamera->orthographicSize / Mesh::kPlaneSide * scale;
  node().SetAngles(kUprightAngles);
  node().SetLocalScale({heightScale * picture->Width() / picture->Height(), 1, heightScale});
  SelfRender()->material = Material::Named("Particles", picture);
  SelfRender()->sortingOrder = soringLayer;
}

void BackGroundController::RemoveTexture() { SpriteTexturesController::removeTexture(texture); }

Ref<Renderer> BackGroundController::SelfRender() {
  if (!selfRender) selfRender = node().Get<Renderer>();
  return selfRender;
}

}  // namespace orlo
