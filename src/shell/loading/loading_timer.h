#pragma once

#include "engine/base/event.h"
#include "engine/render/label.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// The loading screen's number: a percentage, or the seconds of a countdown.
class Loading_TimerCounter : public Component {
 public:
  static void Describe(TypeBuilder<Loading_TimerCounter>& type);

  Ref<Label> selfText;

  /// The first half of the percentage; `progress` runs from 0 to 1.
  void SetProgressTextureLoad(float progress);
  /// The second half; `progress` is that of the held scene load.
  void SetProgressSceneLoad(float progress);
  void SetTime(int time);
  /// Pulses once.
  void Anim();

  void OnStart() override { fontSize = selfText->fontSize; }

 private:
  void SetPercent(float from, float to, float progress);
  void SetFontSize(float size) { selfText->fontSize = size; }

  /// At rest.
  float fontSize = 0;
};

/// A countdown that a touch prolongs. The loading screen itself never starts it.
class Loading_TimerController : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Loading_TimerController>& type);

  Callback<> OnTimerControllerComplete;
  Ref<Loading_TimerCounter> script_TimerCounter;

  /// Moves to the top of the screen, and counts down from there.
  void Show(int sec);

  void OnTouchDown(WatchTouchableObjects&) override;

 private:
  void SetSecond(int second);
  void StartTick();
  void OnTickComplete();

  int currentSecond = 0;
};

}  // namespace orlo
