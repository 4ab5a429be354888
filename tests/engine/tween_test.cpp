/*
 * Checks when tweens read their start, what they write and when their callbacks come, while the
 * stage moves time on. The fixture's notes keep the callbacks in order, and some waits end one
 * tick short of a moment so that the next tick alone must bring it. A tween given no time takes 1
 * s and, given no ease, moves evenly. The ease curves are checked by themselves first, and a
 * screen fade comes last.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/animation/screen_fade.h"
#include "engine/base/clock.h"
#include "engine/base/enum_names.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public testing::Test {
 protected:
  // The callback writes to the fixture and has no owner that could cancel it, so the fixture must
  // outlive the tween.
  Callback<> Note(std::string what) {
    return Callback<>::Ownerless([this, what] { notes.push_back(what); });
  }

  Stage stage;
  Node& node = Node::Create("Node");
  std::vector<std::string> notes;
};

TEST(EaseTest, CurvesMatchTheirEquationsAndHaveNoJumps) {
  // Each row holds an ease by number, the share of time and the share of the way. A curve may pass
  // 1, as 27 does, or end at 0, as 32 does.
  const std::tuple<int, float, float> cases[] = {{1, 0.5f, 0.75f},
                                                 {5, 0.25f, 0.0625f},
                                                 {10, 0.5f, 0.96875f},
                                                 {13, 1 / 3.f, 0.5f},
                                                 {16, 0.2f, 0.75f},
                                                 {19, 0.4f, 0.8f},
                                                 {21, 0.3f, 0.3f},
                                                 {24, 0.5f, 0.765625f},
                                                 {27, 0.5f, 1.0877f},
                                                 {30, 0.1f, 1.25f},
                                                 {32, 1, 0}};
  for (const auto& [number, t, share] : cases) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(number), t), share, 1e-4) << number;
  }
  for (const auto& [ease, name] : Enumerators<Ease>()) {
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05) << name << " at " << t;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndWritesOnlyItsAxes) {
  Tween::MoveTo(node, {.x = 100}).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  stage.Wait(0.25f);
  EXPECT_THAT(notes, IsEmpty());
  // Moved during the delay, the node starts from 60 and not from 0. At 1 s the tween is half done:
  // 60 + 40 / 2 = 80.
  node.SetX(60);
  stage.Wait(0.75f);
  EXPECT_NEAR(node.Position().x, 80, 0.01);

  node.SetY(7);
  stage.Wait(0.5f);
  EXPECT_EQ(node.Position(), Vec3(100, 7, 0));
  EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, NoTimeOrNoDistanceStillGivesEveryCallButNotWithinTheStart) {
  float shown = 0;
  // The end must be given exactly. In float arithmetic 1e6f + (0.1f - 1e6f) comes to 0.125, not
  // 0.1.
  Tween::Value(node, 1e6f, 0.1f).Time(0).OnStart(Note("start")).OnUpdate(&node, [&](float value) {
    shown = value;
  });
  // The node is already at 0, so distance over speed gives 0 s. The calls wait for the tick, as
  // the chain is still adding callbacks when the tween is made.
  Tween::MoveTo(node, {.x = 0}).Speed(10).OnComplete(Note("end"));
  EXPECT_THAT(notes, IsEmpty());
  stage.Tick();
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_EQ(shown, 0.1f);
}

TEST_F(TweenTest, SpeedSetsTheTimeWhateverTheEase) {
  node.SetAngle(350);
  // Time is distance over speed: 50 / 25 = 2 s here, 30 / 60 = 0.5 s for the turn across 0
  // degrees, and 50 / 50 = 1 s for the vector. The overshoot of the ease adds nothing.
  Tween::MoveTo(node, {.x = 30, .y = 40}).Speed(25).Ease(Ease::OutBack).OnComplete(Note("2 s"));
  Tween::RotateTo(node, {.z = 20}).Speed(60).OnComplete(Note("0.5 s"));
  Tween::Value(node, Vec2(0), Vec2(30, 40)).Speed(50).OnComplete(Note("1 s"));
  Color light;
  Tween::Value(node, kBlack, kWhite)
      .Speed(5.5f)
      .OnUpdate(&node, [&](Color color) { light = color; })
      .OnComplete(Note("a colour's 1 s"));
  stage.Wait(0.25f);
  EXPECT_NEAR(node.Angle(), 5, 0.01) << "the short way";
  EXPECT_NEAR(light.r, 0.25, 0.01);
  stage.Wait(0.75f - Clock::kTick);
  EXPECT_THAT(notes, ElementsAre("0.5 s"));
  stage.Wait(1);
  EXPECT_THAT(notes, ElementsAre("0.5 s", "1 s", "a colour's 1 s"));
  EXPECT_EQ(light, kWhite);
  stage.Tick();
  EXPECT_THAT(notes, ElementsAre("0.5 s", "1 s", "a colour's 1 s", "2 s"));
}

TEST_F(TweenTest, FromJumpsAtTheCallAndLocalFollowsTheParent) {
  node.SetLocalPosition({100, 0, 0});
  node.SetLocalScale({2, 2, 1});
  Node& child = Node::Create("Child", &node);
  // The jump to 120 comes with the call; the delay holds back just the way home. The position is
  // in world space, as Space::Local is not asked for.
  Tween::MoveFrom(child, {.x = 120}).Delay(1);
  Tween::ScaleFrom(child, {.x = 0, .y = 0}).Delay(1);
  Tween::RotateBy(child, {.z = -720}).Time(8);
  EXPECT_EQ(child.Position().x, 120);
  EXPECT_EQ(child.LocalScale(), Vec3(0, 0, 1));

  stage.Wait(3);
  EXPECT_EQ(child.Position().x, 100);
  EXPECT_EQ(child.LocalScale(), Vec3(1));
  // -90 degrees a second for 3 s is -270, read as 90. Turning by an amount keeps whole turns and
  // does not take the short way.
  EXPECT_NEAR(child.Angle(), 90, 0.01);

  Tween::MoveTo(child, {.x = 10}, Space::Local);
  stage.Wait(0.5f);
  node.SetX(200);
  stage.Wait(1);
  // The parent's scale of 2 applies to the local 10: 200 + 20.
  EXPECT_EQ(child.Position().x, 220);

  // An asteroid flies in turned aside, and turns back to its angle on the way.
  Node& rock = Node::Create("Rock");
  rock.SetAngle(10);
  Tween::RotateFrom(rock, {.z = -20}).Time(2).Ease(Ease::InOutSine);
  EXPECT_NEAR(rock.Angle(), 340, 0.01);
  stage.Wait(1);
  EXPECT_NEAR(rock.Angle(), 355, 0.01) << "halfway, the short way back";
  stage.Wait(1);
  EXPECT_NEAR(rock.Angle(), 10, 0.01);
}

TEST_F(TweenTest, OneThatStartsReplacesOnlyARunningOneOfItsKind) {
  Tween::MoveTo(node, {.x = 100}).OnComplete(Note("replaced"));
  Tween::ScaleTo(node, {.x = 2}).OnComplete(Note("scale"));
  Tween::Value(node, 0, 1).OnComplete(Note("value"));
  // While it waits, it neither replaces the first move nor is replaced by the later one. It starts
  // at 2 s, just after that one has ended.
  Tween::MoveTo(node, {.z = 5}).Delay(2).OnComplete(Note("delayed"));
  stage.Wait(1 - Clock::kTick);
  // The move started next names no x, so the replaced one must leave the node at this x, a tick
  // short of 100.
  const float x = node.Position().x;
  Tween::MoveTo(node, {.y = 10}).OnComplete(Note("move"));
  Tween::Value(node, 0, 1);
  stage.Wait(3);
  EXPECT_EQ(node.Position(), Vec3(x, 10, 5));
  EXPECT_THAT(notes, ElementsAre("scale", "value", "move", "delayed"));
}

TEST_F(TweenTest, RelativeMovesAddUp) {
  Tween::MoveBy(node, {.x = 100});
  Tween::MoveBy(node, {.x = -30, .y = 20}).Time(0.5f);
  Tween::MoveTo(node, {.z = 1});
  stage.Wait(0.25f);
  // Relative moves add their share to wherever the node is, so this push stays: 100 - 30 + 1000 =
  // 1070.
  node.MoveBy({1000, 0, 0});
  stage.Wait(1);
  EXPECT_LT(glm::distance(node.Position(), Vec3(1070, 20, 1)), 0.01);
}

TEST_F(TweenTest, LoopsKeepTimeAndCompleteEachPass) {
  Tween::MoveTo(node, {.x = 100}).Ease(Ease::InQuad).Loop(LoopType::PingPong).OnComplete(Note(""));
  Tween::ScaleTo(node, {.x = 12}).Time(0.11f).Loop(LoopType::Restart);
  stage.Wait(11.5f);
  // The twelfth pass runs backwards and is half done. It follows the forward curve in reverse,
  // which gives 25 and not 75.
  EXPECT_NEAR(node.Position().x, 25, 0.01);
  // 104 passes take 11.44 s, and the 0.06 s left give 1 + 11 x 0.06 / 0.11 = 7. Losing the rest of
  // a tick at each pass would show here.
  EXPECT_NEAR(node.LocalScale().x, 7, 0.01);
  EXPECT_EQ(notes.size(), 11u);
}

TEST_F(TweenTest, StopsByNameKindNodeOrSubtree) {
  Node& child = Node::Create("Child", &node);
  // Its tween rests while the child is inactive, so it is still unfinished when Stop(node) runs
  // and shows that Stop spares children.
  child.SetActive(false);
  Tween::Value(child, 0, 1).OnComplete(Note("child"));
  Tween::Value(node, 0, 1).Name("glow").Delay(1).OnComplete(Note("glow"));
  Tween::Value(node, 0, 1).Time(2).OnComplete(Note("value"));
  Tween::MoveBy(node, {.x = 1}).Time(2).OnComplete(Note("move"));
  Tween::Stop(node, "glow");
  Tween::Stop(node, TweenKind::Move);
  stage.Wait(1);
  Tween::Stop(node);
  child.SetActive(true);
  stage.Wait(2);
  EXPECT_THAT(notes, ElementsAre("child"));

  Tween::Value(child, 0, 1).Delay(1).OnComplete(Note("child again"));
  Tween::StopSubtree(node);
  stage.Wait(3);
  EXPECT_THAT(notes, ElementsAre("child"));
}

TEST_F(TweenTest, CallbacksMayStopStartDestroyAndThrow) {
  Node& doomed = Node::Create("Doomed");
  // The update comes before the completion, so destroying the tween's node here must cancel the
  // note.
  Tween::Value(doomed, 0, 1).Time(0).OnComplete(Note("of the dead")).OnUpdate(&node, [&](float) {
    DestroyNow(doomed);
  });
  // The tween's node lives, but the owner of the callback is gone by now, so the call is dropped.
  Tween::Value(node, 0, 1).Time(0).OnComplete(&doomed, [&] { notes.push_back("for the dead"); });
  Tween::Value(node, 0, 1).Time(0).OnUpdate(&node, [](float) { throw std::runtime_error("oh"); });
  Tween::Value(node, 0, 1).Time(0).OnComplete(&node, [&] {
    Tween::Stop(node);
    // Started within a callback, these wait for a later tick. Being of one kind, each replaces the
    // running one before it, and a single note is left of the hundred.
    for (int i = 0; i < 100; ++i) Tween::ScaleTo(node, {.x = 2}).Time(0).OnComplete(Note("next"));
  });
  Tween::Value(node, 0, 1).Time(0).OnComplete(Note("stopped"));
  stage.Tick();
  EXPECT_THAT(notes, IsEmpty());
  stage.Wait(1);
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_EQ(stage.Faults().size(), 1u);
}

TEST_F(TweenTest, CompletionArgumentIsHeldSafely) {
  struct Cart : Component {
    void Load(Node& star) { loaded.push_back(star.name); }
    std::vector<std::string> loaded;
  };
  Cart& cart = node.AddComponent<Cart>();
  Node& lost = Node::Create("Lost");
  // The argument dies before the completion, and the call is then left out rather than made with a
  // dead node.
  Tween::Value(node, 0, 1).OnComplete(&cart, &Cart::Load, lost);
  Tween::Value(node, 0, 1).OnComplete(&cart, &Cart::Load, Node::Create("Star"));
  Destroy(lost);
  stage.Wait(1);
  EXPECT_THAT(cart.loaded, ElementsAre("Star"));
}

TEST_F(TweenTest, RestsWhilePausedOrInactive) {
  Tween::MoveTo(node, {.x = 100});
  Tween::ScaleTo(node, {.x = 3}).Unscaled();
  Clock::SetScale(0);
  stage.Wait(0.5f);
  Clock::SetScale(1);
  node.SetActive(false);
  stage.Wait(5);
  node.SetActive(true);
  stage.Wait(0.25f);
  EXPECT_NEAR(node.Position().x, 25, 0.01);
  // Unscaled time ran on through the pause but not while the node was inactive: 0.75 of the way
  // from 1 to 3.
  EXPECT_NEAR(node.LocalScale().x, 2.5, 0.001);
}

TEST(ScreenFadeTest, ADelayedFadeNeitherBlocksNorSwallowsOneThatStartsNow) {
  // With 0.25 s the delayed fade starts while the other is running, with 7 s long after it. The
  // screen must be three quarters dark at 0.75 s in both cases.
  for (const float delay : {0.25f, 7.0f}) {
    Stage stage;
    stage.Load(R"([{"name": "Wall", "SpriteRenderer": {"sprite": "White", "size": 2000}}])");
    ScreenFade& fade = ScreenFade::Create();
    int completions = 0;
    fade.To(1).Delay(delay).OnComplete(&fade, [&] { ++completions; });
    fade.To(1).OnComplete(&fade, [&] { ++completions; });
    stage.Wait(0.75f);
    EXPECT_NEAR(Stage::ColorAt(stage.Shot(), {600, 350}).r, 0.25, 0.01);
    stage.Wait(0.25f);
    EXPECT_EQ(completions, 1);
    stage.Wait(delay);
    EXPECT_EQ(completions, 2);
  }
}

}  // namespace
}  // namespace orlo
