/*
 * Checks how a panel moves between Closed, Opening, Opened and Closing, and what it tells others
 * on the way. It reports through event callbacks, which the fixture writes to a list, and through
 * messages to components on its own node, which StateListener collects; the two do not always
 * agree. Both lists are emptied as they are read, so a check sees just what happened since the
 * last one. Later tests cover colliders, other nodes that follow the panel and a panel tied to the
 * pause counter.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "framework/module.h"
#include "framework/scheduling/pause_manager.h"
#include "framework/scheduling/paused_stage_panel.h"
#include "framework/scheduling/shade_schedulers.h"
#include "support/stage.h"

namespace orlo {
namespace {

using enum PanelStateEnum;
using testing::ElementsAre;
using testing::IsEmpty;

/// Hears the panel's messages on its node.
class StateListener : public Component {
 public:
  // Makes the method known by name, which is how the panel's messages and the calls written in a
  // scene find it.
  static void Describe(TypeBuilder<StateListener>& type) {
    type.Method("OnPanelStateChanged", &StateListener::OnPanelStateChanged);
  }
  void OnPanelStateChanged(PanelStateEnum state) { heard.push_back(std::string(EnumName(state))); }

  std::vector<std::string> heard;
};

class Panels : public testing::Test {
 protected:
  // The types have to be registered before Load parses a scene that names them.
  Panels() {
    RegisterFramework();
    Types::Add<StateListener>();
  }

  /// A closed panel that fades over 0.5 s, with its events written down.
  ScheduledContainer& Load(std::string_view panelFields, std::string_view extra = "") {
    stage.Load(fmt::format(R"([{{"name": "Panel",
      "AlphaScheduler": {{"enabled": false, "m_maxTime": 0.5, "m_from": 0, "m_to": 1}},
      "ScheduledContainer": {{{}}}, "StateListener": {{}}, "BoxCollider": {{"size": [10, 10]}}, "UiFade": {{}}
      {}}}])",
                           panelFields, extra));
    auto& panel = stage.Get<ScheduledContainer>("Panel");
    for (auto [event, name] : {std::pair{&panel.OnOpening, "Opening"},
                               {&panel.OnOpened, "Opened"},
                               {&panel.OnClosing, "Closing"},
                               {&panel.OnClosed, "Closed"}}) {
      // Listens only once the scene is loaded, so events raised during the load itself are not in
      // the list.
      event->Add(Callback<>::Ownerless([this, name] { events.push_back(name); }));
    }
    return panel;
  }
  std::vector<std::string> Events() { return std::exchange(events, {}); }
  std::vector<std::string> Messages() {
    return std::exchange(stage.Get<StateListener>("Panel").heard, {});
  }

  Stage stage;
  std::vector<std::string> events;
};

TEST_F(Panels, APanelOpensAndClosesThroughItsTimerAndDeactivatesWhenClosed) {
  ScheduledContainer& panel = Load("");
  stage.Tick();
  EXPECT_FALSE(stage["Panel"].IsActiveSelf());

  panel.Show();
  EXPECT_TRUE(stage["Panel"].IsActiveSelf());
  // Opening is raised by the request and again as the animation starts.
  EXPECT_THAT(Events(), ElementsAre("Opening", "Opening"));
  EXPECT_THAT(Messages(), ElementsAre("Opening"));
  // While the panel is opening, both calls are ignored by default;
  // ARestartingPanelTurnsBackAtOnceAndOneWithoutATimerJumps shows the option that changes this.
  panel.Show();
  panel.Hide();
  EXPECT_EQ(panel.PanelState(), Opening);
  // Slightly longer than the 0.5 s fade, so that the timer has surely ended.
  stage.Wait(0.55f);
  EXPECT_EQ(panel.PanelState(), Opened);
  EXPECT_THAT(Events(), ElementsAre("Opened"));
  EXPECT_THAT(Messages(), ElementsAre("Opened"));
  EXPECT_FLOAT_EQ(stage.Get<AlphaScheduler>("Panel").Alpha(), 1);
  panel.Show();
  EXPECT_THAT(Events(), IsEmpty());

  panel.Hide();
  stage.Wait(0.55f);
  EXPECT_THAT(Events(), ElementsAre("Closing", "Closing", "Closed"));
  // A panel that deactivates on closing never says Closed by message.
  EXPECT_THAT(Messages(), ElementsAre("Closing"));
  EXPECT_FALSE(stage["Panel"].IsActiveSelf());
  // Hiding a closed panel raises nothing, just as showing an open one does above.
  panel.Hide();
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Panels, ARestartingPanelTurnsBackAtOnceAndOneWithoutATimerJumps) {
  ScheduledContainer& panel = Load(R"("m_restartOption": "RestartIfRunning")");
  panel.Show();
  // Halfway through the fade of 0.5 s, so the panel is still opening when Hide arrives.
  stage.Wait(0.25f);
  Events();
  panel.Hide();
  EXPECT_EQ(panel.PanelState(), Closing);
  EXPECT_THAT(Events(), ElementsAre("Closing", "Closing"));
  stage.Wait(0.55f);
  EXPECT_EQ(panel.PanelState(), Closed);

  // Loads the scene again, so the panel variable above must not be used from here on.
  ScheduledContainer& jumping = Load(R"("m_enableScheduler": false)");
  Events();
  jumping.Show();
  EXPECT_EQ(jumping.PanelState(), Opened);
  jumping.Hide();
  // Without the timer there is no Opening or Closing at all, and both changes are complete when
  // the calls return. The message for Closed is missing because this panel, too, deactivates its
  // node on closing.
  EXPECT_THAT(Events(), ElementsAre("Opened", "Closed"));
  EXPECT_THAT(Messages(), ElementsAre("Opened"));
}

TEST_F(Panels, AClosedPanelKeepsItsNodeAndSetsItsCollidersByItsCloseAction) {
  for (const auto& [action, collidersOn] :
       {std::pair{"DeactivateCollider", false}, std::pair{"Nothing", true}}) {
    // Both actions keep the node active; they differ only in whether the collider stays on after
    // closing.
    ScheduledContainer& panel = Load(fmt::format(R"("m_closeSpecialAction": "{}")", action));
    panel.Show(true);
    stage.Tick();
    EXPECT_TRUE(stage.Get<BoxCollider>("Panel").IsEnabled());
    panel.Hide();
    stage.Wait(0.55f);
    EXPECT_TRUE(stage["Panel"].IsActiveSelf()) << action;
    EXPECT_EQ(stage.Get<BoxCollider>("Panel").IsEnabled(), collidersOn) << action;
    // As the node is still active, its listener does get the Closed message here, unlike with the
    // default action.
    EXPECT_EQ(Messages().back(), "Closed");
  }
}

TEST_F(Panels, DeactivatingAnOpenPanelFromOutsideClosesIt) {
  ScheduledContainer& panel = Load("");
  panel.Show(true);
  stage.Tick();
  Events();
  // Nobody asked the panel to hide, yet it must not stay Opened on an inactive node: it goes to
  // Closed at once, raises its event and sets the alpha to the start value 0.
  stage["Panel"].SetActive(false);
  EXPECT_EQ(panel.PanelState(), Closed);
  EXPECT_THAT(Events(), testing::Contains("Closed"));
  EXPECT_EQ(stage.Get<AlphaScheduler>("Panel").Alpha(), 0);
}

TEST_F(Panels, AnOpenPanelAsSetInTheSceneRunsItsCalls) {
  stage.Load(R"([{"name": "Ear", "StateListener": {}},
    {"name": "Panel", "ScheduledContainer": {"_panelState": "Opened", "OnOpenedCallBack": {"calls": [
      {"target": "/Ear:StateListener", "method": "OnPanelStateChanged", "argument": 2}]}}}])");
  // No Show and no tick is needed: the state set in the scene already runs the call list during
  // the load. The listener hears "Opened" from the argument 2.
  EXPECT_EQ(stage.Get<ScheduledContainer>("Panel").PanelState(), Opened);
  EXPECT_THAT(stage.Get<StateListener>("Ear").heard, ElementsAre("Opened"));
}

TEST_F(Panels, OtherNodesFollowTheFirstActionForEachState) {
  // Of the two entries for Opened only the first, Show, applies. The entry for Closing waits 0.2
  // s, so the badge is still there 0.15 s after Hide and gone at 0.25 s, before the panel's own
  // fade ends.
  ScheduledContainer& panel = Load(R"("m_objectsToEnableOrDisable": [{"m_objectToApply": "/Badge",
    "m_stateActionsList": [{"m_stateToMakeAction": "Opened", "m_action": "Show"},
                           {"m_stateToMakeAction": "Opened", "m_action": "Hide"},
                           {"m_stateToMakeAction": "Closing", "m_action": "Hide",
                            "m_delayToCallAction": 0.2}]}])",
                                   R"(}, {"name": "Badge", "active": false)");
  panel.Show();
  EXPECT_FALSE(stage["Badge"].IsActiveSelf());
  stage.Wait(0.55f);
  EXPECT_TRUE(stage["Badge"].IsActiveSelf());
  panel.Hide();
  stage.Wait(0.15f);
  EXPECT_TRUE(stage["Badge"].IsActiveSelf());
  stage.Wait(0.1f);
  EXPECT_FALSE(stage["Badge"].IsActiveSelf());
}

TEST_F(Panels, APausePanelFollowsThePauseCounter) {
  stage.Load(R"([{"name": "Pause", "AlphaScheduler": {"enabled": false, "m_maxTime": 0.5},
    "PausedStagePanel": {"m_registerPauseManagerEvents": true}}])");
  auto& panel = stage.Get<PausedStagePanel>("Pause");
  stage.Tick();
  // The panel is registered with the manager, so this pause opens it.
  PauseManager::Pause();
  EXPECT_EQ(panel.PanelState(), Opening);
  // Its own two Opening events add to the counter.
  EXPECT_EQ(PauseManager::PauseCounter(), 3);
  // The fade runs to its end although the game is paused, so its timer must not depend on the
  // scaled clock.
  stage.Wait(0.55f);
  EXPECT_EQ(panel.PanelState(), Opened);
  // Takes the counter from 3 to 2, which is still a pause. Resume(true) ends it whatever is left
  // and closes the panel without a fade.
  PauseManager::Resume(false);
  EXPECT_TRUE(PauseManager::IsPaused());
  PauseManager::Resume(true);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(panel.PanelState(), Closed);

  // Opened by content while the game runs, it pauses; closing resumes whatever the count.
  panel.Show(true);
  EXPECT_TRUE(PauseManager::IsPaused());
  // Raises the count once more, so that one plain resume would not be enough; hiding the panel
  // must clear it all.
  PauseManager::Pause();
  panel.Hide(true);
  EXPECT_FALSE(PauseManager::IsPaused());
}

}  // namespace
}  // namespace orlo
