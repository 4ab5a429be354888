/*
 * Builds materials from a kind's name, a data object or a named resource. `Load` reads the
 * resource and passes it to `FromData`, which gets its starting material from `Named` and then
 * lays the object's own fields over it.
 */
#include "engine/render/material.h"

#include "engine/base/data.h"
#include "engine/platform/resources.h"
#include "engine/render/atlas.h"

namespace orlo {
namespace {

constexpr std::pair<std::string_view, Blend> kKinds[] = {
    {"Sprite", Blend::Alpha},
    {"Skeleton", Blend::Alpha},
    {"Particles", Blend::Alpha},
    {"Additive", Blend::Additive},
};

}  // namespace

MaterialPtr Material::Named(std::string_view kind, TexturePtr texture) {
  for (const auto& [name, blend] : kKinds) {
    if (name == kind) {
      return std::make_shared<Material>(std::string(name), blend, std::move(texture), kWhite);
    }
  }
  return nullptr;
}

MaterialPtr Material::FromData(const Data& data) {
  if (data.IsString()) {
    MaterialPtr material = Named(data.AsString());
    if (!material) data.Fail("unknown kind of material");
    return material;
  }
  data.AllowOnly({"kind", "texture", "atlas", "color"});
  const auto kind = data.Find("kind");
  // The kind is read by this same function, so it may be an object itself, whose fields the ones
  // below override.
  MaterialPtr material = kind ? FromData(*kind) : Named("Sprite");
  if (const auto color = data.Find("color")) material->color = color->AsColor();
  if (const auto path = data.Find("texture")) {
    material->texture = Texture::Load(path->AsString());
    if (!material->texture) path->Fail("there is no such picture");
  }
  // Read after "texture", so the atlas wins when both are given.
  if (const auto atlas = data.Find("atlas"))
    material->texture = Atlas::FromData(*atlas)->placeholder;
  return material;
}

MaterialPtr Material::Load(std::string_view name) {
  const std::string path = "Materials/" + std::string(name);
  if (!Resources::Locate(path, ".json")) return nullptr;
  MaterialPtr material = FromData(Resources::ReadData(path));
  // Replaces the kind's name, which `Named` had put there.
  material->name = name;
  return material;
}

}  // namespace orlo
