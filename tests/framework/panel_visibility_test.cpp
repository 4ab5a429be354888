/*
 * Checks the helpers that show, hide and query nodes, and the records that pair a state or a name
 * with such an action. A node with a ScheduledContainer goes through that panel's states, while a
 * plain node is only switched active or inactive. The fixture loads one scene for all the tests:
 * two nested panels that fade over 0.5 s, an inactive parent with a child, a plain node and a
 * holder of records aimed at it.
 */
#include <gmock/gmock.h>

#include "engine/scene/describe.h"
#include "framework/core/show_object_records.h"
#include "framework/core/vesk_utils.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {

/// Holds show-object records as a scene gives them.
class RecordHolder : public Component {
 public:
  // Ties the JSON names to the two lists, so that the tests get records filled by the scene loader
  // and not built by hand.
  static void Describe(TypeBuilder<RecordHolder>& type) {
    type.Field("byState", &RecordHolder::byState).Field("byName", &RecordHolder::byName);
  }
  std::vector<ShowObjectStruct> byState;
  std::vector<ShowObjectByParameterNameStruct> byName;
};

namespace {

class PanelVisibility : public testing::Test {
 protected:
  PanelVisibility() {
    // Both registrations must come before the load, since the scene names framework types as well
    // as RecordHolder. The action "Nothing" keeps a closed panel's node active, so the nested
    // nodes stay reachable.
    RegisterFramework();
    Types::Add<RecordHolder>();
    stage.Load(R"([
      {"name": "Outer", "AlphaScheduler": {"enabled": false, "m_maxTime": 0.5},
       "ScheduledContainer": {"m_closeSpecialAction": "Nothing"}, "children": [
        {"name": "Inner", "AlphaScheduler": {"enabled": false, "m_maxTime": 0.5},
         "ScheduledContainer": {"m_closeSpecialAction": "Nothing"},
         "children": [{"name": "Item"}]}]},
      {"name": "Parent", "active": false, "children": [{"name": "Child"}]},
      {"name": "Plain"},
      {"name": "Records", "RecordHolder": {
        "byState": [{"m_objectToApply": "/Plain", "m_stateActionsList": [
          {"m_stateToMakeAction": "Closed", "m_action": "HideFinish"},
          {"m_stateToMakeAction": "Closed", "m_action": "ShowFinish"},
          {"m_stateToMakeAction": "Opened", "m_action": "Show", "m_delayToCallAction": 0.5}]}],
        "byName": [{"m_objectToApply": "/Plain", "m_stateActionsList": [
          {"m_stateToMakeAction": "", "m_action": "Hide"},
          {"m_stateToMakeAction": "Planet", "m_action": "Hide"}]}]}}])");
  }

  ScheduledContainer& Panel(std::string_view path) { return stage.Get<ScheduledContainer>(path); }

  Stage stage;
};

TEST_F(PanelVisibility, PanelsOpenThroughTheirAnimationAndPlainNodesSwitch) {
  Node& plain = stage["Plain"];
  VeskUtils::SetContainerVisibility(&plain, ShowObjectActionEnum::HideFinish);
  EXPECT_FALSE(plain.IsActiveSelf());
  EXPECT_EQ(VeskUtils::GetContainerVisibility(&plain), PanelStateEnum::Closed);
  // A delay of 0 acts within the call: the node is active on the next line without a tick.
  VeskUtils::SetContainerVisibility(&plain, ShowObjectActionEnum::Show, 0, false);
  EXPECT_TRUE(plain.IsActiveSelf());

  VeskUtils::SetContainerVisibility(&stage["Outer"], ShowObjectActionEnum::Show);
  EXPECT_EQ(Panel("Outer").PanelState(), PanelStateEnum::Opening);
  // The fade takes 0.5 s, so 0.6 s carries the panel from Opening to Opened.
  stage.Wait(0.6f);
  EXPECT_EQ(VeskUtils::GetContainerVisibility(&stage["Outer"]), PanelStateEnum::Opened);
  // The Finish actions skip the fade: the state is final on return, with no time spent between the
  // calls.
  VeskUtils::SetContainerVisibility(&Panel("Outer/Inner"), ShowObjectActionEnum::ShowFinish);
  EXPECT_EQ(Panel("Outer/Inner").PanelState(), PanelStateEnum::Opened);
  VeskUtils::SetContainerVisibility(&Panel("Outer/Inner"), ShowObjectActionEnum::HideFinish);
  EXPECT_EQ(Panel("Outer/Inner").PanelState(), PanelStateEnum::Closed);
  // A null node is accepted and nothing happens. The cast names the pointer type, as the helper is
  // called with nodes and with panels.
  VeskUtils::SetContainerVisibility(static_cast<Node*>(nullptr), ShowObjectActionEnum::Show);
}

TEST_F(PanelVisibility, ADelayedActionWaitsForTheDelayedCalls) {
  Node& plain = stage["Plain"];
  VeskUtils::SetContainerVisibility(&plain, ShowObjectActionEnum::Hide, 0.5f, true);
  EXPECT_TRUE(plain.IsActiveSelf());
  // At 0.4 s the 0.5 s delay is still running; at 0.6 s in all it has passed and the node is off.
  stage.Wait(0.4f);
  EXPECT_TRUE(plain.IsActiveSelf());
  stage.Wait(0.2f);
  EXPECT_FALSE(plain.IsActiveSelf());
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

TEST_F(PanelVisibility, TheHighestClosingOrClosedPanelAboveDecides) {
  // The child itself is switched on, so on its own it counts as Opened; only the query up the
  // hierarchy sees the inactive parent.
  EXPECT_EQ(VeskUtils::GetContainerVisibility(&stage["Parent/Child"]), PanelStateEnum::Opened);
  EXPECT_EQ(VeskUtils::GetContainerVisibilityInHierarchy(&stage["Parent/Child"]),
            PanelStateEnum::Closed);

  Panel("Outer").Show(true);
  Panel("Outer/Inner").Show(true);
  EXPECT_EQ(VeskUtils::GetContainerVisibilityInHierarchy(&stage["Outer/Inner/Item"]),
            PanelStateEnum::Opened);
  // The inner panel is still open, but the outer one is fading out, and its state is the answer
  // for everything below it.
  Panel("Outer").Hide(false);
  EXPECT_EQ(VeskUtils::GetContainerVisibilityInHierarchy(&stage["Outer/Inner/Item"]),
            PanelStateEnum::Closing);
  // A disabled container no longer counts, which leaves the open inner panel to decide.
  Panel("Outer").SetEnabled(false);
  EXPECT_EQ(VeskUtils::GetContainerVisibilityInHierarchy(&stage["Outer/Inner/Item"]),
            PanelStateEnum::Opened);
  EXPECT_EQ(VeskUtils::GetContainerVisibilityInHierarchy(static_cast<Node*>(nullptr)),
            PanelStateEnum::Closed);
}

TEST_F(PanelVisibility, ARecordAppliesOnlyItsFirstActionForTheCondition) {
  RecordHolder& records = stage.Get<RecordHolder>("Records");
  ShowObjectStruct fresh;
  EXPECT_TRUE(fresh.StateActionsList().empty());

  // Two entries match Closed, HideFinish and then ShowFinish. Were both applied, the node would
  // end up active.
  records.byState[0].ApplyActionFor(PanelStateEnum::Closed, true);
  EXPECT_FALSE(stage["Plain"].IsActiveSelf());  // the later ShowFinish is not applied
  records.byState[0].ApplyActionFor(PanelStateEnum::Opened, true);
  // The Opened entry has a delay of 0.5 s, so its Show is done by 0.6 s. The node has to be active
  // here, or the two calls below that must change nothing would prove nothing.
  stage.Wait(0.6f);
  EXPECT_TRUE(stage["Plain"].IsActiveSelf());

  // No entry names "Moon", so the record does nothing.
  records.byName[0].ApplyActionFor("Moon", true);
  records.byName[0].ApplyActionFor("", true);  // an action without a name never applies
  EXPECT_TRUE(stage["Plain"].IsActiveSelf());
  records.byName[0].ApplyActionFor("Planet", true);
  EXPECT_FALSE(stage["Plain"].IsActiveSelf());
}

}  // namespace
}  // namespace orlo
