/*
 * Fits a shadow sprite to a part, lays it at the part's foot, and on each update sets its alpha by
 * how far the part has moved from it. Init must be called with the part at rest, because the
 * distance measured then counts as no lift. The shadow becomes a sibling of the part, not its
 * child, so it does not follow when the part is dragged.
 */
#include "levels/common/puzzle_object_shadow.h"

#include "engine/scene/describe.h"
#include "framework/input/object_size_getter.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// The lift at which the shadow has faded away.
constexpr float kFadeDistance = 100;
constexpr float kDepthBehindPart = 0.1f;

}  // namespace

void Puzzle_ObjectShadow::Describe(TypeBuilder<Puzzle_ObjectShadow>& type) {
  type.Field("script_SpriteRender", &Puzzle_ObjectShadow::script_SpriteRender);
}

void Puzzle_ObjectShadow::Init(objectSizeGetter& part) {
  selfObjectSizeGetter = part;
  SetSize();
  SetPos();
}

void Puzzle_ObjectShadow::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
}

void Puzzle_ObjectShadow::OnUpdate() {
  // With a resting distance of 40, a distance of 90 gives alpha 0.5, and 140 or more gives 0.
  // Coming closer than at rest leaves it at 1.
  if (selfObjectSizeGetter) SetAlpa(1 - Clamp01((GetDist() - objectDistance) / kFadeDistance));
}

// Half the part's height down, so the shadow's middle lies on the part's lower edge.
float Puzzle_ObjectShadow::GetShiftY() { return -CastItemSize().y / 2; }

Node& Puzzle_ObjectShadow::CastItemGO() const { return selfObjectSizeGetter->node(); }

Vec2 Puzzle_ObjectShadow::CastItemSize() const { return selfObjectSizeGetter->ObjectRect().Size(); }

void Puzzle_ObjectShadow::SetSize() {
  SpriteRenderControllier& sprite = *script_SpriteRender;
  // One factor for the whole scale keeps the sprite's proportions; its width must not be zero.
  sprite.SetScale(sprite.Scale() * (CastItemSize().x / sprite.Size().x));
}

void Puzzle_ObjectShadow::SetPos() {
  const Node& part = CastItemGO();
  const Vec2 offset = selfObjectSizeGetter->Offset() + Vec2(0, GetShiftY());
  node().SetParent(part.Parent());
  // Set after the change of parent, so the world position holds whatever that change did to the
  // node.
  node().SetPosition(part.Position() + Vec3(offset, kDepthBehindPart));
  objectDistance = GetDist();
}

float Puzzle_ObjectShadow::GetDist() const {
  return glm::distance(Vec2(node().Position()), Vec2(CastItemGO().Position()));
}

void Puzzle_ObjectShadow::SetAlpa(float val) { script_SpriteRender->selfSprite->color.a = val; }

}  // namespace orlo
