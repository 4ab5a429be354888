/*
 * Plays taps, drags, keys and mouse hovers into small scenes and checks, in order, what the
 * touched nodes are told. A scene text puts a `PointerEar` beside a collider; the ear logs its
 * messages, and a test reads the log with `Take`, which also empties it, so an expectation covers
 * just what came since the previous read. `Load` has to come before the input, as it adds the
 * pointer camera. Positions given to the stage are world units from the middle of the screen,
 * while drags and hover positions are in pixels.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/describe.h"
#include "pointer_stage.h"
#include "support/mouse.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the pointer messages that its node receives.
class PointerEar : public Component {
 public:
  // Messages find their handlers by the names given here, so the strings have to match what the
  // pointer camera sends.
  static void Describe(TypeBuilder<PointerEar>& type) {
    type.Method("OnPress", &PointerEar::OnPress)
        .Method("OnClick", &PointerEar::OnClick)
        .Method("OnDoubleClick", &PointerEar::OnDoubleClick)
        .Method("OnSelect", &PointerEar::OnSelect)
        .Method("OnDrag", &PointerEar::OnDrag)
        .Method("OnDrop", &PointerEar::OnDrop)
        .Method("OnKey", &PointerEar::OnKey)
        .Method("OnHover", &PointerEar::OnHover)
        .Method("OnTooltip", &PointerEar::OnTooltip);
  }
  // Hover is written down apart, as a finger also moves the mouse.
  void OnHover(bool over) { hovers.push_back(over ? "over" : "out"); }
  // Shares the hover list, so that a test can see the tooltip close before the mouse is reported
  // out.
  void OnTooltip(bool shown) { hovers.push_back(shown ? "tooltip" : "no tooltip"); }
  std::vector<std::string> TakeHovers() { return std::exchange(hovers, {}); }
  void OnKey(Key key) { Note("key " + std::string(EnumName(key))); }
  void OnPress(bool pressed) { Note(pressed ? "press" : "release"); }
  void OnClick() { Note("click"); }
  void OnDoubleClick() { Note("double"); }
  void OnSelect(bool selected) { Note(selected ? "select" : "deselect"); }
  void OnDrag(Vec2 delta) {
    drags.push_back(delta);
    Note("drag");
  }
  // A drop without a node is written as "drop nothing" instead of reading a name through null.
  void OnDrop(Node* dropped) { Note("drop " + (dropped ? dropped->name : "nothing")); }

  // Folds only a run of drags into one entry: drag, drag, drag leaves a single "drag", while
  // press, press leaves both. Tests thus need not count a finger's moves, yet a repeated click
  // still shows.
  void Note(const std::string& what) {
    if (heard.empty() || heard.back() != what || what != "drag") heard.push_back(what);
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::vector<std::string> hovers;
  // Keeps the deltas that `Note` folds away as well. `Take` does not empty it.
  std::vector<Vec2> drags;
};

class PointerCamera : public PointerStage {
 protected:
  // The base constructor has registered the framework by now. The ear is added ahead of `Load`,
  // since the scene texts name it as a component.
  PointerCamera() { Types::Add<PointerEar>(); }
  // Hides the base's `Load` rather than overriding it; only a call through this fixture also
  // records the global presses.
  void Load(std::string_view nodes) {
    PointerStage::Load(nodes);
    VeskUICamera::OnGlobalPress().Add(Callback<void(bool)>::Ownerless(
        [this](bool pressed) { globalPresses.push_back(pressed); }));
  }
  PointerEar& ear(std::string_view name) { return stage.Get<PointerEar>(name); }

  std::vector<bool> globalPresses;
};

// The box reaches 50 units each way from the origin, so taps at 0 and 10 hit A and one at (400,
// 300) misses. "select" comes between "release" and "click", and only when A is not selected
// already.
TEST_F(PointerCamera, ATapPressesReleasesSelectsAndClicksAndASecondSoonClicksDouble) {
  Load(R"([{"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  stage.Tap({0, 0});
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "select", "click"));
  // A false comes ahead of the tap's own true and false, so one tap leaves three entries.
  EXPECT_THAT(globalPresses, ElementsAre(false, true, false));
  EXPECT_EQ(VeskUICamera::selectedObject(), &stage["A"]);

  // After 0.2 seconds the second click still pairs with the first, and "double" follows the plain
  // "click"; after 0.5 seconds it no longer does.
  stage.Wait(0.2f);
  stage.Tap({10, 0});
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "click", "double"));
  stage.Wait(0.5f);
  stage.Tap({10, 0});
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "click"));

  // A press on nothing clears the selection, and is still a global press and release.
  globalPresses.clear();
  stage.Tap({400, 300});
  EXPECT_THAT(ear("A").Take(), ElementsAre("deselect"));
  EXPECT_THAT(globalPresses, ElementsAre(false, true, false));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(PointerCamera, AFingerDraggedAwayDropsAndOneThatMovedLittleStillClicks) {
  Load(R"([
    {"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}},
    {"name": "B", "position": [300, 0, 0], "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  // The first 10 units are about 9 pixels, too few to start a drag; the step to 300 starts it. The
  // finger is let go over B, some 281 pixels from the press, so A is neither selected nor clicked.
  stage.Down({0, 0});
  stage.Move({10, 0});
  stage.Move({300, 0});
  stage.Up();
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "drag", "release"));
  EXPECT_THAT(ear("B").Take(), ElementsAre("drop A"));
  // The first drag carries all the movement since the press.
  const float pixelsPerUnit = 720.0f / 768;
  ASSERT_EQ(ear("A").drags.size(), 1u);
  // 300 units make 281.25 pixels. A drag that left out the first 10 units would give about 272,
  // far outside the tolerance of 1.
  EXPECT_NEAR(ear("A").drags[0].x, 300 * pixelsPerUnit, 1);

  // Less than 40 pixels in all, released off the node: a click.
  stage.Wait(0.5f);
  stage.Down({40, 0});
  // From 40 to 70 is 30 units, about 28 pixels. The end lies beyond A's edge at 50, yet release
  // and click go to A, the node that was pressed.
  stage.Move({60, 0});
  stage.Move({70, 0});
  stage.Up();
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "select", "click"));
}

TEST_F(PointerCamera, TheMouseDragsAndStopsClickingSoonerThanAFinger) {
  Load(R"([{"name": "A", "BoxCollider": {"size": [200, 200]}, "PointerEar": {}}])");
  Mouse mouse(stage);
  const float unitsPerPixel = 768.0f / 720;
  // Goes to the end in two equal steps, so a press of 12 pixels passes through 6. The half second
  // of waiting keeps the clicks of successive calls from pairing into a double.
  const auto press = [&](float pixels, bool isMouse) {
    const Vec2 end(pixels * unitsPerPixel, 0);
    if (isMouse) {
      mouse.Down({});
      mouse.Move(end / 2.0f);
      mouse.Move(end);
      mouse.Up();
    } else {
      stage.Down({});
      stage.Move(end / 2.0f);
      stage.Move(end);
      stage.Up();
    }
    stage.Wait(0.5f);
    return ear("A").Take();
  };
  // Past 10 pixels a mouse press only selects what it is let go over.
  EXPECT_THAT(press(12, true), ElementsAre("press", "drag", "release", "select"));
  // The order of these calls matters: the first has selected A, so "select" does not appear again.
  // For a finger 12 pixels are no drag yet, while a mouse drags at 6 but not at 3.
  EXPECT_THAT(press(12, false), ElementsAre("press", "release", "click"));
  EXPECT_THAT(press(6, true), ElementsAre("press", "drag", "release", "click"));
  EXPECT_THAT(press(3, true), ElementsAre("press", "release", "click"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(PointerCamera, TheNodeDrawnInFrontWinsWhateverItsDistance) {
  Load(R"([
    {"name": "Near", "position": [0, 0, -5], "BoxCollider": {"size": [100, 100]},
     "SpriteRenderer": {"sprite": "White", "sortingOrder": 1}, "PointerEar": {}},
    {"name": "Far", "position": [0, 0, 5], "BoxCollider": {"size": [100, 100]},
     "children": [{"name": "Look", "SpriteRenderer": {"sprite": "White", "sortingOrder": 3}}],
     "PointerEar": {}}])");
  // Far lies 10 units behind Near but is drawn over it, 3 against 1. Its renderer sits on a child,
  // so a node's sorting order is also looked for below it.
  stage.Tap({0, 0});
  EXPECT_THAT(ear("Far").Take(), ElementsAre("press", "release", "select", "click"));
  EXPECT_THAT(ear("Near").Take(), IsEmpty());

  // With this off, draw order stops counting and the nearer node wins.
  stage["Camera"].Get<VeskUICamera>()->clipRaycasts = false;
  stage.Wait(0.5f);
  stage.Tap({0, 0});
  EXPECT_THAT(ear("Near").Take(), ElementsAre("press", "release", "select", "click"));
}

TEST_F(PointerCamera, ACircleInTheDrawOrderStillGivesOneHit) {
  // Front beats Back by sorting order, Bare beats Front by nearness (it has no renderer), and Back
  // beats Bare by nearness: there is no front-most, and sorting by this would be undefined.
  Load(R"([
    {"name": "Back", "position": [0, 0, -50], "BoxVolume": {"size": [100, 100, 1]},
     "SpriteRenderer": {"sprite": "White", "sortingOrder": 1}, "PointerEar": {}},
    {"name": "Bare", "position": [0, 0, -40], "BoxVolume": {"size": [100, 100, 1]}, "PointerEar": {}},
    {"name": "Front", "position": [0, 0, -30], "BoxVolume": {"size": [100, 100, 1]},
     "SpriteRenderer": {"sprite": "White", "sortingOrder": 5}, "PointerEar": {}}])");
  Node* back = &stage["Back"];
  Node* bare = &stage["Bare"];
  Node* front = &stage["Front"];
  // A result below 0 puts the first node in front. The numbers are distances, ranked as the
  // positions are: Back 1, Bare 2, Front 3.
  EXPECT_LT(VeskUICamera::CompareHits(front, 3, back, 1), 0);
  EXPECT_LT(VeskUICamera::CompareHits(bare, 2, front, 3), 0);
  EXPECT_LT(VeskUICamera::CompareHits(back, 1, bare, 2), 0);

  // One pass keeps the best so far, so where the circle is entered decides.
  using Hits = std::vector<VeskUICamera::HitCandidate>;
  // In the first row Back holds against Bare, then loses to Front. In the second Bare holds
  // against Front, then loses to Back. In the third Front holds against Back, then loses to Bare.
  const std::pair<Hits, Node*> passes[] = {{{{back, 1}, {bare, 2}, {front, 3}}, front},
                                           {{{bare, 2}, {front, 3}, {back, 1}}, back},
                                           {{{front, 3}, {back, 1}, {bare, 2}}, bare},
                                           {{{front, 3}}, front}};
  for (const auto& [hits, expected] : passes) {
    EXPECT_EQ(hits[VeskUICamera::FrontHit(hits)].node, expected) << expected->name;
  }
  // Many hits: Front beats every Back, and only the last, Bare, beats Front.
  Hits many{{front, 3}};
  // The distances run from 1 to 1.29, nearer than Front's 3, so Front holds by its sorting order
  // alone.
  for (int i = 0; i < 30; ++i) many.push_back({back, 1 + i * 0.01f});
  many.push_back({bare, 2});
  EXPECT_EQ(many[VeskUICamera::FrontHit(many)].node, bare);

  // The cast lists its hits from the nearest: Back, kept over Bare, loses to Front.
  stage.Tap({0, 0});
  EXPECT_THAT(ear("Front").Take(), ElementsAre("press", "release", "select", "click"));
  EXPECT_THAT(ear("Back").Take(), IsEmpty());
  EXPECT_THAT(ear("Bare").Take(), IsEmpty());
}

TEST_F(PointerCamera, WithoutStickyPressThePressFollowsTheFinger) {
  Load(R"([
    {"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}},
    {"name": "B", "position": [300, 0, 0], "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  // Must be off before the finger goes down; otherwise A would keep the press, as in the test of
  // the dragged finger.
  stage["Camera"].Get<VeskUICamera>()->stickyPress = false;
  stage.Down({0, 0});
  stage.Move({300, 0});
  stage.Up();
  // The press moves on to B, but the drag stays with its source.
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "drag"));
  // The drag started on A, so the release over B, far from the press, drops A there.
  EXPECT_THAT(ear("B").Take(), ElementsAre("press", "release", "drop A"));
}

TEST_F(PointerCamera, TheKeysSteerAndPressTheSelectionAndCancelDropsIt) {
  Load(R"([{"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  stage.Tap({0, 0});
  // Drops the messages of the tap, which was needed only to make A the selection that the keys go
  // to.
  ear("A").Take();
  stage.Press(Key::Down);
  stage.Press(Key::Tab);
  EXPECT_THAT(ear("A").Take(), ElementsAre("key Down", "key Tab"));
  stage.Wait(0.5f);
  // Return acts as a tap on the selection. The wait before it keeps its click from pairing with
  // the tap's.
  stage.Press(Key::Return);
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "click"));
  // Escape is not passed on as a key message; A hears only that it lost the selection.
  stage.Press(Key::Escape);
  EXPECT_THAT(ear("A").Take(), ElementsAre("deselect"));
  EXPECT_EQ(VeskUICamera::selectedObject(), nullptr);
}

TEST_F(PointerCamera, WithoutMultiTouchASecondFingerWaitsForTheFirstToLift) {
  Load(R"([
    {"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}},
    {"name": "B", "position": [300, 0, 0], "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  stage["Camera"].Get<VeskUICamera>()->allowMultiTouch = false;
  stage.Down({0, 0}, 0);
  // Finger 1 lands on B while finger 0 still holds A, so B hears nothing yet.
  stage.Down({300, 0}, 1);
  EXPECT_THAT(ear("B").Take(), IsEmpty());
  stage.Up(0);
  stage.Tick();
  // The remaining finger starts a new press, which takes the selection from A.
  EXPECT_THAT(ear("A").Take(), ElementsAre("press", "release", "select", "click", "deselect"));
  // No "select" here, because finger 1 is still down. A loses the selection at B's press, before B
  // gains it.
  EXPECT_THAT(ear("B").Take(), ElementsAre("press"));
}

TEST_F(PointerCamera, AHoveringMouseHighlightsAndAfterASecondShowsATooltip) {
  Load(R"([{"name": "A", "BoxCollider": {"size": [100, 100]}, "PointerEar": {}}])");
  Input::ReportHover({640, 360});  // The middle of the screen.
  stage.Wait(0.5f);
  EXPECT_THAT(ear("A").TakeHovers(), ElementsAre("over"));
  EXPECT_TRUE(VeskUICamera::IsHighlighted(&stage["A"]));
  // Together the waits make 1.1 seconds over A; at 0.5 only "over" had come.
  stage.Wait(0.6f);
  EXPECT_THAT(ear("A").TakeHovers(), ElementsAre("tooltip"));
  Input::ReportHover({100, 100});
  stage.Wait(0.1f);
  EXPECT_THAT(ear("A").TakeHovers(), ElementsAre("no tooltip", "out"));
  EXPECT_FALSE(VeskUICamera::IsHighlighted(&stage["A"]));
}

TEST_F(PointerCamera, TheHighestRunningCameraHandlesTheEvents) {
  Load(R"([{"name": "Top", "position": [0, 0, -100], "Camera": {"depth": 5, "clears": false}}])");
  VeskUICamera& top = stage["Top"].AddComponent<VeskUICamera>();
  VeskUICamera& main = *stage["Camera"].Get<VeskUICamera>();
  EXPECT_EQ(VeskUICamera::eventHandler(), &top);
  EXPECT_EQ(VeskUICamera::UICamList().front(), &top);
  // A disabled camera gives up the events, but the lookup by layer still returns it.
  top.SetEnabled(false);
  EXPECT_EQ(VeskUICamera::eventHandler(), &main);
  EXPECT_EQ(VeskUICamera::FindCameraForLayer(0), &top);
}

}  // namespace
}  // namespace orlo
