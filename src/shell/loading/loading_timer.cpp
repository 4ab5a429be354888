/*
 * Shows loading progress as one percentage made of two halves, and runs a countdown on the same
 * label. The controller keeps the remaining seconds and hands each new value to the counter, which
 * only formats and animates it. Show starts a chain in which each finished tick starts the next,
 * until the seconds run out and OnTimerControllerComplete is called.
 */
#include "shell/loading/loading_timer.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// Makes a held load's progress count as all of it.
constexpr float kHeldLoadFactor = 1.1111112f;

constexpr float kPulseSize = 1.1f;
constexpr float kPulseSeconds = 0.15f;

constexpr float kCountdownY = 321;
constexpr int kSecondsPerTouch = 5;
constexpr int kMostSeconds = 30;

}  // namespace

void Loading_TimerCounter::Describe(TypeBuilder<Loading_TimerCounter>& type) {
  type.Field("selfText", &Loading_TimerCounter::selfText);
}

void Loading_TimerCounter::SetProgressTextureLoad(float progress) { SetPercent(0, 50, progress); }

// A progress of 0.45 becomes 0.5 and shows 75%; 0.9 comes out a hair above 1, which SetPercent
// clamps, and shows 100%.
void Loading_TimerCounter::SetProgressSceneLoad(float progress) {
  SetPercent(50, 100, progress * kHeldLoadFactor);
}

void Loading_TimerCounter::SetPercent(float from, float to, float progress) {
  selfText->text = fmt::format("{}%", static_cast<int>(Lerp(from, to, Clamp01(progress))));
}

void Loading_TimerCounter::SetTime(int time) { selfText->text = fmt::format("{:02}", time); }

// Both halves work from the size stored in OnStart, not the current one, so pulses that overlap
// cannot make the text grow for good.
void Loading_TimerCounter::Anim() {
  const auto resize = [this](float from, float to) {
    return Tween::Value(node(), fontSize * from, fontSize * to)
        .Time(kPulseSeconds)
        .OnUpdate(this, &Loading_TimerCounter::SetFontSize);
  };
  resize(1, kPulseSize).Ease(Ease::InSine).OnComplete(this, [resize] {
    resize(kPulseSize, 1).Ease(Ease::OutSine);
  });
}

void Loading_TimerController::Describe(TypeBuilder<Loading_TimerController>& type) {
  type.Base<GamesTouchableObject>().Field("script_TimerCounter",
                                          &Loading_TimerController::script_TimerCounter);
}

void Loading_TimerController::Show(int sec) {
  SetSecond(sec);
  Tween::MoveTo(node(), {.y = kCountdownY})
      .Ease(Ease::OutSine)
      .OnComplete(this, &Loading_TimerController::StartTick);
}

void Loading_TimerController::OnTouchDown(WatchTouchableObjects&) {
  // At 12 a touch gives 17, at 28 it gives 30. The running tick is not restarted.
  SetSecond(std::min(currentSecond + kSecondsPerTouch, kMostSeconds));
  script_TimerCounter->Anim();
}

void Loading_TimerController::SetSecond(int second) {
  currentSecond = second;
  script_TimerCounter->SetTime(second);
}

void Loading_TimerController::StartTick() {
  // The tween's values go unused; only its end matters.
  Tween::Value(node(), 1, 0).OnComplete(this, &Loading_TimerController::OnTickComplete);
}

void Loading_TimerController::OnTickComplete() {
  // Zero is shown for a whole tick too: Show(3) displays 3, 2, 1, 0 and completes after the fourth
  // tick.
  if (--currentSecond < 0) return OnTimerControllerComplete();
  SetSecond(currentSecond);
  StartTick();
}

}  // namespace orlo
