/*
 * Runs the countdown as a chain of one-second tweens, in which the completion of each starts the
 * next. Show's slide leads into second 3, and the end of second 0 into OnLaunchComplete, which
 * reports and hides the watch. The display is held in `sec`, `smid` and `msec`, and a change to
 * them is seen only after TimeUpdate.
 */
#include "levels/level02/watch.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kShownY = 281;
constexpr float kHiddenY = 439;
constexpr float kSlideSeconds = 1;
/// It shows its zeros for this long.
constexpr float kHideDelay = 0.75f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kFirstHundredth = 99;

}  // namespace

void Level_02_Watch::Describe(TypeBuilder<Level_02_Watch>& type) {
  type.Field("label_Watch", &Level_02_Watch::label_Watch);
}

void Level_02_Watch::Show() {
  // Before the first countdown this writes "04:00", so the label is right as it slides in.
  TimeUpdate();
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Tween::MoveTo(node(), {.y = kShownY})
      .Time(kSlideSeconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_02_Watch::OnShowComplete);
}

void Level_02_Watch::Hide() {
  TimeUpdate();
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Hide);
  Tween::MoveTo(node(), {.y = kHiddenY}).Delay(kHideDelay).Time(kSlideSeconds).Ease(Ease::InSine);
}

void Level_02_Watch::OnShowComplete() {
  // Loops until OnLaunchComplete fades out the same sound type.
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_02_TimerLoop, {.isLoop = true});
  On3Complete();
}

void Level_02_Watch::OnLaunchComplete() {
  AudioController::Instance().FadeSoundOut(SOUND_TYPE::Level_02_TimerLoop, 0);
  OnWatchTime(kTimeIsUp);
  Hide();
}

void Level_02_Watch::BeginSecond(int second, Step next) {
  OnWatchTime(second);
  sec = second;
  msec = kFirstHundredth;
  smid = " ";
  // OnDubblDot only sets the separator; the colon appears when the running tween next rewrites the
  // text.
  CallAfter("OnDubblDot", kBlinkSeconds, &Level_02_Watch::OnDubblDot);
  TimeUpdate();
  Launch(next);
}

void Level_02_Watch::Launch(Step onComplete) {
  Tween::Value(node(), kFirstHundredth, 0)
      .Time(1)
      .OnUpdate(this, &Level_02_Watch::OnWatchUpdate)
      .OnComplete(this, onComplete);
}

void Level_02_Watch::OnWatchUpdate(float hundredths) {
  // The cast cuts off the fraction: 57.8 shows as 57.
  msec = static_cast<int>(hundredths);
  TimeUpdate();
}

void Level_02_Watch::TimeUpdate() {
  label_Watch->text = fmt::format("{:02}{}{:02}", sec, smid, msec);
}

}  // namespace orlo
