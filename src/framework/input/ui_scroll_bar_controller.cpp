/*
 * Converts between the slider's world x and a fraction of the bar, and reports that fraction
 * through `OnScrollUpdatePos` on a press or a drag.
 */
#include "framework/input/ui_scroll_bar_controller.h"

#include "engine/scene/describe.h"

namespace orlo {

void UIScrollBarController::Describe(TypeBuilder<UIScrollBarController>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_Slider", &UIScrollBarController::script_Slider)
      .Field("minPos", &UIScrollBarController::minPos)
      .Field("maxPos", &UIScrollBarController::maxPos);
}

float UIScrollBarController::GetPercentPosition() const {
  // With limits of -10 and 10, a slider at x 5 gives (5 + 10) / 20 = 0.75.
  return Clamp01((script_Slider->node().Position().x - minPos) / Length());
}

void UIScrollBarController::SetPosition(float percent) {
  script_Slider->node().SetX(minPos + Length() * percent);
}

Vec3 UIScrollBarController::OnSliderMoveObjectToPosition(Vec3 newPos) {
  OnScrollUpdatePos(GetPercentPosition());
  return {std::clamp(newPos.x, minPos, maxPos), node().Position().y, newPos.z};
}

void UIScrollBarController::OnTouchDown(WatchTouchableObjects& watchObj) {
  // Moved first, so that the fraction reported below is that of the press.
  script_Slider->node().SetX(watchObj.PointTouchDown.x);
  OnSliderGrabbed();
  OnScrollUpdatePos(GetPercentPosition());
}

}  // namespace orlo
