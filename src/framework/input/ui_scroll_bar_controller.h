#pragma once

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// Marks the slider of a scroll bar.
class UIScrollBarSlider : public Component {};

/// A horizontal scroll bar. Its owner watches the bar and, as a movable object, the slider, whose
/// drags it passes through `OnSliderMoveObjectToPosition`. Positions are fractions from 0 to 1.
class UIScrollBarController : public GamesTouchableObject {
 public:
  /// Takes the slider's position, from 0 to 1.
  using actionScrollBarEvent = Callback<void(float percent)>;

  static void Describe(TypeBuilder<UIScrollBarController>& type);

  actionScrollBarEvent OnScrollUpdatePos;
  /// A press on the bar has brought the slider under the finger. The owner stops its list's glide
  /// and has the slider dragged from here on.
  Callback<> OnSliderGrabbed;

  Ref<UIScrollBarSlider> script_Slider;
  /// The slider's limits in the world, on either side of x = 0.
  float minPos = 0, maxPos = 0;

  float GetPercentPosition() const;
  void SetPosition(float percent);
  /// Keeps a dragged slider on the bar, and reports where it was before this step.
  Vec3 OnSliderMoveObjectToPosition(Vec3 newPos);

  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  float Length() const { return std::abs(minPos) + std::abs(maxPos); }
};

}  // namespace orlo
