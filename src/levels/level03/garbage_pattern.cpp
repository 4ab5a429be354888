/*
 * Draws a matching piece into its slot with two tweens, one for place and one for size, then hides
 * the piece and shows the real picture in the slot instead.
 */
#include "levels/level03/garbage_pattern.h"

#include "engine/animation/tween.h"

namespace orlo {
namespace {

constexpr float kCollectSpeed = 1000;

}  // namespace

void Level_03_GarbagePattern::SetGarbageImg(std::string_view) {
  isTaskActive = true;
  Level_03_GarbageMain::SetGarbageImg("Level03_Garbage_Pattern_");
}

void Level_03_GarbagePattern::SetTaskComplete(Level_03_GarbageItem& piece) {
  collectItem = piece;
  // With its collider off, the piece is neither driven by its physics nor hidden by its own
  // update.
  piece.script_ItemPhysics->selfCollider->SetEnabled(false);
  Tween::Stop(piece.node());
  isTaskActive = false;

  // A piece 500 away takes half a second.
  const float seconds = glm::distance(Center(), piece.Center()) / kCollectSpeed;
  Tween::MoveTo(piece.node(), Axes::XY(Center()))
      .Time(seconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_03_GarbagePattern::OnSetTaskComplete);
  Tween::Value(piece.node(), piece.script_SpriteRender->Scale().x, script_SpriteRender->Scale().x)
      .Time(seconds)
      .Ease(Ease::InOutQuad)
      .OnUpdate(this, &Level_03_GarbagePattern::OnCollectItemScaleUpdate);
}

void Level_03_GarbagePattern::OnCollectItemScaleUpdate(float scale) {
  if (collectItem) collectItem->script_SpriteRender->SetScale(Vec2(scale));
}

void Level_03_GarbagePattern::OnSetTaskComplete() {
  // Ends the scale tween too, before the piece goes back to its pool.
  Tween::Stop(collectItem->node());
  collectItem->Hide();
  Level_03_GarbageMain::SetGarbageImg(kRealPicture);
}

}  // namespace orlo
