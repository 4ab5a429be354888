/*
 * Replaces a renderer's sprite with a named region of an atlas. The renderer and the atlas are
 * found by FillDefaults() when first needed, and the overload that takes an atlas only changes it
 * before going the same way.
 */
#include "media/pictures/sprite_render_controllier.h"

#include "engine/base/log.h"
#include "engine/scene/describe.h"

namespace orlo {

void SpriteRenderControllier::Describe(TypeBuilder<SpriteRenderControllier>& type) {
  type.Field("selfSprite", &SpriteRenderControllier::selfSprite)
      .Field("aset", &SpriteRenderControllier::aset)
      .Field("isRotation", &SpriteRenderControllier::isRotation)
      .Field("atlasSizeKoef", &SpriteRenderControllier::atlasSizeKoef);
}

// Every operation does this too, because pictures are also chosen for nodes not yet active.
void SpriteRenderControllier::FillDefaults() {
  if (!selfSprite) selfSprite = node().Get<SpriteRenderer>();
  // The plain white texture belongs to no atlas, so nothing is loaded for it.
  if (!aset && selfSprite && selfSprite->sprite && selfSprite->sprite.texture != Texture::White()) {
    aset = Atlas::Load(std::string(ShownAtlasName()));
  }
}

// A texture named "PopUp_General@2x" gives "PopUp_General", so the sharp and the plain picture of
// one atlas count as the same. The renderer must be set before the call.
std::string_view SpriteRenderControllier::ShownAtlasName() const {
  if (!selfSprite->sprite) return "";
  const std::string_view name = selfSprite->sprite.texture->name;
  return name.substr(0, name.find("@2x"));
}

bool SpriteRenderControllier::SetTextureByName(std::string_view name) {
  FillDefaults();
  const AtlasRegion* region = aset ? aset->Find(name) : nullptr;
  if (!region || !selfSprite) {
    Log::Error("ERROR SetTextureByName - {} (at {})", name, node().Path());
    return false;
  }
  Sprite sprite = aset->MakeSprite(*region);
  // On the same atlas the texture already shown is kept, which may be the full picture where
  // MakeSprite brings the placeholder.
  if (ShownAtlasName() == aset->name) sprite.texture = selfSprite->sprite.texture;
  selfSprite->sprite = std::move(sprite);
  isRotation = false;
  node().SetLocalAngle(0);
  return true;
}

bool SpriteRenderControllier::SetTextureByName(std::string_view name,
                                               std::shared_ptr<const Atlas> newAset) {
  FillDefaults();
  // Must be worked out before the old atlas is replaced: going from a width of 1024 to 2048 gives
  // 2. If either atlas is null, the former value stays.
  if (aset && newAset) atlasSizeKoef = newAset->size.x / aset->size.x;
  aset = std::move(newAset);
  return SetTextureByName(name);
}

const std::string& SpriteRenderControllier::GetTextureName() {
  FillDefaults();
  return selfSprite->sprite.name;
}

Vec2 SpriteRenderControllier::Size() {
  FillDefaults();
  return selfSprite->sprite.bounds.Size() * Scale();
}

void SpriteRenderControllier::SetSize(Vec2 size) {
  FillDefaults();
  selfSprite->size = size;
}

Vec2 SpriteRenderControllier::Scale() const { return node().LocalScale(); }

void SpriteRenderControllier::SetScale(Vec2 scale) {
  // The depth scale is kept, since only width and height are given.
  node().SetLocalScale({scale, node().LocalScale().z});
}

void TEstSpriteReplaceMat::Describe(TypeBuilder<TEstSpriteReplaceMat>& type) {
  type.Field("activeSkin", &TEstSpriteReplaceMat::activeSkin);
}

}  // namespace orlo
