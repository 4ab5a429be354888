#pragma once

#include <string>

#include "engine/base/ease.h"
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
  void ScaleXUp();
  void ScaleXDown();
  void ScaleYUp();
  void ScaleYDown();

  /// Eases a value from `_from` to `_to` at `_speed` a second, on real time unless
  /// `IsIngnoreTimeScale` is cleared. Each step calls the button's method named `_strUpdate` with
  /// the value, and the end the one named `_strComplete`, as messages to its node; an empty name
  /// calls nothing.
  void Scale(float _speed, float _from, float _to, Ease _easeType, const std::string& _strUpdate,
             const std::string& _strComplete);
  /// Set the local width, or height, and keep the other two.
  virtual void UpdateScaleX(float value);
  virtual void UpdateScaleY(float value);
  /// The release has shrunk it back: it breathes anew.
  virtual void OnScaleOutComplete() { PlayStartAnim(); }

 private:
  /// Stops every other motion, and eases to a scale unless it is there already.
  void SpringTo(float scale, Callback<> onArrival);

  bool isTouchDown = false;
  bool isScaleIn = false;
};

}  // namespace orlo
