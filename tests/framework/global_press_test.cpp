/*
 * Checks how GlobalPressController turns a press anywhere in the view into a press on a collider
 * near it, leaves a click effect there, and reports presses to GlobalPressBehaviour components.
 * Two small components write down what reaches them: PressEar is called through its described
 * method names, Follower through overridden hooks. Tests tap or hold at points chosen by their
 * distance from square colliders. The last test covers DebugCircleRange, a marker that destroys
 * its own node after a countdown.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/extras/debug_circle_range.h"
#include "framework/input/global_press_controller.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its methods override nothing, so the names given in Describe are how a press finds them.
class PressEar : public Component {
 public:
  static void Describe(TypeBuilder<PressEar>& type) {
    type.Method("OnPress", &PressEar::OnPress).Method("OnClick", &PressEar::OnClick);
  }
  void OnPress(bool pressed) { heard.push_back(pressed ? "press" : "release"); }
  void OnClick() { heard.push_back("click"); }
  std::vector<std::string> heard;
};

/// Writes down the hooks of a global press.
class Follower : public GlobalPressBehaviour {
 public:
  // Naming the base lets data set the fields that belong to it, such as m_triggerButton.
  static void Describe(TypeBuilder<Follower>& type) { type.Base<GlobalPressBehaviour>(); }
  // Reads the name through ObjectPressed(), so this hook relies on an object being there while it
  // runs.
  void PressedTrueEffect() override { heard.push_back("true " + ObjectPressed()->name); }
  void PressedFalseEffect() override { heard.push_back("false"); }
  std::vector<std::string> heard;
};

class GlobalPress : public PointerStage {
 protected:
  // The layouts name both types, so they have to be known before a test calls Load.
  GlobalPress() { Types::Add<PressEar, Follower>(); }
  // Takes the notes out of the component, so that each check sees only the taps since the last
  // one.
  std::vector<std::string> Heard(std::string_view name) {
    return std::exchange(stage.Get<PressEar>(name).heard, {});
  }
};

// The press radius is 3 % of the view's height: 23 view units.
constexpr std::string_view kTwoSquares = R"([
  {"name": "Press", "GlobalPressController": {"m_showDebug": true}},
  {"name": "Left", "position": [-70, 0, 0], "BoxCollider": {"size": [100, 100]}, "PressEar": {}},
  {"name": "Right", "position": [70, 0, 0], "BoxCollider": {"size": [100, 100]}, "PressEar": {}}])";

// Left covers x from -120 to -20 and Right from 20 to 120, which leaves a gap of 40 units between
// them.
TEST_F(GlobalPress, APressNearAColliderPressesItAndTheRayToTheRightWinsATie) {
  Load(kTwoSquares);
  stage.Tap({0, 0});  // 20 units from each.
  EXPECT_THAT(Heard("Right"), ElementsAre("press", "release", "click"));
  EXPECT_THAT(Heard("Left"), IsEmpty());

  stage.Tap({0, 100});  // Over 50 units from both.
  EXPECT_THAT(Heard("Left"), IsEmpty());
  EXPECT_THAT(Heard("Right"), IsEmpty());
  // 5 units from Left but 45 from Right, so only Left is within the radius.
  stage.Tap({-25, 0});
  EXPECT_THAT(Heard("Left"), ElementsAre("press", "release", "click"));

  // With a radius of 0 nothing near the pointer is searched. The tap that reached Right before now
  // falls into the gap.
  stage.Get<GlobalPressController>("Press").SetPressRadius(0);
  stage.Tap({0, 0});
  EXPECT_THAT(Heard("Right"), IsEmpty());
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(GlobalPress, EachPressLeavesOneClickEffectOverEverything) {
  Load(kTwoSquares);
  GlobalPressController& press = stage.Get<GlobalPressController>("Press");
  // Two presses far apart, yet one effect is left after the tick. Its position below is that of
  // the second press, so the newer one has replaced the older.
  stage.Tap({300, 200});
  stage.Tap({-300, 200});
  stage.Tick();
  const Camera& effects = press.ClickEffectCamera();
  EXPECT_EQ(effects.depth, 999);
  // The mask holds a single layer, so this camera draws the effects and nothing else of the scene.
  EXPECT_EQ(effects.cullingMask, 1 << GlobalPressController::kClickEffectLayer);
  ASSERT_EQ(effects.node().ChildCount(), 1);
  const Node& effect = effects.node().Child(0);
  EXPECT_EQ(effect.name, "Click_Effect");
  EXPECT_EQ(effect.layer, GlobalPressController::kClickEffectLayer);
  // In the effect camera's world, whose view is 2 high.
  EXPECT_NEAR(effect.Position().x, -300.0f / 384, 1e-3f);
  // The view is 768 units high, so 384 units from the centre make 1 in this world: 200 / 384 is
  // about 0.52.
  EXPECT_NEAR(effect.Position().y, 200.0f / 384, 1e-3f);
}

TEST_F(GlobalPress, TheFirstControllerStaysTheInstance) {
  Load(R"([{"name": "First", "GlobalPressController": {}},
           {"name": "Second", "GlobalPressController": {}}])");
  stage.Tick();
  EXPECT_EQ(GlobalPressController::Instance(), stage["First"].Get<GlobalPressController>());
  // The later controller does not just step back: its whole node is gone after a tick.
  EXPECT_EQ(World::FindNode("Second"), nullptr);
}

TEST_F(GlobalPress, ABehaviourFollowsOnlyPressesOfItsButton) {
  Load(R"([{"name": "Press", "GlobalPressController": {}},
           {"name": "Box", "position": [100, 0, 0], "BoxCollider": {"size": [100, 100]},
            "Follower": {}},
           {"name": "Left", "Follower": {"m_triggerButton": "ButtonLeft"}},
           {"name": "Off", "Follower": {"m_triggerButton": "DontTrigger"}}])");
  // A finger is the left button, so only the left follower takes it.
  stage.Down({120, 10});
  auto& left = stage.Get<Follower>("Left");
  // One "false" is noted ahead of the press. Left has no collider and is not the node pressed; it
  // follows by its button, wherever the press lands.
  EXPECT_THAT(left.heard, ElementsAre("false", "true Box"));
  // The offset runs from the pointer to the pressed node: 100 - 120 = -20 and 0 - 10 = -10.
  EXPECT_NEAR(left.DeltaClick().x, -20, 0.1f);
  EXPECT_NEAR(left.DeltaClick().y, -10, 0.1f);
  stage.Up();
  EXPECT_THAT(left.heard, ElementsAre("false", "true Box", "false"));
  EXPECT_TRUE(left.Pressed());  // The release no longer holds the button.
  // Box is the node under the finger, but its own follower waits for another button by default, so
  // it never gets the true hook.
  EXPECT_THAT(stage.Get<Follower>("Box").heard, ElementsAre("false", "false", "false"));
  EXPECT_FALSE(stage.Get<Follower>("Off").Pressed());
}

TEST(DebugCircle, ItsNodeGoesWhenTheCountdownEndsAndAtOnceWithoutOne) {
  Stage stage;
  RegisterFramework();
  stage.Load(R"([{"name": "Mark", "DebugCircleRange": {}},
                 {"name": "None", "DebugCircleRange": {"m_maxTime": 0}},
                 {"name": "Below", "DebugCircleRange": {"m_maxTime": -1}}])");
  // A single tick is enough for the two markers whose time is 0 or below.
  stage.Wait(1 / 60.0f);
  EXPECT_EQ(World::FindNode("None"), nullptr) << "a marker without a countdown would stay for good";
  EXPECT_EQ(World::FindNode("Below"), nullptr);
  // Mark keeps the default countdown. It is still there after about 0.15 s in all and gone after
  // about 0.25 s.
  stage.Wait(0.13f);
  EXPECT_NE(World::FindNode("Mark"), nullptr);
  stage.Wait(0.1f);
  EXPECT_EQ(World::FindNode("Mark"), nullptr);
}

}  // namespace
}  // namespace orlo
