/*
 * Drives TouchableObjectController, ButtonsMain and the shape helpers through a simulated stage
 * and checks which objects a press, drag or release reaches. The fixture binds four of the
 * controller's events to callbacks that log a word, three of them with the names in the matching
 * list before passing the event on. A test adds the objects to watch, moves the pointer, then
 * compares the log and the resulting positions, scales or clicks. The last tests need no pointer
 * and question touch records, size getters and polygon colliders directly.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/scene/describe.h"
#include "framework/input/buttons_main.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/polygon_collider_controller.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/module.h"
#include "support/mouse.h"
#include "support/stage.h"

namespace orlo {
namespace {

using enum touchType;
using Choice = TouchableObjectController::TOUCH_OBJECT_RETURN;
using testing::ElementsAre;
using testing::IsEmpty;

// Each name brings its own leading space, so an empty list adds nothing: "outside" is an event
// without objects, "outside A" one that names A.
std::string Names(const WatchList& list) {
  std::string names;
  for (const WatchRecord& record : list) names += " " + record->SelfObj->name;
  return names;
}

// Compares x and y only, so a changed depth goes unnoticed here; tests that care about z check it
// separately.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

/// Two overlapping squares, of which B is nearer, and a controller whose events are written down.
class Touches : public testing::Test {
 protected:
  // The squares cover x from -50 to 50 (A) and from 10 to 110 (B), so a point with x between 10
  // and 50 lies on both, -30 only on A and 100 only on B.
  Touches() {
    RegisterFramework();
    stage.Load(R"([
      {"name": "Touch", "TouchableObjectController": {"useTouchBy": "touchTestBy_collider"}},
      {"name": "A", "BoxCollider": {"size": [100, 100]}, "ButtonsMain": {}},
      {"name": "B", "position": [60, 0, -1], "BoxCollider": {"size": [100, 100]}}])");
    touch = stage.Get<TouchableObjectController>("Touch");
    touch->OnTouchDown =
        Note("down", touch->List_touched_objects(), &TouchableObjectController::SendTouchDown);
    touch->OnTouchUp =
        Note("up", touch->List_untouched_objects(), &TouchableObjectController::SendTouchUp);
    touch->OnTouchUpOutside = Note("outside", touch->List_untouched_outside_objects(),
                                   &TouchableObjectController::SendTouchUpOutside);
    touch->OnTouchDownOutside = Callback<>::Ownerless([this] { heard.push_back("miss"); });
  }

  Callback<> Note(std::string what, const WatchList& list,
                  void (TouchableObjectController::*send)()) {
    // The list is captured by reference, because it has to be read when the event fires; a copy
    // would keep what it held at binding time. The word and the member pointer are copied, since
    // they are parameters that end with Note.
    return Callback<>::Ownerless([=, this, &list] {
      heard.push_back(what + Names(list));
      (touch.get()->*send)();
    });
  }
  // Empties the log as it returns it, so each call sees only the events since the call before.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  // The final true makes the object draggable. The reference points at the controller's own
  // record, so a test can watch its fields change during a drag.
  WatchTouchableObjects& WatchMovable(std::string_view name) {
    touch->AddWatchObject(stage[name], nullptr, {}, true);
    return *touch->GetWatchObject(stage[name]);
  }
  // The button is handed over together with its node, so touches on A reach it and a completed
  // click raises the counter.
  ButtonsMain& WatchButton() {
    ButtonsMain& button = stage.Get<ButtonsMain>("A");
    button.OnButtonsMainAction = {&button, [this](ButtonsMain&) { ++clicks; }};
    touch->AddWatchObject(button.node(), &button);
    return button;
  }

  Stage stage{{.size = {1024, 768}}};
  Ref<TouchableObjectController> touch;
  std::vector<std::string> heard;
  int clicks = 0;
};

TEST_F(Touches, APressKeepsAllObjectsTheFrontOneOrTheNearest) {
  for (const char* name : {"A", "B", "A"}) touch->AddWatchObject(stage[name]);
  // The tap at x = 20 is 20 from A's centre and 40 from B's, so the nearest is A, while B is in
  // front with its z of -1. A was added twice, yet "down A B" names it once.
  for (const auto& [choice, expected] : {std::pair{Choice::all, "down A B"},
                                         {Choice::z_order_front, "down B"},
                                         {Choice::distance_min, "down A"}}) {
    touch->touchObjectReturn = choice;
    stage.Tap({20, 0});
    // Only the first entry matters here; the release that follows is dropped with the rest of the
    // log.
    EXPECT_EQ(Heard().front(), expected);
  }
}

// Each of the four taps leaves two entries. Only the second, made once A is no longer ignored,
// finds it; the others give "miss" and an "outside" without a name.
TEST_F(Touches, WhatIsIgnoredInactiveOrGoneIsNotHit) {
  touch->AddWatchObject(stage["A"]);
  touch->AddUnprocessedObject(stage["A"]);
  stage.Tap({0, 0});
  touch->RemoveUnprocessedObject(stage["A"]);
  stage.Tap({0, 0});
  stage["A"].SetActive(false);
  stage.Tap({0, 0});
  // The controller still has A on its watch list when the node is destroyed, so the next tap has
  // to pass over a record whose object is gone without raising a fault.
  DestroyNow(stage["A"]);
  stage.Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("miss", "outside", "down A", "up A", "miss", "outside", "miss",
                                   "outside"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(Touches, ADragKeepsItsGripObeysTheFilterAndEndsInADropAnywhere) {
  const WatchTouchableObjects& record = WatchMovable("A");
  // The filter has the last word on where a dragged object goes: it pins y to 0 and lets x and z
  // through.
  touch->OnMoveObjectToPosition = {touch.get(), [](Vec3 to, auto&) { return Vec3(to.x, 0, to.z); }};
  stage.Down({-20, 10});
  stage.Move({-10, 10});
  stage.Tick();
  // Ten units in one tick of a sixtieth of a second make 600 a second; the filter keeps y at 0.
  EXPECT_THAT(record.VelocityMovement, IsAt(600, 0));

  // With time stopped the drag still moves A, but the velocity keeps its last value.
  Clock::SetScale(0);
  stage.Move({180, 300});
  stage.Up();
  EXPECT_THAT(record.VelocityMovement, IsAt(600, 0));
  // The finger took hold 20 to the left of the centre, so at x = 180 the centre is at 200. The
  // release at y = 300 is far off the square, and still counts as "up A" because A was being
  // dragged.
  EXPECT_THAT(stage["A"].Position(), IsAt(200, 0));
  EXPECT_FLOAT_EQ(stage["A"].Position().z, -10.01f);
  // The record still has the place A stood at before the drag, not the finger's.
  EXPECT_EQ(record.PointStartPosition, Vec3(0));
  EXPECT_THAT(Heard(), ElementsAre("down A", "up A"));
}

// The centre starts 20 above the finger. Moving sideways keeps that, moving 100 up widens it to
// 35, and the long way down brings it to 50, half the height, where the bottom edge rests on the
// finger and the rise stops.
TEST_F(Touches, ADraggedObjectRisesUntilItStandsOnTheFinger) {
  WatchMovable("A");
  touch->isSetAboveTouchWhenMoving = true;
  stage.Down({0, -20});
  stage.Move({100, -20});
  EXPECT_THAT(stage["A"].Position(), IsAt(100, 0));
  stage.Move({100, 80});
  EXPECT_THAT(stage["A"].Position(), IsAt(100, 115));
  stage.Move({100, -300});
  EXPECT_THAT(stage["A"].Position(), IsAt(100, -250));
}

TEST_F(Touches, ABodyIsStoppedByThePressAndFollowsTheFinger) {
  stage["B"].SetActive(false);  // It would be in the way.
  auto& body = stage["A"].AddComponent<RigidBody>();
  body.gravityScale = 0;
  body.velocity = {0, 60};
  // The body goes in with the watch record. If the press left its velocity of 60 alone, a second
  // of waiting would carry it far beyond the tolerance of 2.
  touch->AddWatchObject(stage["A"], nullptr, {}, true, &body);
  stage.Drag({0, 0}, {-200, 0});
  stage.Wait(1);
  EXPECT_LT(glm::distance(Vec2(stage["A"].Position()), {-200, 0}), 2);
}

TEST_F(Touches, EveryWayOfLosingTheFingerEndsItsDrag) {
  // Each pair has a way to end the drag and the full log expected after the later Up as well. The
  // endings differ in what A hears: an "up", an "outside" with its name, or, for SetIsWait,
  // nothing at all.
  const std::pair<std::function<void()>, std::vector<std::string>> endings[] = {
      {[this] { stage.Cancel(); }, {"down A", "up A"}},
      {[this] { stage.SetFocus(false), stage.SetFocus(true); }, {"down A", "up A", "outside"}},
      {[this] { touch->CancelTouches(); }, {"down A", "up A", "outside"}},
      {[this] { touch->RemoveAllWatchObject(); }, {"down A", "outside A"}},
      {[this] { touch->SetIsWait(false); }, {"down A", "outside"}}};
  for (const auto& [end, expected] : endings) {
    // Added anew in each round, because RemoveAllWatchObject empties the list; in the other rounds
    // A is already watched.
    WatchMovable("A");
    stage.Down({0, 0});
    end();
    stage.Up();
    EXPECT_EQ(Heard(), expected);
    // This drag starts well away from A, so A would move only if the earlier grip had survived.
    stage.Drag({-300, 0}, {-300, 200});
    EXPECT_THAT(stage["A"].Position(), IsAt(0, 0));
    Heard();
  }
}

// The first finger misses, and while it is down the second lands on A without any event. Both
// releases are "outside" with no name, and the closing tap at x = 100 shows that a new press works
// normally and that A was not left held.
TEST_F(Touches, ASecondFingerNeitherPressesNorLeavesAnObjectHeld) {
  touch->AddWatchObject(stage["A"]);
  touch->AddWatchObject(stage["B"]);
  stage.Down({-300, 0});
  stage.Down({-30, 0}, 1);
  stage.Up();
  stage.Up(1);
  stage.Tap({100, 0});
  EXPECT_THAT(Heard(), ElementsAre("miss", "outside", "outside", "down B", "up B"));
}

TEST_F(Touches, WithMultiTouchEachFingerDragsItsOwnObject) {
  touch->isUseMultyTouch = true;
  WatchMovable("A");
  WatchMovable("B");
  // Each finger lands where only one square lies, so it is clear which object it should drag.
  stage.Down({-30, 0});
  stage.Down({100, 0}, 1);
  stage.Move({-30, 200});
  stage.Move({100, -200}, 1);
  EXPECT_THAT(stage["A"].Position(), IsAt(0, 200));
  EXPECT_THAT(stage["B"].Position(), IsAt(60, -200));
  // B is picked up second and is expected at -10.02, where the single drag in the earlier test
  // ends at -10.01.
  EXPECT_FLOAT_EQ(stage["B"].Position().z, -10.02f);
}

TEST_F(Touches, OnADesktopTheMouseClicksDragsAndHoldsWithNoButtonDown) {
  Mouse mouse(stage);
  int holds = 0;
  touch->OnTouchSimpleDownUpdate = {touch.get(), [&](Vec3) { ++holds; }};
  WatchMovable("A");
  mouse.Down({-20, 0});
  mouse.Move({-120, 0});
  mouse.Up();
  EXPECT_THAT(Heard(), ElementsAre("down A", "up A"));
  EXPECT_THAT(stage["A"].Position(), IsAt(-100, 0));
  // Down, Move and Up together give two holds, not three.
  EXPECT_EQ(holds, 2);

  // A drag that no press began follows the hovering mouse, which is where the pointer is.
  touch->AddMovingObjectToList(stage["A"]);
  mouse.Move({200, 100});
  // There is no grip to keep here: the centre goes to the mouse itself. An offset kept from A at
  // -100 and the mouse at -120 would have given x = 220.
  EXPECT_THAT(stage["A"].Position(), IsAt(200, 100));
  mouse.Move({250, 50});
  EXPECT_THAT(stage["A"].Position(), IsAt(250, 50));
  // The touch position is in screen pixels, while the stage and the objects use world units.
  EXPECT_EQ(Vec2(touch->GetTouchPos()), Mouse::Pixel({250, 50}));
  mouse.Down({250, 50});
  mouse.Up();
  Heard();

  // A release that a wait swallowed leaves the hold going on, with no button down.
  mouse.Down({-400, 300});
  touch->SetIsWait(true);
  mouse.Up();
  touch->SetIsWait(false);
  holds = 0;
  stage.Wait(0.1f);
  // A tenth of a second is six ticks, with one hold in each.
  EXPECT_EQ(holds, 6);
  // A complete click, this time with no wait in between, is what ends the stuck hold.
  mouse.Down({-400, 300});
  mouse.Up();
  holds = 0;
  stage.Wait(0.1f);
  EXPECT_EQ(holds, 0);
}

TEST_F(Touches, OnAHandheldOnlyTheFingersCount) {
  // Set before any input, so the mouse is ignored from the start: A stays put and the touch
  // position remains zero.
  Device::SetType(DeviceType::Handheld);
  Mouse mouse(stage);
  WatchMovable("A");
  touch->AddMovingObjectToList(stage["A"]);
  mouse.Move({200, 100});
  EXPECT_THAT(stage["A"].Position(), IsAt(0, 0));
  EXPECT_EQ(touch->GetTouchPos(), Vec3(0));
  // The finger lands outside A, whose edge is at x = 50, yet A jumps to it because it is already
  // on the moving list.
  stage.Down({100, 0});
  EXPECT_EQ(Vec2(touch->GetTouchPos()), Mouse::Pixel({100, 0}));
  EXPECT_THAT(stage["A"].Position(), IsAt(100, 0));
  stage.Up();
}

// Four attempts that must not click: leaving the button, entering it from outside, a cancelled
// press, and a tap while it is disabled.
TEST_F(Touches, AButtonClicksOnlyWhenAPressBeginsAndEndsOnIt) {
  ButtonsMain& button = WatchButton();
  stage.Drag({0, 0}, {-300, 0});
  stage.Drag({-300, 0}, {0, 0});
  stage.Down({0, 0});
  stage.Cancel();
  button.IsDisable = true;
  stage.Tap({0, 0});
  EXPECT_EQ(clicks, 0);

  button.IsDisable = false;
  // The button has to grow to 1.15 and shrink back with game time stopped, so its animation must
  // not depend on the scaled clock.
  Clock::SetScale(0);
  stage.Down({0, 0});
  stage.Wait(0.6f);
  EXPECT_THAT(button.node().LocalScale(), IsAt(1.15f, 1.15f));
  stage.Up();
  // A further Release after the finger is up must not count as a second click.
  button.Release();
  stage.Wait(0.6f);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(button.node().LocalScale(), IsAt(1, 1));
}

TEST_F(Touches, AButtonBreathesInOppositePhaseAgainAfterAPress) {
  WatchButton().IsAnimation = true;
  stage.Tap({0, 0});
  stage.Wait(1);
  // Copied by value, so the later comparison is against the scale at this moment. One second on, x
  // and y have changed places.
  const Vec2 first = stage["A"].LocalScale();
  stage.Wait(1);
  EXPECT_NEAR(std::abs(first.x - first.y), 0.1f, 0.01f);
  EXPECT_THAT(stage["A"].LocalScale(), IsAt(first.y, first.x));
}

/// A button that keeps its width and counts what its steps would have done.
class StiffButton : public ButtonsMain {
 public:
  static void Describe(TypeBuilder<StiffButton>& type) { type.Base<ButtonsMain>(); }
  // Does not call the base, so the node's own width stays at 1.
  void UpdateScaleX(float value) override { widths.push_back(value); }
  // Counts first, then lets the base carry on, so the button behaves as usual afterwards.
  void OnScaleOutComplete() override {
    ++shrunk;
    ButtonsMain::OnScaleOutComplete();
  }
  std::vector<float> widths;
  int shrunk = 0;
};

TEST_F(Touches, AButtonsStepsAreItsOwnToOverride) {
  Types::Add<StiffButton>();
  stage.Load(R"([{"name": "Stiff", "BoxCollider": {"size": [100, 100]},
                  "StiffButton": {"IsAnimation": true}}])");
  auto& button = stage.Get<StiffButton>("Stiff");
  touch = stage["Stiff"].AddComponent<TouchableObjectController>();
  touch->OnTouchDown = {touch.get(), &TouchableObjectController::SendTouchDown};
  touch->OnTouchUp = {touch.get(), &TouchableObjectController::SendTouchUp};
  touch->AddWatchObject(stage["Stiff"], &button, touchTestBy_collider);
  stage.Wait(1);
  EXPECT_FALSE(button.widths.empty());
  EXPECT_EQ(stage["Stiff"].LocalScale().x, 1);
  EXPECT_NE(stage["Stiff"].LocalScale().y, 1);

  stage.Tap({0, 0});
  stage.Wait(0.6f);
  EXPECT_EQ(button.shrunk, 1);

  // A leg of its own: the height from 0 to 1 at 2 a second, then a named step of the button's.
  button.IsAnimation = false;
  // The breathing has to be stopped first, or it would go on writing the height that the next leg
  // is about to drive.
  Tween::Stop(stage["Stiff"]);
  button.Scale(2, 0, 1, Ease::Linear, "UpdateScaleY", "OnScaleOutComplete");
  stage.Wait(0.25f);
  // A quarter of a second at 2 a second is 0.5. The leg ends after half a second, so at 0.55 the
  // height is exactly 1 and the named step has reached the override, making the count 2.
  EXPECT_NEAR(stage["Stiff"].LocalScale().y, 0.5f, 0.02f);
  stage.Wait(0.3f);
  EXPECT_EQ(stage["Stiff"].LocalScale().y, 1);
  EXPECT_EQ(button.shrunk, 2);
}

TEST_F(Touches, EachKindOfTestHitsItsOwnShape) {
  stage.Load(R"([{
    "name": "Thing", "position": [100, 0],
    "PolygonCollider": {"points": [[0, 0], [40, 0], [0, 40]]},
    "SpriteRenderer": {"sprite": "White", "size": [20, 200]},
    "objectSizeGetter": {"spritesRenderArray": ["."]}
  }, {"name": "Block", "BoxVolume": {"size": [50, 50, 50]}}])");
  // The points probe the edges. (125, 25) is in the triangle's bounding box but beyond its slope,
  // as 25 + 25 exceeds 40. The sprite spans 90 to 110 by -100 to 100: sprite and mesh tests
  // include its upper corner, the size getter only its lower one.
  const std::tuple<const char*, touchType, Vec2, Vec2> cases[] = {
      {"Thing", touchTestBy_polygonCollider, {115, 15}, {125, 25}},
      {"Thing", touchTestBy_SpriteRender, {110, 100}, {115, 15}},
      {"Thing", touchTestBy_mesh, {110, 100}, {115, 15}},
      {"Thing", touchTestBy_objectSizeGetter, {90, -100}, {110, 100}},
      {"Block", touchTestBy_collider, {20, 20}, {30, 20}}};
  for (const auto& [name, type, inside, outside] : cases) {
    const WatchTouchableObjects record(stage[name], type, nullptr, false, 0);
    EXPECT_TRUE(record.Contains(inside)) << static_cast<int>(type);
    EXPECT_FALSE(record.Contains(outside)) << static_cast<int>(type);
  }
  // A picture is no skeleton.
  const WatchTouchableObjects skinned(stage["Thing"], touchTestBy_skinnedmesh, nullptr, false, 0);
  // The same point is a hit for this node under the mesh test, so the refusal comes from the kind
  // of test.
  EXPECT_FALSE(skinned.Contains({110, 100}));
}

TEST_F(Touches, ASizeGetterMeasuresItsColliderItsSpritesOrAPoint) {
  stage.Load(R"([
    {"name": "Box", "position": [3, 4], "scale": [5, 5],
     "BoxCollider": {"size": [2, 1], "offset": [0.5, 0]},
     "objectSizeGetter": {"selfBoxCollider2D": ".", "isUpdateCalculation": false}},
    {"name": "Pair", "objectSizeGetter": {"spritesRenderArray": "./*"}, "children": [
      {"name": "L", "position": [1, 0], "scale": [-1, 1], "SpriteRenderer": {"sprite": "White", "size": [2, 2]}},
      {"name": "R", "position": [5.5, 0], "SpriteRenderer": {"sprite": "White"}}]},
    {"name": "Bare", "position": [7, 8], "objectSizeGetter": {}}])");
  // L covers x from 0 to 2 despite its mirrored scale, and R, one unit wide, covers 5 to 6;
  // together they span 6 by 2.
  EXPECT_EQ(stage.Get<objectSizeGetter>("Pair").ObjectRect(), (Rect{0, -1, 6, 2}));
  EXPECT_EQ(stage.Get<objectSizeGetter>("Bare").ObjectRect(), (Rect{7, 8, 0, 0}));

  auto& kept = stage.Get<objectSizeGetter>("Box");
  EXPECT_EQ(kept.Offset(), Vec2(0.5f, 0));
  EXPECT_EQ(kept.size, Vec2(2, 1));
  // The node's scale of 5 is left out: the centre is 3 + 0.5 and the size stays 2 by 1.
  EXPECT_EQ(kept.center, Vec2(3.5f, 4));
  kept.node().SetX(13);
  // With isUpdateCalculation off the rectangle stays where it was first measured until ReInit,
  // which gives 13 + 0.5 - 1 = 12.5.
  EXPECT_EQ(kept.ObjectRect(), (Rect{2.5f, 3.5f, 2, 1}));
  kept.ReInit();
  EXPECT_EQ(kept.ObjectRect().x, 12.5f);
}

TEST_F(Touches, CrossedBarsOverlapThoughNoCornerLiesInTheOther) {
  stage.Load(R"([
    {"name": "Flat", "PolygonCollider": {"points": [[-9, -1], [9, -1], [9, 1], [-9, 1]]}},
    {"name": "Upright", "rotation": 90,
     "PolygonCollider": {"points": [[-9, -1], [9, -1], [9, 1], [-9, 1]], "offset": [99, 99]}}])");
  const auto& flat = stage.Get<PolygonCollider>("Flat");
  const auto& upright = stage.Get<PolygonCollider>("Upright");
  // Turned by 90 degrees, the bar reaches y = 9, so (0, 8) is inside. With the offset of 99
  // applied it would not be, so the check ignores the offset.
  EXPECT_TRUE(PolygonCollider2DController::CheckIntersect(upright, Vec2(0, 8)));
  EXPECT_TRUE(PolygonCollider2DController::CheckIntersect(flat, upright));
  // Upright now starts at y = 2, one unit above Flat's top edge.
  upright.node().SetY(11);
  EXPECT_FALSE(PolygonCollider2DController::CheckIntersect(flat, upright));
}

}  // namespace
}  // namespace orlo
