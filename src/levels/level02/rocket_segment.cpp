/*
 * Recolours a segment by replacing the last letter of each sprite's texture name and looking the
 * new name up in the given atlas.
 */
#include "levels/level02/rocket_segment.h"

#include "engine/scene/describe.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void Level_02_RocketSegment::Describe(TypeBuilder<Level_02_RocketSegment>& type) {
  type.Base<Puzzle_Object>().Field("fireContainerGO", &Level_02_RocketSegment::fireContainerGO);
}

void Level_02_RocketSegment::SetAtlas(const std::shared_ptr<const Atlas>& atlas, SHIP_TYPE ship,
                                      SEGMENT_COLOR color) {
  shipType = ship;
  colorType = color;

  const auto paint = [&](SpriteRenderControllier& sprite) {
    sprite.SetTextureByName(GetTextureNameReplaceTo(sprite.GetTextureName(), color), atlas);
    SpriteTexturesController::ChangeSpriteRenderTexture(sprite.selfSprite);
  };
  paint(*script_shadowSpriteRender);
  for (const ObjectPartContainer& part : List_ObjectsParts()) {
    for (auto* sprite : part.SelfObj->GetAllBelow<SpriteRenderControllier>()) paint(*sprite);
  }
}

std::string Level_02_RocketSegment::GetTextureNameReplaceTo(std::string name, SEGMENT_COLOR color) {
  // pop_back on an empty string is undefined, so an empty name skips it and becomes the colour
  // letter alone.
  if (!name.empty()) name.pop_back();
  switch (color) {
    case SEGMENT_COLOR::blue:
      return name + 'b';
    case SEGMENT_COLOR::yellow:
      return name + 'y';
    case SEGMENT_COLOR::green:
      return name + 'g';
    // NONE gives the name without its letter. Such a result is not fit to be passed in again, as
    // the next call would cut into the name itself.
    default:
      return name;
  }
}

}  // namespace orlo
