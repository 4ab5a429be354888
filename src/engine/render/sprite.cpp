#include "engine/render/sprite.h"

#include "engine/base/data.h"

namespace orlo {

Sprite Sprite::Whole(TexturePtr texture, float pixelsPerUnit) {
  const Rect bounds = Rect::Around({}, Vec2(texture->Width(), texture->Height()) / pixelsPerUnit);
  return {.name = texture->name, .texture = texture, .bounds = bounds, .quad = bounds};
}

Sprite Sprite::FromData(const Data& data) {
  if (data.IsNull()) return {};
  if (data.AsString() == "White") return Whole(Texture::White());
  data.Fail("there is no such picture");
}

}  // namespace orlo
