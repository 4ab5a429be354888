#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "support/stage.h"

namespace orlo {

/// The mouse as a window reports it, on a stage whose positions are view units. Each report runs
/// one tick.
class Mouse {
 public:
  explicit Mouse(Stage& stage) : stage_(stage) {}

  static Vec2 Pixel(Vec2 view) {
    return Screen::Size() / 2.0f + view * (Screen::Size().y / Screen::kViewHeight);
  }

  void Down(Vec2 at) {
    Input::ReportHover(Pixel(at));
    Input::ReportTouch(Input::kMouseContact, TouchPhase::Began, Pixel(at));
    stage_.Tick();
  }
  /// With the button down or not.
  void Move(Vec2 to) {
    Input::ReportHover(Pixel(to));
    Input::ReportTouch(Input::kMouseContact, TouchPhase::Moved, Pixel(to));
    stage_.Tick();
  }
  void Up() {
    Input::ReportTouchEnd(Input::kMouseContact, TouchPhase::Ended);
    stage_.Tick();
  }

 private:
  Stage& stage_;
};

}  // namespace orlo
