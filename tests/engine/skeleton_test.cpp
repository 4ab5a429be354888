/*
 * Drives a skeleton through a small test rig and checks what it tells its listeners, where its
 * bones end up and what is drawn. The fixture loads a doll with a linked hand node and collects
 * starts, completions and events in one list, so their order across three callbacks can be
 * compared. Time passes through the stage or, for a step of chosen length, through Advance. The
 * expected numbers follow from the rig: Raise lasts 0.5 s, and Walk lasts 1 s and carries the body
 * 60 units along x.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/bone_link.h"
#include "engine/base/data.h"
#include "engine/platform/resources.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr PlayOptions kLoop{.loop = true};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kCyan{0, 1, 1};

// Takes a Vec2 or a Vec3, since the conversion drops z.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f; }

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    stage.Load(R"([{"name": "Doll", "Skeleton": {"rig": "Test_Doll"},
                    "children": [{"name": "Hand", "BoneLink": {"bone": "hand"}}]}])");
    doll = stage.Get<Skeleton>("Doll");
    doll->started.Add(doll.get(), [this](const Playback& it) { heard.push_back('+' + it.Name()); });
    doll->completed.Add(doll.get(),
                        [this](const Playback& it) { heard.push_back('-' + it.Name()); });
    doll->eventReached.Add(doll.get(), [this](const Playback&, const AnimationEvent& event) {
      heard.push_back(event.name);
    });
  }

  /// The notices since the last look: "+" a start, "-" a completion.
  std::vector<std::string> HeardAfter(float seconds) {
    stage.Wait(seconds);
    // The exchange empties the list, so the next look reports just what came after this one. A
    // wait of 0 reads what Advance caused without moving time.
    return std::exchange(heard, {});
  }
  // At rest the hand is at (100, 100). Walk adds the body's x to that, and Raise ends with it at
  // (20, 180) from the body.
  Vec3 Hand() const { return doll->BonePosition("hand"); }

  Stage stage;
  Ref<Skeleton> doll;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AOneShotCompletesOnceAndHoldsItsPose) {
  doll->Play(0, "Raise");
  // Stops one tick short of the end, so the next tick alone must bring both the event and the
  // completion, in that order.
  EXPECT_THAT(HeardAfter(0.5f - Clock::kTick), ElementsAre("+Raise"));
  EXPECT_FALSE(doll->Current(0)->IsComplete());
  EXPECT_THAT(HeardAfter(Clock::kTick), ElementsAre("Up", "-Raise"));
  EXPECT_THAT(HeardAfter(2), IsEmpty());
  EXPECT_TRUE(doll->Current(0)->IsComplete());
  EXPECT_THAT(Hand(), IsAt(20, 180));

  doll->Queue(0, "Walk");
  EXPECT_EQ(doll->Current(0)->Name(), "Walk") << "nothing is left to wait for";
}

TEST_F(SkeletonTest, AQueueWaitsForTheEndOfThePass) {
  doll->Queue(0, "Walk", kLoop);
  EXPECT_THAT(HeardAfter(1.25f), ElementsAre("+Walk", "Left", "Right", "-Walk", "Left"));
  doll->Queue(0, "Raise");
  // The delay counts from the end of Raise. The loop's second pass ends at 2 s and Raise at 2.5 s,
  // so Walk starts at 3.5 s, between the looks at 3.45 s and 3.55 s.
  doll->Queue(0, "Walk", {.loop = true, .delay = 1});
  EXPECT_THAT(HeardAfter(0.7f), ElementsAre("Right"));
  EXPECT_THAT(HeardAfter(0.1f), ElementsAre("-Walk", "+Raise"));
  EXPECT_THAT(HeardAfter(1.4f), ElementsAre("Up", "-Raise"));
  EXPECT_THAT(HeardAfter(0.1f), ElementsAre("+Walk", "Left"));
}

TEST_F(SkeletonTest, OneLongStepMissesNothing) {
  doll->Play(0, "Raise", {.timeScale = 0.5f});
  doll->Queue(0, "Walk", kLoop);
  doll->timeScale = 2;
  // At doll scale 2 this is 2.25 s for the track. Raise at half speed uses 1 s, Walk's first pass
  // another, and the 0.25 s left over must be handed on to the second pass.
  doll->Advance(1.125f);
  EXPECT_THAT(heard,
              ElementsAre("+Raise", "Up", "-Raise", "+Walk", "Left", "Right", "-Walk", "Left"));
  EXPECT_FLOAT_EQ(doll->Current(0)->time, 0.25f);
}

TEST_F(SkeletonTest, ThePlayingEntryCanBeSlowedAndAnAnimationsLengthIsKnownByName) {
  EXPECT_FLOAT_EQ(doll->DurationOf("Raise"), 0.5f);
  doll->Play(0, "Walk", kLoop);
  doll->Queue(0, "Raise");
  stage.Wait(0.5f);
  // 0.5 s at full pace and 1.25 s at a quarter give 0.8125 s. The remaining 0.1875 s take 0.75 s,
  // which leaves Raise 0.25 s of the last second.
  doll->SetTrackTimeScale(0, 0.25f);
  EXPECT_THAT(HeardAfter(1.25f), ElementsAre("+Walk", "Left", "Right"));
  EXPECT_NEAR(doll->Current(0)->time, 0.8125f, 0.01f);
  EXPECT_THAT(HeardAfter(1), ElementsAre("-Walk", "+Raise"));
  EXPECT_NEAR(doll->Current(0)->time, 0.25f, 0.01f) << "what follows keeps its own pace";
}

TEST_F(SkeletonTest, WhatIsReplacedNeverCompletesAndItsPoseMeltsAway) {
  doll->Play(0, "Walk");
  doll->Queue(0, "Conjure");
  HeardAfter(0.9f);
  doll->Play(0, "Raise");
  // The old pose still shows in full at the moment of the change: 0.9 x 60 = 54. About half of it
  // is left after 0.08 s.
  EXPECT_THAT(doll->BonePosition("body"), IsAt(54, 0));
  stage.Wait(0.08f);
  EXPECT_NEAR(doll->BonePosition("body").x, 27, 10);
  // Neither -Walk nor +Conjure appears: Play drops the running entry without a completion, and the
  // queue behind it too.
  EXPECT_THAT(HeardAfter(2), ElementsAre("+Raise", "Up", "-Raise"));
  EXPECT_THAT(doll->BonePosition("body"), IsAt(0, 0));
}

TEST_F(SkeletonTest, AHiddenPartAppearsAsKeyedWithoutABlend) {
  doll->Play(0, "Still");
  stage.Tick();
  const Rect withoutBall = doll->LocalBounds();
  doll->Play(0, "Conjure");
  EXPECT_EQ(doll->LocalBounds(), withoutBall);
  stage.Wait(1);
  EXPECT_NEAR(doll->LocalBounds().Max().x, 121, 0.1f);
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeys) {
  doll->Play(0, "Walk", {.timeScale = 0.5f});
  doll->Play(2, "Raise");
  stage.Wait(1);
  // Walk at half speed has put the body at 30, and Raise, which does not key the body, adds its
  // own 20.
  EXPECT_THAT(Hand(), IsAt(50, 180));
  EXPECT_EQ(doll->PartIn("face"), "frown");
  EXPECT_EQ(doll->Current(1), nullptr);

  doll->Stop(2);
  stage.Wait(0.1f);
  // 0.55 s of Walk is 33. A fade that also pulled at bones track 2 did not key would miss this.
  EXPECT_THAT(doll->BonePosition("body"), IsAt(33, 0)) << "the blend leaves the walk alone";
  stage.Wait(0.4f);
  EXPECT_THAT(Hand(), IsAt(145, 100));
  EXPECT_EQ(doll->PartIn("face"), "smile");
}

TEST_F(SkeletonTest, AStoppedSkeletonKeepsItsPoseUntilADelayedAnimationStarts) {
  doll->Play(0, "Raise");
  HeardAfter(1);
  doll->StopAll();
  // With the track empty, the delay runs from this call. After 1 s in all, Walk has played 0.5 s
  // and the hand is at 100 + 30.
  doll->Queue(0, "Walk", {.delay = 0.5f});
  EXPECT_THAT(HeardAfter(0.4f), IsEmpty());
  EXPECT_THAT(Hand(), IsAt(20, 180));
  stage.Wait(0.6f);
  EXPECT_THAT(Hand(), IsAt(130, 100));
}

TEST_F(SkeletonTest, CanBeRewoundAndAdvancedWhileTheGameIsPaused) {
  doll->Play(0, "Raise");
  HeardAfter(1);
  Clock::SetScale(0);
  doll->Play(0, "Walk");
  for (int run = 0; run < 2; ++run) {
    // Rewinding lets a finished one-shot give its events and its completion again, so both rounds
    // must match.
    doll->SetTrackTime(0, 0);
    // The clock's scale is 0, so this wait plays nothing; it empties the list, +Walk included.
    HeardAfter(1);
    EXPECT_THAT(Hand(), IsAt(100, 100));
    doll->Advance(1);
    EXPECT_THAT(HeardAfter(0), ElementsAre("Left", "Right", "-Walk"));
    EXPECT_THAT(Hand(), IsAt(160, 100));
  }
}

TEST_F(SkeletonTest, ListenersMayReplaceTheAnimationOrDestroyTheSkeleton) {
  doll->eventReached.Add(doll.get(), [this](const Playback&, const AnimationEvent& event) {
    if (event.name == "Up") {
      // Opens a track not used before and replaces the very animation whose event is being told,
      // in the middle of the step. Raise therefore never completes and the queued Conjure never
      // starts.
      doll->Play(9, "Still", kLoop);
      doll->Play(0, "Walk", kLoop);
      doll->Stop(9);
    }
    // The rest of the step must not touch the doll after this, and no -Walk follows.
    if (event.name == "Right") DestroyNow(doll->node());
  });
  doll->Play(0, "Raise");
  doll->Queue(0, "Conjure");
  EXPECT_THAT(HeardAfter(3), ElementsAre("+Raise", "Up", "+Still", "+Walk", "Left", "Right"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(SkeletonTest, AnEmptyLoopCompletesOnceATick) {
  doll->Play(0, "Still", kLoop);
  // A loop without length never uses up a step, so one completion a tick is what keeps it from
  // going round for ever.
  EXPECT_THAT(HeardAfter(2 * Clock::kTick), ElementsAre("+Still", "-Still", "-Still"));
}

TEST_F(SkeletonTest, ALinkedNodeFollowsItsBoneOrDrivesIt) {
  Node& hand = stage["Doll/Hand"];
  doll->node().SetXY({100, 0});
  doll->Play(0, "Raise");
  stage.Wait(0.5f);
  EXPECT_THAT(hand.Position(), IsAt(120, 180));
  EXPECT_NEAR(hand.Angle(), 90, 0.1f);

  hand.Get<BoneLink>()->drivesBone = true;
  hand.SetLocalPosition({-50, 40, 0});
  stage.Tick();
  // The node is at (100 - 50, 40) and keeps the 90 degrees it took from the bone. The ball's rest
  // offset of 10 along x is thus turned to 10 along y.
  EXPECT_THAT(doll->BonePosition("ball"), IsAt(50, 50));

  hand.Get<BoneLink>()->drivesBone = false;
  stage.Tick();
  EXPECT_THAT(hand.Position(), IsAt(120, 180));
}

TEST_F(SkeletonTest, DrawsItsSkinItsAlphaAndNoRemovedPart) {
  const auto colorAt = [&](float x, float y) { return Stage::ColorAt(stage.Shot(), {x, y}); };
  doll->SetMainTexture(Texture::Load("Images/Atlas/Test_Pictures"));
  EXPECT_EQ(colorAt(0, 10), kRed);
  EXPECT_EQ(colorAt(90, 100), kBlue);
  EXPECT_EQ(colorAt(0, 140), kYellow);
  EXPECT_EQ(colorAt(110, 100), kBlack);
  doll->ShowPart("frown");
  EXPECT_EQ(colorAt(0, 140), kCyan);

  // Raise keys this slot to frown, so the black found there later shows that an animation does not
  // bring a removed slot back.
  doll->RemovePart("face");
  doll->UseSkin("Green");
  doll->Play(0, "Raise");
  doll->Play(1, "Conjure");
  stage.Wait(1);
  EXPECT_EQ(colorAt(0, 10), kGreen);
  EXPECT_EQ(colorAt(0, 140), kBlack);
  EXPECT_NEAR(colorAt(20, 170).b, 0.5f, 0.01f);
  EXPECT_EQ(colorAt(20, 190), kWhite);
  // Multiplies with the alpha that the animations set: the arm goes from 0.5 to 0.25.
  doll->SetAllSlotsAlpha(0.5f);
  EXPECT_NEAR(colorAt(0, 10).g, 0.5f, 0.01f);
  EXPECT_NEAR(colorAt(20, 170).b, 0.25f, 0.01f);
  EXPECT_NEAR(colorAt(20, 190).r, 0.5f, 0.01f);
}

TEST_F(SkeletonTest, ADrivenBoneOfScaleZeroHidesWhatHangsOnIt) {
  const auto colorAt = [&](float x, float y) { return Stage::ColorAt(stage.Shot(), {x, y}); };
  doll->SetMainTexture(Texture::Load("Images/Atlas/Test_Pictures"));
  doll->ShowPart("ball");
  EXPECT_EQ(colorAt(110, 100), kWhite);

  // A picked fruit: the skeleton's own picture of it goes while the fruit itself is carried off.
  Node& hand = stage["Doll/Hand"];
  hand.Get<BoneLink>()->drivesBone = true;
  hand.SetLocalScale(Vec3(0));
  stage.Tick();
  EXPECT_EQ(colorAt(110, 100), kBlack);
  EXPECT_EQ(colorAt(90, 100), kBlue) << "the bone above keeps its picture";
  // The ball sits 10 beyond the hand at rest; under scale 0 that offset vanishes.
  EXPECT_THAT(doll->BonePosition("ball"), IsAt(100, 100));
  EXPECT_THAT(stage.Faults(), IsEmpty());

  hand.SetLocalScale(Vec3(1));
  stage.Tick();
  EXPECT_EQ(colorAt(110, 100), kWhite);
}

TEST_F(SkeletonTest, ObeysCallsMadeBeforeItWasEverActive) {
  stage.Load(R"([{"name": "Late", "active": false,
                  "Skeleton": {"rig": "Test_Doll", "animation": "Walk"}}])");
  Skeleton& late = stage.Get<Skeleton>("Late");
  // Goes behind the scene's own animation although the doll was never active. The 5 s of waiting
  // do not count: Walk still takes its full second after activation.
  late.Queue(0, "Raise");
  stage.Wait(5);
  late.node().SetActive(true);
  stage.Wait(0.9f);
  EXPECT_EQ(late.Current(0)->Name(), "Walk");
  stage.Wait(0.2f);
  EXPECT_EQ(late.Current(0)->Name(), "Raise");
}

TEST_F(SkeletonTest, AMissingAnimationIsAFaultAndChangesNothing) {
  doll->Play(0, "Walk");
  doll->Play(0, "Fly");
  EXPECT_EQ(doll->Current(0)->Name(), "Walk");
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("Test_Doll has no animation \"Fly\"")));
}

TEST_F(SkeletonTest, EveryRigOfTheGameFitsItsDrawing) {
  for (const std::string& name : Resources::List("Skeletons", ".json")) {
    EXPECT_NO_THROW(Rig::Load(name));
  }
}

TEST_F(SkeletonTest, AFaultyRigIsNamedWithThePlace) {
  const auto animation = [](const std::string& keys) {
    return R"("animations": {"A": {"duration": 1, )" + keys + "}}";
  };
  const std::pair<std::string, std::string> cases[] = {
      {R"("bones": [{"name": "body"}, {"name": "tail"}])", "no part is named tail"},
      {R"("bones": [{"name": "arm", "parent": "body"}])", "no earlier bone \"body\""},
      {R"("bones": [])", "no bone for doll/smile"},
      {animation(R"("bones": {"leg": {}})"), "no bone \"leg\""},
      {animation(R"("bones": {"body": {"turn": []}})"), "turn"},
      {animation(R"("bones": {"body": {"x": [[1, 0], [0, 0]]}})"), "earlier than the key before"},
      {animation(R"("bones": {"body": {"x": [[0, 0, "Wobbly"]]}})"), "Wobbly"},
      {animation(R"("slots": {"face": {"part": [[0, "arm"]]}})"), "is in another slot"},
      {animation(R"("events": [[2, "Late"]])"), "after the animation's end"},
  };
  for (const auto& [fields, message] : cases) {
    // Cases that start with bones bring their own. The others get one valid bone, so that the
    // fault under test is the one reported.
    const std::string bones =
        fields.starts_with("\"bones") ? "" : R"("bones": [{"name": "body"}],)";
    // Each round reuses this name, so a failed load must leave nothing behind that the next one
    // would find.
    stage.AddResource("Skeletons/Bad.json",
                      R"({"atlas": "Test_Pictures", "drawing": "doll",)" + bones + fields + "}");
    EXPECT_THAT([] { Rig::Load("Bad"); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                              HasSubstr("Skeletons/Bad"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace orlo
