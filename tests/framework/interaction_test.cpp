/*
 * Checks when an interaction sends and what holds it back. Life moments, clicks, hovers, keys,
 * alarms and interface events can start a send; the cooldown, a press that moved too far or the
 * focus of an open panel can refuse it. The scenes are short JSON texts, driven by simulated input
 * or by direct calls to the component, and a counter behind the base class's gate tells how many
 * sends got through. Several scenes set m_timeBeetweenSends to 0 so that quick repeats are not
 * swallowed by the cooldown.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "framework/input/focus_container.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/interaction_behaviour.h"
#include "framework/scheduling/pause_manager.h"
#include "framework/scheduling/scheduled_container.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

using testing::IsEmpty;

/// An interaction whose action is to count.
class CountingInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<CountingInteraction>& type) {
    // Brings in the fields of the base type, which is how the scenes below can set m_trigger and
    // the others on this type.
    type.Base<InteractionBehaviour>();
  }
  // Reached only when the base lets a send through, so a FullSend refused by the cooldown leaves
  // the count as it was.
  void Send() override { ++sends; }
  int sends = 0;
};

class Interaction : public PointerStage {
 protected:
  // The scenes name this component by its type, so the type must be registered before a test loads
  // one.
  Interaction() { Types::Add<CountingInteraction>(); }
  CountingInteraction& counter(std::string_view path = "Button") {
    return stage.Get<CountingInteraction>(path);
  }
};

TEST_F(Interaction, OneWithTheDefaultsNeverSends) {
  // No trigger is set, so the tap, the key and a full second of ticks find nothing that would
  // send.
  Load(R"([{"name": "Button", "BoxCollider": {"size": [100, 100]}, "CountingInteraction": {}}])");
  stage.Tap({0, 0});
  stage.Press(Key::Return);
  stage.Wait(1);
  EXPECT_EQ(counter().sends, 0);
}

TEST_F(Interaction, LifeMomentsSendByFlagOrBySingleTrigger) {
  Load(R"([
    {"name": "Flags", "CountingInteraction": {"m_lifecycleTrigger": ["OnCreated", "OnStarted", "OnFirstFrame"],
                                  "m_timeBeetweenSends": 0}},
    {"name": "Single", "CountingInteraction": {"m_trigger": "OnEnabled", "m_timeBeetweenSends": 0}},
    {"name": "Every", "CountingInteraction": {"m_lifecycleTrigger": "OnEveryFrame", "m_timeBeetweenSends": 0}}])");
  // The load and this first tick together pass through all three moments flagged on "Flags", one
  // send for each.
  stage.Tick();
  EXPECT_EQ(counter("Flags").sends, 3);
  EXPECT_EQ(counter("Single").sends, 1);
  EXPECT_TRUE(counter("Single").UseOldEventSystem());
  // The count so far is not what matters here; the test only asks that one more tick adds exactly
  // one.
  const int every = counter("Every").sends;
  stage.Tick();
  EXPECT_EQ(counter("Every").sends, every + 1);
  // Switching the component off and on raises OnEnabled again, which takes the count from 1 to 2.
  counter("Single").SetEnabled(false);
  counter("Single").SetEnabled(true);
  EXPECT_EQ(counter("Single").sends, 2);
}

TEST_F(Interaction, AClickSendsOnceACooldownOnRealTime) {
  Load(R"([{"name": "Button", "BoxCollider": {"size": [100, 100]},
            "CountingInteraction": {"m_veskCamTrigger": "OnClick"}}])");
  PauseManager::Pause();  // The cooldown runs on real time.
  stage.Tap({0, 0});
  // The second tap comes 0.5 s after the first send and is refused; the third comes 1.4 s after it
  // and passes. The clock that the pause stops must not be the one the cooldown reads, or the
  // third would be refused too.
  stage.Wait(0.5f);
  stage.Tap({0, 0});
  EXPECT_EQ(counter().sends, 1);
  stage.Wait(0.9f);
  stage.Tap({0, 0});
  EXPECT_EQ(counter().sends, 2);
  PauseManager::Resume(true);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(Interaction, TheCooldownIsOverInTheTickThatEndsIt) {
  // 48 ticks of 1/60 s fall short of 0.8 s by a hair, which must not cost a tick.
  Load(R"([{"name": "Button", "CountingInteraction": {}}])");
  counter().FullSend();
  // 47 ticks make about 0.783 s, still inside the cooldown, so the next call is refused; the 48th
  // tick reaches 0.8 s and opens the gate.
  for (int tick = 0; tick < 47; ++tick) stage.Tick();
  counter().FullSend();
  EXPECT_EQ(counter().sends, 1);
  stage.Tick();
  counter().FullSend();
  EXPECT_EQ(counter().sends, 2);
}

TEST_F(Interaction, APressThatMovedItsNodeTooFarDoesNotSend) {
  // The screen is 1280 wide, so the limit is 19.2 pixels: 20.5 view units.
  Load(
      R"([{"name": "Button", "CountingInteraction": {"m_veskCamTrigger": "OnClick", "m_timeBeetweenSends": 0}}])");
  CountingInteraction& button = counter();
  struct Case {
    Vec2 move;
    bool sends;
  };
  // The limit holds for each axis, not for the straight distance: {15, 15} is 21.2 units long,
  // more than 20.5, and still sends, while 25 along either axis alone does not.
  for (const Case& each : {Case{{15, 15}, true}, Case{{25, 0}, false}, Case{{0, -25}, false}}) {
    // Each case starts from the origin, so that the press records the same place and the move
    // equals the case's offset.
    button.node().SetPosition({0, 0, 0});
    const int before = button.sends;
    button.OnPress(true);
    button.node().SetXY(each.move);
    button.OnPress(false);
    button.OnClick();
    EXPECT_EQ(button.sends - before, each.sends ? 1 : 0) << each.move.x << ", " << each.move.y;
  }

  // With the single trigger OnPress the press sends and clears the record; the release records
  // anew, and a later press keeps that record.
  button.SetVeskCamTrigger({});
  button.SetTrigger(ButtonTrigger::OnPress);
  button.node().SetPosition({0, 0, 0});
  const int before = button.sends;
  // This press sends and is the one send counted. The release then records x = 0, the node moves
  // to 30, and the second press is measured against that record: 30 is over 20.5, so it is
  // refused.
  button.OnPress(true);
  button.OnPress(false);
  button.node().SetXY({30, 0});
  button.OnPress(true);
  EXPECT_EQ(button.sends - before, 1);
}

TEST_F(Interaction, AHoverWithNoPressRecordedSendsWithoutTheMovementTest) {
  Load(R"([{"name": "Button", "position": [200, 100, 0], "BoxCollider": {"size": [100, 100]},
            "CountingInteraction": {"m_veskCamTrigger": ["OnMouseOver", "OnMouseOut"],
                                    "m_timeBeetweenSends": 0}}])");
  // Turns the button's place in view units into screen pixels: 720 pixels show 768 units, so 200
  // and 100 units become 187.5 and 93.75 pixels from the screen's middle at (640, 360).
  Input::ReportHover({640 + 200 * 720.0f / 768, 360 + 100 * 720.0f / 768});
  stage.Wait(0.2f);
  EXPECT_EQ(counter().sends, 1);
  Input::ReportHover({10, 10});
  stage.Wait(0.2f);
  EXPECT_EQ(counter().sends, 2);
}

TEST_F(Interaction, TheReleaseRestoresTheBodyThatThePressMadeKinematic) {
  Load(R"([
    {"name": "Own", "RigidBody": {"type": "Static"}, "CountingInteraction": {}},
    {"name": "Parent", "CountingInteraction": {}, "children": [{"name": "Crate", "RigidBody": {}}]},
    {"name": "Free", "RigidBody": {}, "CountingInteraction": {"m_forceKinematicBeforePressTouch": false}}])");
  struct Case {
    std::string interaction, body;
    BodyType rest;
  };
  // "Parent" has no body of its own, so its press must reach the one on its child. The two bodies
  // rest as different types, which shows that the release gives back the former type and not a
  // fixed one.
  for (const Case& each :
       {Case{"Own", "Own", BodyType::Static}, Case{"Parent", "Parent/Crate", BodyType::Dynamic}}) {
    RigidBody& body = stage.Get<RigidBody>(each.body);
    counter(each.interaction).OnPress(true);
    EXPECT_EQ(body.Type(), BodyType::Kinematic) << each.body;
    counter(each.interaction).OnPress(false);
    EXPECT_EQ(body.Type(), each.rest) << each.body;
  }
  // With the flag off, a press leaves the body Dynamic.
  counter("Free").OnPress(true);
  EXPECT_EQ(stage.Get<RigidBody>("Free").Type(), BodyType::Dynamic);
}

TEST_F(Interaction, OnlyTheKeysWaitForFocus) {
  Load(R"([
    {"name": "Panel", "ScheduledContainer": {"m_closeSpecialAction": "Nothing"},
     "FocusContainer": {}},
    {"name": "Button", "BoxCollider": {"size": [100, 100]},
     "CountingInteraction": {"m_veskCamTrigger": "OnClick", "m_keyToLauch": "Space",
                 "m_comboKeysTrigger": [{"m_mainKey": "Return", "m_complementarKeys": ["Shift"]}],
                 "m_timeBeetweenSends": 0}}])");
  // Shift has to be down while Return is pressed. The last tick lets its release take effect
  // before the next input.
  const auto combo = [this] {
    Input::ReportKey(Key::Shift, true);
    stage.Press(Key::Return);
    Input::ReportKey(Key::Shift, false);
    stage.Tick();
  };
  // Space sends once and the combination once, which makes 2.
  stage.Press(Key::Space);
  combo();
  EXPECT_EQ(counter().sends, 2);

  // The open panel has the focus, and the button is outside it.
  stage.Get<ScheduledContainer>("Panel").Show(true);
  stage.Tick();
  ASSERT_EQ(FocusContainer::GetFocus(), stage["Panel"].Get<FocusContainer>());
  stage.Press(Key::Space);
  combo();
  EXPECT_EQ(counter().sends, 2);
  // The pointer does not ask for focus, so this tap still sends while the panel keeps the keys
  // away.
  stage.Tap({0, 0});
  EXPECT_EQ(counter().sends, 3);
}

TEST_F(Interaction, ARefusedSendLeavesThePauseCounterAlone) {
  Load(R"([{"name": "Button", "CountingInteraction": {"m_pauseAction": "Pause"}}])");
  counter().FullSend();
  EXPECT_EQ(PauseManager::PauseCounter(), 1);
  counter().FullSend();  // Within the cooldown.
  EXPECT_EQ(PauseManager::PauseCounter(), 1);
  EXPECT_EQ(counter().sends, 1);
  // The pause state is static and not owned by the scene, so the test ends its own pause.
  PauseManager::Resume(true);
}

TEST_F(Interaction, ACycleAlarmFiresEveryThirdTickThroughTheGate) {
  Load(R"([{"name": "Button", "CountingInteraction": {"m_timeBeetweenSends": 0, "m_alarmTriggers": [
    {"m_minTime": 3, "m_maxTime": 3, "m_isCycleAlarm": true}]}}])");
  // With both bounds at 3 the alarm goes off on the third tick and then every three: 1 send after
  // 3 ticks, 3 sends after 9.
  stage.Tick();
  const int first = counter().sends;
  EXPECT_EQ(first, 0);
  stage.Tick();
  stage.Tick();
  EXPECT_EQ(counter().sends, 1);
  for (int tick = 0; tick < 6; ++tick) stage.Tick();
  EXPECT_EQ(counter().sends, 3);
}

TEST_F(Interaction, TheInterfacesEventsSendThroughTheButtonAndTheTriggers) {
  Load(R"([{"name": "Menu", "UiSurface": {}, "UiPicker": {}, "UiEvents": {}, "children": [
    {"name": "Button", "UiImage": {"size": [100, 100]}, "UiButton": {},
     "CountingInteraction": {"m_uiTrigger": "OnPointerClick", "m_timeBeetweenSends": 0}},
    {"name": "Pad", "position": [300, 0, 0], "UiImage": {"size": [100, 100]}, "UiTriggers": {},
     "CountingInteraction": {"m_uiTrigger": ["OnPointerDown", "OnPointerUp"], "m_timeBeetweenSends": 0}}]}])");
  stage.Tap({0, 0});
  EXPECT_EQ(counter("Menu/Button").sends, 1);
  stage.Tap({300, 0});
  EXPECT_EQ(counter("Menu/Pad").sends, 2);
  // One entry for each of the two flags; the tap above went through both, down and up.
  EXPECT_EQ(stage.Get<UiTriggers>("Menu/Pad").entries.size(), 2u);

  // Rewiring drops the old listeners and adds no second one.
  counter("Menu/Pad").SetUITrigger(UITriggerEnum::OnPointerDown);
  // Only the new listener answers, so the count goes from 2 to 3. Had the two old ones stayed, the
  // same tap would have brought it to 5.
  stage.Tap({300, 0});
  EXPECT_EQ(counter("Menu/Pad").sends, 3);
}

}  // namespace
}  // namespace orlo
