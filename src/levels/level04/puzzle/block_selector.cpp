/*
 * Keeps a selected flag and fades a highlight to match it: selecting and deselecting both go
 * through ChangeSelection, which flips the flag and starts a tween whose steps OnColorUpdate
 * applies to the plane and its optional frame.
 */
#include "levels/level04/puzzle/block_selector.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// Opacity a second.
constexpr float kFadeSpeed = 2;

}  // namespace

void ClasicPuzzle_BlockSelector::Describe(TypeBuilder<ClasicPuzzle_BlockSelector>& type) {
  type.Field("selfRenderer", &ClasicPuzzle_BlockSelector::selfRenderer)
      .Field("frame", &ClasicPuzzle_BlockSelector::frame);
}

void ClasicPuzzle_BlockSelector::Init(Color color, Vec3 localScale) {
  node().SetActive(true);
  node().SetLocalScale(localScale);
  selfRenderer->color = color;
  if (frame) SpriteTexturesController::ChangeAllSpriteRenderTexture(frame->node());
  OnColorUpdate(0);
}

void ClasicPuzzle_BlockSelector::OnSelect() {
  if (!isSelected) ChangeSelection();
}

void ClasicPuzzle_BlockSelector::OnDeSelect() {
  if (isSelected) ChangeSelection();
}

void ClasicPuzzle_BlockSelector::ChangeSelection() {
  isSelected = !isSelected;
  SetTransparent(isSelected ? 1 : 0);
}

void ClasicPuzzle_BlockSelector::SetTransparent(float to) {
  // A fade under way is dropped and the new one sets out from the opacity reached so far, so
  // nothing jumps. From 0.5 up to 1 it takes a quarter of a second.
  Tween::Stop(node());
  Tween::Value(node(), selfRenderer->color.a, to)
      .Speed(kFadeSpeed)
      .OnUpdate(this, &ClasicPuzzle_BlockSelector::OnColorUpdate);
}

void ClasicPuzzle_BlockSelector::OnColorUpdate(float val) {
  selfRenderer->color.a = val;
  if (frame) frame->color.a = val;
}

}  // namespace orlo
