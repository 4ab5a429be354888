#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

/// Lends a level's tutorial animation to the pop-up.
class PopUp_TutorialAnimationController : public Component {
 public:
  static void Describe(TypeBuilder<PopUp_TutorialAnimationController>& type);

  /// The scene's one.
  static inline Ref<PopUp_TutorialAnimationController> instance;

  /// About 560 x 320 around its origin, with an animation "Task_<task>_<subtask>" for each task.
  Ref<Skeleton> tutorialSkeletonAnimation;

  void OnCreate() override { instance = this; }
};

/// Explains the level's present task: it names it, says it, and shows its gesture over and over.
/// The game is paused meanwhile, so the pop-up moves the animation on itself.
class PopUp_Tutorial : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_Tutorial>& type);

 private:
  void Init() override { SetAnimationPrefab(); }
  void ShowStart() override;
  void OnShowComplete() override;
  void OnBackKey() override { OnButtonCloseClick(); }
  void OnHideStart() override { StopTaskVoice(); }
  void OnHideComplete() override;

  /// Moves the level's animation into the panel, for good.
  void SetAnimationPrefab();

  /// Unless the level is already speaking.
  static void PlayTaskVoice();
  static void StopTaskVoice();

  // One run of the animation, then a rest on its first frame, and so on.
  void PlayTutorial();
  void OnFrameUpdate(float val);
  void OnPlayComplete();
  void PlayTutorialWithDelay(float delay);
  /// The rest's tween has nothing to do while it runs.
  void OnPlugUpdate(float) {}
  void StopPlay();
  void Rewind() { tutorialSkeletonAnimation->SetTrackTime(0, 0); }

  Ref<Label> tutorialText;
  Ref<Node> animationContainerGO;
  Ref<Skeleton> tutorialSkeletonAnimation;
};

}  // namespace orlo
