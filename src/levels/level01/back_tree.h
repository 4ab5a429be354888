#pragma once

#include <vector>

#include "levels/common/decoration.h"

namespace orlo {

/// A tree behind the meadow. A tap makes it rustle ("Tap") or sink out of sight ("Hide").
class Level_01_BackTree : public GamesMainDecoration {
 public:
  /// A moment after it has sunk.
  Callback<void(Level_01_BackTree&)> OnBackTreeHideComplete;

  /// Stands there from the start, or shoots up out of the ground.
  void StartShow();
  void Show();

  void PlayTapAnimation() override;
  void OnPlayTapAnimation(const std::string& animationStr) override;
  /// Leans to one side, and sways there.
  void PlayIdleAnimation() override;

 private:
  void OnAnimationComplete(const Playback& entry) override;
  void CompleteWithDelay() { OnBackTreeHideComplete(*this); }
};

/// Keeps exactly one of the trees standing.
class Level_01_BackTreeController : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_BackTreeController>& type);

  void OnStart() override;

 private:
  void OnBackTreeHideComplete(Level_01_BackTree& tree);

  /// At least two, all inactive in the scene.
  std::vector<Ref<Level_01_BackTree>> list_Trees;
};

}  // namespace orlo
