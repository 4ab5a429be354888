/*
 * Checks how reported contacts become touches, mouse state and finger ids, and how the viewport
 * fits a window. Contacts reported straight to Input show up with the next tick, so the order of
 * reports and ticks is what these tests are about.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "support/stage.h"

namespace orlo {
namespace {

TEST(Input, ATapInsideOneTickIsSpreadOverTwoAndDrivesTheMouse) {
  Stage stage;
  Input::ReportTouch(77, TouchPhase::Began, {10, 20});
  Input::ReportTouch(77, TouchPhase::Ended, {12, 20});
  stage.Tick();
  // The end is held back for a tick, and so is its position: the mouse is still at (10, 20), not
  // (12, 20).
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(Input::WentDown(Key::MouseLeft));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));

  stage.Tick();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::WentUp(Key::MouseLeft));
  stage.Tick();
  EXPECT_TRUE(Input::Touches().empty());

  // A new contact, soon after the last and one unit away, counts as a second tap.
  Input::ReportTouch(78, TouchPhase::Began, {11, 20});
  stage.Tick();
  EXPECT_EQ(Input::Touches()[0].tapCount, 2);
}

TEST(Input, TheMousesTouchIsToldFromAFingers) {
  Stage stage;
  Input::ReportTouch(Input::kMouseContact, TouchPhase::Began, {10, 20});
  stage.Tick();
  ASSERT_NE(Input::MouseTouch(), nullptr);
  EXPECT_EQ(Input::MouseTouch()->fingerId, 0);
  EXPECT_FALSE(Input::IsFingerDown());

  stage.Down({0, 0}, 3);
  EXPECT_TRUE(Input::IsFingerDown());
  EXPECT_FALSE(Input::Touches()[1].isMouse);
  Input::ReportTouchEnd(Input::kMouseContact, TouchPhase::Ended);
  stage.Up(3);
  EXPECT_EQ(Input::MouseTouch()->phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::IsFingerDown());  // Its last tick.
  stage.Tick();
  EXPECT_EQ(Input::MouseTouch(), nullptr);
  EXPECT_FALSE(Input::IsFingerDown());
}

TEST(Input, FingersTakeTheLowestFreeIdAndLosingFocusCancelsThem) {
  Stage stage;
  stage.Up(9);  // Was never down.
  stage.Down({0, 0}, 5);
  stage.Down({100, 0}, 6);
  stage.Up(5);
  stage.Down({200, 0}, 7);
  ASSERT_EQ(Input::Touches().size(), 2u);
  // Contact 5 had id 0 and contact 6 has id 1. Contact 7 takes the freed 0 but comes later in the
  // list.
  EXPECT_EQ(Input::Touches()[0].fingerId, 1);
  EXPECT_EQ(Input::Touches()[1].fingerId, 0);

  stage.SetFocus(false);
  for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Cancelled);
  stage.Tick();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST(Screen, KeepsTheShapeOfItsLaunchBetweenBars) {
  Stage stage({.size = {2000, 1000}});
  // The shape is held to 1800 by 1000, leaving bars of 100 at the sides. The square window keeps
  // that ratio: 900 / 1.8 = 500 high, with bars of 200.
  EXPECT_EQ(Screen::Viewport(), (Rect{100, 0, 1800, 1000}));
  Screen::SetWindowSize(900, 900);
  EXPECT_EQ(Screen::Viewport(), (Rect{0, 200, 900, 500}));
}

}  // namespace
}  // namespace orlo
