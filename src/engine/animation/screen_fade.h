#pragma once

#include "engine/animation/tween.h"

namespace orlo {

/// A veil over the whole screen. It is a node of the scene, and goes with it.
class ScreenFade : public Component {
 public:
  /// A new, clear, black veil.
  static ScreenFade& Create();

  Color color = kBlack;
  /// From 0, clear, to 1, covered.
  float amount = 0;

  /// Tweens `amount` from what it is when the delay ends. Fades never replace each other, so each
  /// completes; while two run, the one asked for last shows. Its `OnStart` and `OnUpdate` are
  /// taken.
  TweenSetup<float> To(float target);

  void OnOverlay() override;
};

}  // namespace orlo
