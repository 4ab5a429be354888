/*
 * Keeps a win's particles, star and rays hidden from the start until Show turns them on together,
 * plays the fanfare and sets the tweens going. Nothing here hides them again.
 */
#include "levels/common/mega_win.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kGrowSeconds = 1;
// Turns made in kSpinSeconds: Show rotates by 6.28 * 360, or about 2262 degrees, in 180 seconds,
// which is near 12.6 degrees a second.
constexpr float kSpinTurns = 2 * kPi;
constexpr float kSpinSeconds = 180;

}  // namespace

void MegaWin_General::Describe(TypeBuilder<MegaWin_General>& type) {
  type.Field("particleGO", &MegaWin_General::particleGO)
      .Field("spriteStar", &MegaWin_General::spriteStar)
      .Field("skeletonAnimation", &MegaWin_General::skeletonAnimation);
}

void MegaWin_General::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(*spriteStar);
  SpriteTexturesController::ChangeSkeletonTexture(*skeletonAnimation);
  SetShown(false);
}

void MegaWin_General::Show() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_MegaWin);
  SetShown(true);
  Node& burst = skeletonAnimation->node();
  Tween::RotateBy(burst, {.z = kSpinTurns * 360}).Time(kSpinSeconds).Loop(LoopType::Restart);
  // The rays grow and turn at once, whereas the star just grows. OutBack carries both slightly
  // past full size before they settle.
  for (Node* growing : {&spriteStar->node(), &burst}) {
    Tween::ScaleTo(*growing, {.x = 1, .y = 1}).Time(kGrowSeconds).Ease(Ease::OutBack);
  }
}

void MegaWin_General::SetShown(bool isShown) {
  particleGO->SetActive(isShown);
  spriteStar->node().SetActive(isShown);
  skeletonAnimation->node().SetActive(isShown);
}

}  // namespace orlo
