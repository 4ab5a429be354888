#include <algorithm>
#include <set>

#include "engine/animation/skeleton.h"
#include "media/audio_controller.h"
#include "sky.h"

namespace orlo {
namespace {

/// Level 6 in its first round, once the shown lines have gone and its stars wait to be drawn.
class Level06Drawing : public testing::Test {
 protected:
  void SetUp() override { game.WaitForDrawing(); }

  /// A star other than `star` that no line joins to it.
  static Level_06_Star* StrangerTo(const Level_06_Star& star) {
    for (const Ref<Level_06_Star>& other : Sky::Stars()) {
      if (other.get() != &star && !Sky::LineOf(star, *other)) return other.get();
    }
    return nullptr;
  }

  Sky game;
};

TEST_F(Level06Drawing, ATapOnJoinedStarsDrawsTheirLineAndAnUnjoinedPairIsAMistake) {
  const auto [a, b, c] = Sky::Path();
  Level_06_Line& ab = *Sky::LineOf(*a, *b);
  game.TakeEvents();

  game.TapStar(*a);
  EXPECT_TRUE(a->IsStarSelected());
  EXPECT_EQ(game.Heard("Level_06_Star_Select"), 1) << "its radar";
  game.TapStar(*b);
  EXPECT_TRUE(ab.IsLineShowInProgress());
  EXPECT_FALSE(ab.IsLineShow()) << "a tapped line grows";
  EXPECT_FALSE(a->IsStarSelected());
  EXPECT_TRUE(b->IsStarSelected());
  EXPECT_EQ(Sky::Constellation().List_SelectStar().size(), 1u);
  const float length = glm::distance(a->node().Position(), b->node().Position());
  ASSERT_TRUE(game.WaitUntil([&] { return ab.IsLineShow(); }, 3));
  game.Tick();
  EXPECT_GT(length / 400, 0.1f);
  EXPECT_EQ(ab.LineVector().points[1], b->node().Position());
  EXPECT_EQ(ab.LineVector().Color8()[3], 255);
  EXPECT_EQ(game.Heard("Level_01_StarTap"), 1);
  EXPECT_EQ(game.Heard("True_"), 1);
  EXPECT_TRUE(ab.starsParticles->IsActiveSelf()) << "the sparkle at its end";
  EXPECT_EQ(Sky::Mistakes(), 0);

  // B is where the next line starts: a tap on a star that is not joined to it is wrong.
  Level_06_Star* stranger = StrangerTo(*b);
  ASSERT_TRUE(stranger);
  game.TapStar(*stranger);
  EXPECT_EQ(Sky::Mistakes(), 1);
  EXPECT_FALSE(b->IsStarSelected());
  EXPECT_TRUE(stranger->IsStarSelected());
  EXPECT_EQ(Sky::Drawn(), 1);

  // A pair already drawn is wrong too.
  game.TapStar(*a);
  game.TapStar(*b);
  EXPECT_EQ(Sky::Mistakes(), 2 + (Sky::LineOf(*stranger, *a) ? 0 : 1)) << "stranger-A, then A-B";
  // A second tap on the chosen star checks no pair, and shows no second radar while the first
  // still spreads.
  const int before = Sky::Mistakes();
  const int radars = game.Heard("Level_06_Star_Select");
  game.TapStar(*b);
  EXPECT_EQ(Sky::Mistakes(), before);
  EXPECT_EQ(game.Heard("Level_06_Star_Select"), radars);
  EXPECT_TRUE(b->IsStarSelected());
}

TEST_F(Level06Drawing, ADragDrawsEachJoinedStarItReachesAtOnceAndCountsAnUnjoinedOneOnce) {
  const auto [a, b, c] = Sky::Path();
  game.Down(Sky::At(*a));
  game.Wait(0.1f);
  EXPECT_TRUE(Sky::TrayLine().IsLineShow());
  EXPECT_EQ(Sky::TrayLine().BeginStar(), a);

  // To 31 units short of B: not yet there.
  const Vec2 way = glm::normalize(Sky::At(*b) - Sky::At(*a));
  for (float step = 0.1f; step <= 1; step += 0.1f) {
    game.Move(glm::mix(Sky::At(*a), Sky::At(*b) - way * 31.0f, step));
  }
  EXPECT_EQ(Sky::Drawn(), 0);
  EXPECT_EQ(Sky::TrayLine().LineVector().points[1], Sky::TrayLine().node().Position());
  game.Move(Sky::At(*b) - way * 29.0f);
  Level_06_Line& ab = *Sky::LineOf(*a, *b);
  EXPECT_TRUE(ab.IsLineShow()) << "complete at once";
  EXPECT_EQ(Sky::TrayLine().BeginStar(), b) << "the drag goes on from B";
  EXPECT_TRUE(b->IsStarSelected());

  // Over a star that is not joined to B, and on past it: one mistake.
  Level_06_Star* stranger = StrangerTo(*b);
  ASSERT_TRUE(stranger);
  for (const Vec2& offset : {Vec2(0), Vec2(3, 0), Vec2(0, 4), Vec2(-2, 2)}) {
    game.Move(Sky::At(*stranger) + offset);
  }
  EXPECT_EQ(Sky::Mistakes(), 1);
  EXPECT_EQ(Sky::TrayLine().BeginStar(), b) << "the drag stays at its start star";

  game.Move(Sky::At(*c));
  EXPECT_TRUE(Sky::LineOf(*b, *c)->IsLineShow());
  game.Up();
  game.Wait(0.1f);
  EXPECT_FALSE(Sky::TrayLine().IsLineShow());
  EXPECT_EQ(Sky::TrayLine().LineVector().Color8()[3], 0);
  EXPECT_EQ(Sky::Drawn(), 2);
}

TEST_F(Level06Drawing, TheThirdWrongPairInARowMakesTheUndrawnLinesPulseUntilARightOne) {
  const auto [stranger, other] = Sky::UnjoinedPair();
  game.TapStar(*stranger);
  for (int wrong = 1; wrong <= 4; ++wrong) {
    game.TapStar(wrong % 2 ? *other : *stranger);
    EXPECT_EQ(Sky::Pulsing() > 0, wrong >= 3) << wrong;
    EXPECT_EQ(Sky::Helper().mistakeCount, wrong);
  }
  EXPECT_EQ(Sky::Pulsing(), static_cast<int>(Sky::Lines().size()));
  Level_06_Line& any = *Sky::Lines().front();
  EXPECT_EQ(any.LineVector().Color8()[1], 255);
  EXPECT_EQ(any.LineVector().Color8()[0], 0) << "green";

  // A right pair: from the chosen star along one of its lines.
  Level_06_Star& chosen = *Sky::Constellation().List_SelectStar().front();
  Level_06_Star* partner = nullptr;
  for (const Ref<Level_06_Line>& line : Sky::Lines()) {
    const auto& ends = line->List_ConnectStars();
    if (ends[0].get() == &chosen) partner = ends[1].get();
    if (ends[1].get() == &chosen) partner = ends[0].get();
  }
  ASSERT_TRUE(partner);
  game.TapStar(*partner);
  EXPECT_EQ(Sky::Pulsing(), 0);
  EXPECT_EQ(Sky::Helper().mistakeCount, 0);
  Level_06_Line& drawn = *Sky::LineOf(chosen, *partner);
  ASSERT_TRUE(game.WaitUntil([&] { return drawn.IsLineShow(); }, 3));
  EXPECT_EQ(drawn.LineVector().Color8(), (Rgba8{255, 255, 255, 255})) << "white, as drawn";
}

TEST_F(Level06Drawing, TenSecondsWithoutALineMakeTheLinesPulseAndADraggedLineRearmsTheWait) {
  game.Wait(9.8f);
  EXPECT_EQ(Sky::Pulsing(), 0);
  game.Wait(0.4f);
  EXPECT_EQ(Sky::Pulsing(), static_cast<int>(Sky::Lines().size()));

  const auto [a, b, c] = Sky::Path();
  game.Drag(Sky::At(*a), Sky::At(*b), 0.3f);
  EXPECT_EQ(Sky::Pulsing(), 0);
  game.Wait(9.5f);
  EXPECT_EQ(Sky::Pulsing(), 0);
  game.Wait(0.7f);
  EXPECT_EQ(Sky::Pulsing(), static_cast<int>(Sky::Lines().size()) - 1);

  // A line drawn by taps stops the pulse and the wait, and starts neither again.
  game.TapStar(*c);
  EXPECT_EQ(Sky::Pulsing(), 0);
  game.Wait(12);
  EXPECT_EQ(Sky::Pulsing(), 0);
  EXPECT_FALSE(Sky::Level().IsCallPending("OnTaskHelpRepeate"));
}

TEST_F(Level06Drawing, AfterTheLastLineAFingerThatMovesOnOverAStarCountsNoMistake) {
  // All lines but one by dragging, along each line alone.
  game.DrawAllButTheLast();
  // The last one by taps, and the finger of the second tap goes on over the first star.
  const auto& last = Sky::Lines().back()->List_ConnectStars();
  game.TapStar(*last[0]);
  const int mistakes = Sky::Mistakes();
  game.Down(Sky::At(*last[1]));
  game.Wait(0.1f);
  EXPECT_TRUE(Sky::Constellation().IsComplete());
  EXPECT_FALSE(Sky::TrayLine().IsLineShow());
  for (float step = 0; step <= 1; step += 0.05f) {
    game.Move(glm::mix(Sky::At(*last[1]), Sky::At(*last[0]), step));
  }
  game.Up();
  EXPECT_EQ(Sky::Mistakes(), mistakes);
}

TEST_F(Level06Drawing, AFingerHeldFromOneRoundsLastDragIntoTheNextMovesOverItsStarsHarmlessly) {
  const Ref<Level_06_ConstellationsController> first = Sky::Level().currentConstellations;
  game.DrawAllButTheLast();
  const auto& last = Sky::Lines().back()->List_ConnectStars();
  game.Down(Sky::At(*last[0]));
  for (float step = 0; step <= 1; step += 0.1f) {
    game.Move(glm::mix(Sky::At(*last[0]), Sky::At(*last[1]), step));
  }
  ASSERT_TRUE(game.WaitUntil([&] { return !first; }, 40));
  game.WaitForDrawing();
  // The finger has stayed down all along; now it wanders over the new stars.
  for (const Ref<Level_06_Star>& star : Sky::Stars()) game.Move(Sky::At(*star));
  game.Up();
  EXPECT_EQ(Sky::Mistakes(), 0);
  EXPECT_EQ(Sky::Drawn(), 0);
}

TEST(Level06Showing, TheLinesStayForTheLongerOfTheTaskVoiceAndTwoAndAHalfSeconds) {
  for (const bool isVoiceOn : {true, false}) {
    SCOPED_TRACE(isVoiceOn);
    TemporaryFolder data;
    data.Write("settings.json", isVoiceOn ? R"({"isPlayVoice": 1})" : R"({"isPlayVoice": 0})");
    Sky game({.dataFolder = data.path()});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_06_LineShow") == 1; }, 20));
    const double shown = Clock::Unscaled();
    ASSERT_TRUE(game.WaitUntil(
        [] { return std::ranges::none_of(Sky::Lines(), [](auto& l) { return l->IsLineShow(); }); },
        30));
    const double gone = Clock::Unscaled() - shown;
    // They fade out for a second after the later of the timer and the voice.
    if (isVoiceOn) {
      EXPECT_GT(gone, 3.6);
      EXPECT_EQ(game.Heard("Level_06_Task_1-"), 1) << "the first round's task, from the table";
    } else {
      EXPECT_NEAR(gone, 3.5, 0.05);
    }
    // The help voice follows at once, and the stars can be touched.
    EXPECT_FALSE(Player::Touchables<Level_06_Star>().empty());
  }
}

TEST_F(Level06Drawing, LaterRoundsSpeakTheFirstTaskAfterTheirStarsAndNoneBetween) {
  const Ref<Level_06_ConstellationsController> first = Sky::Level().currentConstellations;
  game.DrawAll();
  ASSERT_TRUE(game.WaitUntil([&] { return !first; }, 40)) << "the figure has played";
  ASSERT_TRUE(game.WaitUntil([] { return Sky::Round() == 1; }, 5));
  game.TakeEvents();
  game.WaitForDrawing();
  EXPECT_EQ(game.Heard("Level_06_Task_1-1-"), 1);
  EXPECT_EQ(game.Heard("Level_06_Task_1-2"), 0);
  EXPECT_EQ(game.Heard("Level_06_Task_1-3"), 0);
}

TEST(Level06Figure, EachFigureShrinksAwayBeforeItsConstellationGoes) {
  std::set<int> kinds;
  for (std::uint64_t seed = 1; seed <= 12 && kinds.size() < 6; ++seed) {
    SCOPED_TRACE(seed);
    Sky game({.seed = seed});
    for (int round = 0; round < 3; ++round) {
      // The figure stands still while it is named, and plays once the stars have gone.
      const auto figureSpeed = [] {
        return Level_06_General::Instance() && Sky::Level().currentConstellations
                   ? Sky::Constellation().script_ConstellationsAnim->skeletonAnimation->timeScale
                   : -1;
      };
      for (int turn = 0; turn < 60 && figureSpeed() != 0; ++turn) Player::Solve(game, 2);
      ASSERT_EQ(figureSpeed(), 0) << "round " << round;
      ASSERT_TRUE(game.WaitUntil([&] { return figureSpeed() > 0; }, 15));
      const Ref<Level_06_ConstellationsController> shown = Sky::Level().currentConstellations;
      const Ref<Skeleton> figure =
          Sky::Constellation().script_ConstellationsAnim->skeletonAnimation;
      const int kind = static_cast<int>(Sky::Constellation().selfConstellationType);
      kinds.insert(kind);
      float widest = 0, last = 0;
      ASSERT_TRUE(game.WaitUntil(
          [&] {
            if (!shown) return true;
            last = figure->WorldBounds().width;
            widest = std::max(widest, last);
            return false;
          },
          10));
      EXPECT_GT(widest, 300);
      EXPECT_LT(last, widest / 10) << "figure " << kind << " is whole as it goes";
    }
  }
  EXPECT_EQ(kinds.size(), 6u) << "every figure met";
}

}  // namespace
}  // namespace orlo
