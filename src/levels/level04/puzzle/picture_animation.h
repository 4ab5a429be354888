#pragma once

#include "engine/animation/skeleton.h"

namespace orlo {

/// The living form of a puzzle's picture: it holds still to be captured, and plays its skeleton's
/// first animation once the puzzle is solved.
class ClasicPuzzle_Animation : public Component {
 public:
  static void Describe(TypeBuilder<ClasicPuzzle_Animation>& type);

  /// After each pass of the animation.
  Callback<> OnPuzzleAnimationAnimationComplete;
  Callback<> OnPuzzleAnimationHideComplete;

  Ref<Skeleton> skeletonAnimation;

  /// Stands still at the start of the animation.
  virtual void SetAnimationPosition();
  /// Makes it opaque and stops it; it plays again only after `SetAnimationPosition`.
  virtual void SetStartPos();
  virtual void PlayAnimation();
  virtual void HideAnimation(float hideTime, float delay);
  /// Moves the animation on by one tick, also while the game is paused.
  void TimeUpdate();

  void OnStart() override;

 protected:
  virtual void OnAniamtionColorUpdate(float val);
  virtual void animationEventStart(const Playback& /*entry*/) {}
  virtual void animationEventComplete(const Playback& entry);
};

}  // namespace orlo
