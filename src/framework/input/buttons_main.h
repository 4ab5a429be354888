#pragma once

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// The base of every button. It swells while it is held, and clicks when a press that began on it
/// ends on it. It owns its node's scale, which rests at 1, and stops that node's tweens.
class ButtonsMain : public GamesTouchableObject {
 public:
  /// Takes the button that was clicked.
  using actionButtonsMain = Callback<void(ButtonsMain&)>;

  static void Describe(TypeBuilder<ButtonsMain>& type);

  actionButtonsMain OnButtonsMainAction;
  /// Ignores new presses; one that is under way still clicks.
  bool IsDisable = false;
  /// The scale while it is held.
  float scaleTo = 1.15f;

  /// It breathes while idle: width and height swing between two scales, in opposite phase.
  bool IsAnimation = false;
  /// It breathes on while the game is paused.
  bool IsIngnoreTimeScale = true;
  float scaleUp = 1.05f;
  float scaleDown = 0.95f;
  /// Scale a second.
  float speed = 0.1f;

  void OnStart() override { PlayStartAnim(); }
  void OnTouchDown(WatchTouchableObjects&) override;
  void OnTouchUp(WatchTouchableObjects&) override { Release(); }
  void OnTouchUpOutside(WatchTouchableObjects&) override;
  /// A release over the button, for an owner that has no record at hand.
  void Release();

  void ScaleIn();
  void ScaleOut();

  /// Starts the breathing, in a random phase.
  void PlayStartAnim();
  // Each is one leg of the breathing, and goes on with the opposite leg while `IsAnimation` holds.
  void ScaleXUp() { Scale(kX, true); }
  void ScaleXDown() { Scale(kX, false); }
  void ScaleYUp() { Scale(kY, true); }
  void ScaleYDown() { Scale(kY, false); }

 private:
  enum Axis { kX, kY };

  void Scale(Axis axis, bool isUp);
  /// Stops every other motion, and eases to a scale unless it is there already.
  void SpringTo(float scale, Callback<> onArrival);

  bool isTouchDown = false;
  bool isScaleIn = false;
};

}  // namespace orlo
