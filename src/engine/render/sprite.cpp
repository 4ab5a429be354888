/*
 * Builds sprites from whole textures or from the names that data gives, with null data making an
 * empty sprite that tests false.
 */
#include "engine/render/sprite.h"

#include "engine/base/data.h"
#include "engine/render/atlas.h"

namespace orlo {

Sprite Sprite::Whole(TexturePtr texture) {
  const Rect bounds = Rect::Around({}, Vec2(texture->Width(), texture->Height()));
  return {.name = texture->name, .texture = texture, .bounds = bounds, .quad = bounds};
}

Sprite Sprite::FromData(const Data& data) {
  if (data.IsNull()) return {};
  const std::string& name = data.AsString();
  if (name == "White") return Whole(Texture::White());
  // The first slash divides the name: "Toys/big/duck" means the region "big/duck" of the atlas
  // "Toys".
  const std::size_t slash = name.find('/');
  if (slash == name.npos) data.Fail("expected \"Atlas/region\"");
  const auto atlas = data.Explain([&] { return Atlas::Load(name.substr(0, slash)); });
  const AtlasRegion* region = atlas->Find(name.substr(slash + 1));
  if (!region) data.Fail("there is no region \"" + name + '"');
  return atlas->MakeSprite(*region);
}

}  // namespace orlo
