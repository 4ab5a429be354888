/*
 * Checks which panel holds the focus and what follows from it: which nodes count as under focus,
 * and which full-screen panels are drawn. ScheduledContainer opens and closes a panel, with a fade
 * or, given true, at once; the FocusContainer on the same node follows it, keeps the focus order
 * and switches the panel's UiSurface. Waits are therefore chosen around the 0.3 s fade and the
 * short delay after which a close is told. The last test walks through a form with the Tab key.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "framework/input/focus_container.h"
#include "framework/input/global_press_controller.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/scheduled_container.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

using enum PanelStateEnum;

/// Two full-screen panels, A and B, each fading over 0.3 s and closed at first, a plain button
/// outside both, and the pointer camera with global presses.
class Focus : public PointerStage {
 protected:
  // A's blue Back fills the view, while B's red Card covers only x from 50 to 350 and y from -150
  // to 150. The point (-200, 200) is thus blue when A is drawn and never red. The two Items lie at
  // x = -200 and x = 200, so a tap can hit one without the other. Shut stays active although
  // closed, because its close action is Nothing.
  Focus() {
    Load(R"([
      {"name": "Press", "GlobalPressController": {}},
      {"name": "Outside", "position": [0, -300, 0], "BoxCollider": {"size": [100, 100]}},
      {"name": "Shut", "ScheduledContainer": {"m_closeSpecialAction": "Nothing"},
       "FocusContainer": {}, "children": [{"name": "Item"}]},
      {"name": "A", "active": false, "UiFade": {},
       "AlphaScheduler": {"enabled": false, "m_maxTime": 0.3, "m_from": 0, "m_to": 1},
       "ScheduledContainer": {}, "FocusContainer": {"m_fullScreenRendering": true}, "children": [
         {"name": "Back", "position": [0, 0, 10], "UiImage": {"size": [2000, 2000],
                                                            "color": "#0000ff"}},
         {"name": "Item", "position": [-200, 0, 0], "BoxCollider": {"size": [100, 100]}}]},
      {"name": "B", "active": false, "UiFade": {},
       "AlphaScheduler": {"enabled": false, "m_maxTime": 0.3, "m_from": 0, "m_to": 1},
       "ScheduledContainer": {}, "FocusContainer": {"m_fullScreenRendering": true}, "children": [
         {"name": "Card", "position": [200, 0, 0], "UiImage": {"size": [300, 300],
                                                             "color": "#ff0000"}},
         {"name": "Item", "position": [200, 0, 0], "BoxCollider": {"size": [100, 100]}}]}])");
  }
  ScheduledContainer& panel(std::string_view name) { return stage.Get<ScheduledContainer>(name); }
  FocusContainer* container(std::string_view name) { return stage[name].Get<FocusContainer>(); }
  // The nodes above have no UiSurface of their own; it comes with full-screen rendering. A missing
  // surface therefore simply means not drawn.
  bool Drawn(std::string_view name) {
    const UiSurface* surface = stage[name].Get<UiSurface>();
    return surface && surface->IsEnabled();
  }
};

TEST_F(Focus, OnlyTheFocusedOpenPanelOrWithNoFocusTheOutsideIsUnderFocus) {
  EXPECT_EQ(FocusContainer::GetFocus(), nullptr);
  EXPECT_TRUE(FocusContainer::IsUnderFocus(&stage["Outside"]));
  // The node is active but its panel is closed, so its container still keeps the item out of
  // focus.
  EXPECT_FALSE(FocusContainer::IsUnderFocus(&stage["Shut/Item"]));
  // A panel that is switched off counts as no container.
  EXPECT_TRUE(FocusContainer::IsUnderFocus(&stage["A/Item"]));
  EXPECT_FALSE(FocusContainer::IsUnderFocus(nullptr));

  panel("A").Show();
  EXPECT_EQ(panel("A").PanelState(), Opening);
  // The panel takes the focus as soon as it starts to open. From then on the outside has lost it,
  // but the panel's own items must wait until the fade is over, so for 0.3 s neither side is under
  // focus.
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  EXPECT_FALSE(FocusContainer::IsUnderFocus(&stage["A/Item"]));  // Still opening.
  EXPECT_FALSE(FocusContainer::IsUnderFocus(&stage["Outside"]));
  stage.Wait(0.4f);
  EXPECT_TRUE(FocusContainer::IsUnderFocus(&stage["A/Item"]));
  EXPECT_FALSE(FocusContainer::IsUnderFocus(&stage["Outside"]));
}

TEST_F(Focus, APressInAnOpenPanelBringsItToTheFront) {
  panel("A").Show(true);
  // Shown last, B stands in front of A.
  panel("B").Show(true);
  stage.Tick();
  ASSERT_EQ(FocusContainer::GetFocus(), container("B"));
  // The centre of A's Item, 400 units away from B's.
  stage.Tap({-200, 0});
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  // A is moved to the front, not added a second time.
  EXPECT_EQ(FocusContainer::FocusOrder().size(), 2u);
}

TEST_F(Focus, TheFrontFullScreenPanelIsDrawnWithTheOneBehindItWhileItChanges) {
  panel("A").Show(true);
  stage.Tick();
  EXPECT_TRUE(Drawn("A"));

  // While B fades in it does not yet cover what lies behind, so both are drawn. Once it is open A
  // is switched off.
  panel("B").Show();
  EXPECT_TRUE(Drawn("A"));
  EXPECT_TRUE(Drawn("B"));
  stage.Wait(0.4f);
  EXPECT_FALSE(Drawn("A"));
  EXPECT_TRUE(Drawn("B"));
  // B alone is drawn and its card does not reach this point, so the background shows. Blue here
  // would mean that A is still being drawn.
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {-200, 200}), kBlack);

  // A has to be back from the first moment of the fade, or the background would show through B as
  // it vanishes.
  panel("B").Hide();
  EXPECT_TRUE(Drawn("A"));
  EXPECT_TRUE(Drawn("B"));
  // This outlasts the 0.3 s fade but not the delay after it. Together with the next wait 0.5 s
  // have passed, against the 0.4 s needed.
  stage.Wait(0.35f);
  // Closed is told 0.1 s late; then only the panel behind is drawn.
  stage.Wait(0.15f);
  EXPECT_TRUE(Drawn("A"));
  EXPECT_FALSE(Drawn("B"));
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {-200, 200}), (Color{0, 0, 1, 1}));
}

TEST_F(Focus, AForcedCloseLeavesThePanelBehindItDrawn) {
  panel("A").Show(true);
  panel("B").Show(true);
  stage.Tick();
  // Closing by force has no fade during which A could come back, so A must be drawn again by the
  // time the close has been told. The wait of 0.2 s covers the delay of 0.1 s.
  panel("B").Hide(true);
  stage.Wait(0.2f);
  EXPECT_TRUE(Drawn("A"));
  EXPECT_FALSE(Drawn("B"));
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {-200, 200}), (Color{0, 0, 1, 1}));
}

TEST_F(Focus, ALateClosedIsSkippedWhenThePanelHasReopened) {
  // The panel stays active when closed, so that its Closed is told late.
  panel("A").SetCloseSpecialAction(CloseSpecialActionEnum::Nothing);
  panel("A").Show(true);
  stage.Tick();
  panel("A").Hide(true);
  // Half of the 0.1 s after which Closed is told, so it is still pending when the panel opens
  // again.
  stage.Wait(0.05f);
  panel("A").Show(true);
  // Passes the moment at which the pending Closed was due. Had it been acted on, A would have lost
  // its focus and its surface although it is open.
  stage.Wait(0.2f);
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  EXPECT_TRUE(Drawn("A"));
  EXPECT_TRUE(FocusContainer::IsUnderFocus(&stage["A/Item"]));
}

TEST_F(Focus, ADisabledContainerLeavesTheListAndAnOpenOneEnabledTakesIt) {
  panel("A").Show(true);
  stage.Tick();
  // The panel itself stays open; only its container goes. That is enough to give up the focus and
  // stop the drawing.
  container("A")->SetEnabled(false);
  EXPECT_EQ(FocusContainer::GetFocus(), nullptr);
  EXPECT_FALSE(Drawn("A"));
  // No new Show is needed: a container that is enabled on an open panel takes the focus by itself.
  container("A")->SetEnabled(true);
  EXPECT_EQ(FocusContainer::GetFocus(), container("A"));
  EXPECT_TRUE(Drawn("A"));

  // Without full-screen rendering the surface and the picker are removed, not just disabled. The
  // tick comes before the check.
  container("A")->SetFullScreenRendering(false);
  stage.Tick();
  EXPECT_EQ(stage["A"].Get<UiSurface>(), nullptr);
  EXPECT_EQ(stage["A"].Get<UiPicker>(), nullptr);
}

/// Three controls in a tabbing panel; the middle one names the first as its neighbour below, so it
/// goes before it.
TEST(TabNavigation, TabWalksTheControlsUnderFocusAndWrapsAround) {
  RegisterFramework();
  Stage stage;
  stage.Load(R"([{"name": "Form", "UiSurface": {}, "UiPicker": {}, "UiEvents": {},
    "ScheduledContainer": {}, "TabNavigatorFocusContainer": {}, "children": [
      {"name": "First", "UiImage": {"size": [10, 10]}, "UiButton": {}},
      {"name": "Second", "UiImage": {"size": [10, 10]}, "UiButton": {"down": "../First"}},
      {"name": "Text", "UiImage": {"size": [10, 10]}, "UiTextField": {"multiLine": true}},
      {"name": "Off", "UiImage": {"size": [10, 10]}, "UiButton": {"navigation": "None"}}]}])");
  stage.Get<ScheduledContainer>("Form").Show(true);
  stage.Tick();
  UiEvents& events = *UiEvents::Current();
  // Shift is held just around the press, and the wait lets the guard after a Tab run out so that
  // the next press counts. The result is the name of the selected node, or empty when nothing is
  // selected.
  const auto tab = [&](bool backwards) {
    if (backwards) Input::ReportKey(Key::Shift, true);
    stage.Press(Key::Tab);
    if (backwards) Input::ReportKey(Key::Shift, false);
    stage.Wait(0.1f);
    return events.Selected() ? events.Selected()->name : "";
  };
  // The walk is Second, First, Text. Off takes no part, as its navigation is None. Going backwards
  // from Second therefore wraps round to Text.
  EXPECT_EQ(tab(false), "Second");
  EXPECT_EQ(tab(false), "First");
  EXPECT_EQ(tab(true), "Second");
  EXPECT_EQ(tab(true), "Text");
  // Reaching a text field by Tab also starts editing it, which is why the next Tab belongs to the
  // text.
  EXPECT_TRUE(stage.Get<UiTextField>("Form/Text").IsEditing());
  EXPECT_EQ(tab(false), "Text");  // Tab stays in a text of many lines.

  // A form switched off within the guard after a Tab takes the next Tab once it is back.
  events.SetSelected(&stage["Form/Second"]);
  // Pressed without the helper and its wait, so the guard is still running when the form is
  // switched off.
  stage.Press(Key::Tab);
  ASSERT_EQ(events.Selected(), &stage["Form/First"]);
  stage["Form"].SetActive(false);
  stage["Form"].SetActive(true);
  stage.Get<ScheduledContainer>("Form").Show(true);
  stage.Wait(0.1f);
  // The walk goes on from First to Text. Starting afresh would give Second.
  EXPECT_EQ(tab(false), "Text");
}

}  // namespace
}  // namespace orlo
