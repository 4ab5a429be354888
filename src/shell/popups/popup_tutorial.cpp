/*
 * Shows the present task in a loop while the pop-up is open. `PlayTutorial` starts a tween that
 * drives the skeleton through one run, its end starts a rest, and the end of the rest calls
 * `PlayTutorial` again. The loop begins when the pop-up is fully shown and ends in
 * `OnHideComplete`, which stops both tweens.
 */
#include "shell/popups/popup_tutorial.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kRestSeconds = 2.5f;
constexpr Vec3 kAnimationPlace{0, 0, -0.1f};
// The two tweens share one node and are told apart by name, so `StopPlay` has to stop both.
constexpr char kRunTween[] = "FrameUpdate";
constexpr char kRestTween[] = "PlayTutorial";

// Voices are numbered by what they are for.
constexpr VOICE_TYPE kFirstLevelVoice{1000};
constexpr VOICE_TYPE kLastLevelVoice{3000};
// The range to stop is wider than the one that holds speech back: a voice numbered 4000 does not
// keep the task's voice from starting, but is faded out on hiding.
constexpr VOICE_TYPE kLastVoiceToStop{5000};

std::vector<VOICE_TYPE> SoundingVoices(VOICE_TYPE first, VOICE_TYPE last) {
  std::vector<VOICE_TYPE> voices = AudioController::Instance().GetVoicePlayAll();
  // Both ends of the range are kept. The erasing works on a local list, not on the controller's.
  std::erase_if(voices, [=](VOICE_TYPE voice) { return voice < first || voice > last; });
  return voices;
}

}  // namespace

void PopUp_TutorialAnimationController::Describe(
    TypeBuilder<PopUp_TutorialAnimationController>& type) {
  type.Field("tutorialSkeletonAnimation",
             &PopUp_TutorialAnimationController::tutorialSkeletonAnimation);
}

void PopUp_Tutorial::Describe(TypeBuilder<PopUp_Tutorial>& type) {
  type.Base<PopUp_Controller>()
      .Field("tutorialText", &PopUp_Tutorial::tutorialText)
      .Field("animationContainerGO", &PopUp_Tutorial::animationContainerGO);
}

void PopUp_Tutorial::SetAnimationPrefab() {
  // Needs the scene's animation controller to have been created already, as `instance` is used
  // unchecked.
  tutorialSkeletonAnimation =
      PopUp_TutorialAnimationController::instance->tutorialSkeletonAnimation;
  Node& animation = tutorialSkeletonAnimation->node();
  animation.SetParent(animationContainerGO.get(), Keep::LocalPose);
  animation.SetActive(true);
  animation.SetLocalPosition(kAnimationPlace);
  SpriteTexturesController::ChangeSkeletonTexture(tutorialSkeletonAnimation);
}

void PopUp_Tutorial::ShowStart() {
  PopUp_Controller::ShowStart();
  SpriteTexturesController::ChangeSkeletonTexture(tutorialSkeletonAnimation);
  tutorialText->text = GamesTaskMeneger::GetTutorialText();
  // Task 2 with subtask 1 plays "Task_2_1".
  tutorialSkeletonAnimation->Play(
      0, fmt::format("Task_{}_{}", GamesTaskMeneger::GetTask(), GamesTaskMeneger::GetSubTask()));
  // Holds the first frame until `OnShowComplete` starts the run.
  Rewind();
}

void PopUp_Tutorial::OnShowComplete() {
  PopUp_Controller::OnShowComplete();
  PlayTaskVoice();
  PlayTutorial();
}

void PopUp_Tutorial::OnHideComplete() {
  // Stopped before the rewind, so that no tween moves the animation off its first frame again.
  StopPlay();
  Rewind();
  PopUp_Controller::OnHideComplete();
}

void PopUp_Tutorial::PlayTaskVoice() {
  if (!SoundingVoices(kFirstLevelVoice, kLastLevelVoice).empty()) return;
  bool follows = false;
  for (const VOICE_TYPE voice : GamesTaskMeneger::GetTutorialVoicePopUp()) {
    // The first voice is played without stacking and each later one with it: for three voices the
    // flag is false, true, true.
    AudioController::Instance().PlayVoice(voice, {.isAddToStack = follows});
    follows = true;
  }
}

void PopUp_Tutorial::StopTaskVoice() {
  for (const VOICE_TYPE voice : SoundingVoices(kFirstLevelVoice, kLastVoiceToStop)) {
    AudioController::Instance().FadeVoiceOut(voice);
  }
}

void PopUp_Tutorial::PlayTutorial() {
  const Playback* playback = tutorialSkeletonAnimation->Current(0);
  if (!playback) return;  // The skeleton has already reported the animation as missing.
  // Serves as both the end value and the time of the tween, so the tweened value is a time on the
  // animation's track.
  const float duration = playback->Duration();
  Rewind();
  Tween::Value(node(), 0, duration)
      .Name(kRunTween)
      .Time(duration)
      .Unscaled()
      .OnUpdate(this, &PopUp_Tutorial::OnFrameUpdate)
      .OnComplete(this, &PopUp_Tutorial::OnPlayComplete);
}

void PopUp_Tutorial::OnFrameUpdate(float val) {
  // `Advance` takes a step, not a time: with the track at 0.48 and a value of 0.5 it moves on by
  // 0.02.
  tutorialSkeletonAnimation->Advance(val - tutorialSkeletonAnimation->Current(0)->time);
}

void PopUp_Tutorial::OnPlayComplete() { PlayTutorialWithDelay(kRestSeconds); }

// The tween serves as a clock that runs while the game is paused. Its value from 0 to 2 is
// ignored; what counts is its time and its completion.
void PopUp_Tutorial::PlayTutorialWithDelay(float delay) {
  Rewind();
  StopPlay();
  // A timed call would wait for the game to go on.
  Tween::Value(node(), 0, 2)
      .Name(kRestTween)
      .Time(delay)
      .Unscaled()
      .OnUpdate(this, &PopUp_Tutorial::OnPlugUpdate)
      .OnComplete(this, &PopUp_Tutorial::PlayTutorial);
}

void PopUp_Tutorial::StopPlay() {
  Tween::Stop(node(), kRestTween);
  Tween::Stop(node(), kRunTween);
}

}  // namespace orlo
