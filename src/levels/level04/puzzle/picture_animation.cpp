/*
 * Drives a skeleton through the stages of a puzzle picture: frozen, playing, fading out. Freezing
 * means playing the first animation on track 0 at time scale 0, so `PlayAnimation` merely raises
 * the scale to 1. Time moves on only through `TimeUpdate`, which the owner has to call.
 */
#include "levels/level04/puzzle/picture_animation.h"

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/describe.h"

namespace orlo {

void ClasicPuzzle_Animation::Describe(TypeBuilder<ClasicPuzzle_Animation>& type) {
  type.Field("skeletonAnimation", &ClasicPuzzle_Animation::skeletonAnimation);
}

void ClasicPuzzle_Animation::OnStart() {
  skeletonAnimation->started.Add(this, &ClasicPuzzle_Animation::animationEventStart);
  skeletonAnimation->completed.Add(this, &ClasicPuzzle_Animation::animationEventComplete);
  SetAnimationPosition();
}

void ClasicPuzzle_Animation::SetAnimationPosition() {
  const Animation& first = skeletonAnimation->rig->animations.at(0);
  // Looped, so completion is reported again after each pass while it plays.
  skeletonAnimation->Play(0, first.name, {.loop = true, .timeScale = 0});
}

void ClasicPuzzle_Animation::SetStartPos() {
  SetAnimationPosition();
  OnAniamtionColorUpdate(1);
  skeletonAnimation->StopAll();
}

void ClasicPuzzle_Animation::PlayAnimation() { skeletonAnimation->SetTrackTimeScale(0, 1); }

void ClasicPuzzle_Animation::HideAnimation(float hideTime, float delay) {
  // Runs the alpha of all slots from 1 to 0 after the delay; `SetStartPos` brings it back to 1.
  Tween::Value(node(), 1.0f, 0.0f)
      .Delay(delay)
      .Time(hideTime)
      .OnUpdate(this, &ClasicPuzzle_Animation::OnAniamtionColorUpdate)
      .OnComplete(this, [this] { OnPuzzleAnimationHideComplete(); });
}

void ClasicPuzzle_Animation::TimeUpdate() { skeletonAnimation->Advance(Clock::UnscaledDelta()); }

void ClasicPuzzle_Animation::OnAniamtionColorUpdate(float val) {
  skeletonAnimation->SetAllSlotsAlpha(val);
}

void ClasicPuzzle_Animation::animationEventComplete(const Playback&) {
  OnPuzzleAnimationAnimationComplete();
}

}  // namespace orlo
