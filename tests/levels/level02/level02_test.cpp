/*
 * Checks the second level, where parts are dragged from a strip onto a rocket segment for four
 * rounds, after which a countdown and a flight bring the win. Site opens the level and supplies
 * the moves; Build and PlaysToAWin let the simulated player do whole rounds, while Carry makes one
 * chosen drop. Parts become touchable only once the strip has arrived, so WaitForParts comes
 * before a part is picked. Sounds, round counts and stored settings are reached through static
 * calls, not through the level object.
 */
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "framework/input/object_size_getter.h"
#include "levels/common/games_config.h"
#include "levels/common/puzzle_object_shadow.h"
#include "levels/level02/general.h"
#include "levels/level02/helicopter.h"
#include "levels/level02/level_configurator.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "players/assembly.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

// The two shapes are 4 to 3 and 16 to 9.
constexpr glm::ivec2 kNarrow{1024, 768};
constexpr glm::ivec2 kWide{1920, 1080};
/// Less than any lift ride between two segments.
constexpr float kRideSeconds = 1.5f;

AudioController& Sound() { return AudioController::Instance(); }
// Rounds finished so far: 0 while the first is being built, 4 once the rocket is complete.
int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }
// The middle of the touch area, which need not be the node's position. Presses and drops are aimed
// by it, so the part must carry an objectSizeGetter.
Vec2 MiddleOf(const Node& part) { return part.Get<objectSizeGetter>()->ObjectRect().Center(); }

/// The level, and what the tests do in it.
class Site : public Driver {
 public:
  // The driver starts without a level, so that beforeOpening can store settings which the level
  // then finds when it opens.
  explicit Site(const Options& options = {}, const std::function<void()>& beforeOpening = {})
      : Driver("", options) {
    if (beforeOpening) beforeOpening();
    Open("Level_02");
  }

  Level_02_General& level() { return Get<Level_02_General>("Level"); }
  bool WaitForParts() {
    return WaitUntil([] { return !PartsOnStrip().empty(); }, 30);
  }
  /// Lets the player build until that many rounds are over.
  void Build(int rounds) {
    // The limit of 100 turns ends the loop if the player gets stuck. Nothing is reported here, so
    // the caller's next check has to notice. Build(0) does nothing.
    for (int turn = 0; turn < 100 && Round() < rounds; ++turn) Player::Solve(*this, 2.5f);
  }
  /// A part that is well within the view.
  Node& AnyPart() {
    // Picks the part whose middle is nearest to x = 0. There must be at least one part on the
    // strip, as the minimum of an empty range is undefined.
    return *std::ranges::min(PartsOnStrip(), {},
                             [](Node* part) { return std::abs(MiddleOf(*part).x); });
  }
  /// The place of a part unlike that one, and not near its own.
  Vec2 WrongPlaceFor(const Node& part) {
    Puzzle_Object& segment = *level().objectToCollect;
    const auto& slots = segment.List_ObjectsParts();
    // Parts of the same name can fit each other's slots, so a candidate is refused if it lies
    // within 70 of any slot with this part's name. A slot 50 away from such a one is too near, one
    // 120 away will do. The part's own slot, at distance 0, is refused as well.
    const auto isOwnPlaceNear = [&](Vec2 point) {
      return std::ranges::any_of(slots, [&](const ObjectPartContainer& slot) {
        return slot.SelfObj->name == part.name &&
               glm::distance(segment.SlotPoint(slot), point) < 70;
      });
    };
    for (const ObjectPartContainer& slot : slots) {
      if (!isOwnPlaceNear(segment.SlotPoint(slot))) return segment.SlotPoint(slot);
    }
    // The exception ends the test as failed, rather than letting it drop the part on a place that
    // counts as right.
    throw std::logic_error("every place is right");
  }
  /// Lifts the part clear of the strip, and drops its middle there.
  void Carry(Node& part, Vec2 to) {
    const Vec2 from = MiddleOf(part);
    Down(from);
    // A move sideways on the strip would scroll it. Going up by 60 first passes the height, about
    // 40, at which the part comes loose.
    Move(from + Vec2(0, 60));
    Move(to);
    Up();
  }
};

TEST(Level02, IsWonAtBothShapesWithAndWithoutVoicesAndRemembersItsRocket) {
  std::uint64_t seed = 0;
  for (const glm::ivec2& size : {kNarrow, kWide}) {
    for (const bool hasVoices : {true, false}) {
      // Raised before it is used, so the four combinations run with seeds 1 to 4.
      SCOPED_TRACE(++seed);
      Site game({.size = size, .seed = seed});
      ConfigMain::SetIsPlayVoice(hasVoices);
      ASSERT_TRUE(PlaysToAWin(game, 200));

      EXPECT_EQ(GamesDifficultyAnalysis::GetLevelDifficulty(), GAME_DIFFICULTY::HARD);
      // What was stored segment by segment must match the ship that the level puts together for
      // the launch.
      for (const auto& built : Level_02_LevelConfigurator::GetLoadingShip()) {
        EXPECT_EQ(GamesConfig::GetCollectShipType(static_cast<int>(built.segment)), built.ship);
        EXPECT_EQ(GamesConfig::GetCollectShipColor(), built.color);
      }
    }
  }
}

/// With ORLO_SEEDS=50, fifty seeds for each shape, with and without voices, from either stored
/// difficulty; a wrong drop in every round.
TEST(Level02, IsWonOverManySeedsThoughEveryRoundHasAWrongDrop) {
  // Without the variable there is one seed, which makes 2 shapes x 2 voice settings x 2
  // difficulties = 8 runs; 50 seeds make 400.
  const char* wanted = std::getenv("ORLO_SEEDS");
  const int seeds = wanted ? std::atoi(wanted) : 1;
  int runs = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    for (const glm::ivec2& size : {kNarrow, kWide}) {
      for (const bool hasVoices : {true, false}) {
        for (const bool wasPlayedBefore : {false, true}) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << " " << size.x << " voices "
                                          << hasVoices << " played " << wasPlayedBefore);
          // Both settings have to be stored before the level opens, hence the callback.
          Site game({.size = size, .seed = seed}, [&] {
            ConfigMain::SetIsPlayVoice(hasVoices);
            if (wasPlayedBefore) ConfigMain::SetInt("Level_02_DifficultyBase", 1);
          });
          for (int round = 0; round < 4; ++round) {
            // Finishes the rounds before this one; in round 0 there are none.
            game.Build(round);
            ASSERT_TRUE(game.WaitForParts());
            Node& part = game.AnyPart();
            const Vec3 rest = part.Position();
            game.Carry(part, game.WrongPlaceFor(part));
            // One in every round, so the count must start again with each round; the stored total
            // after the win is 4.
            ASSERT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
            EXPECT_EQ(part.Position(), rest);
            EXPECT_TRUE(Sound().IsSoundPlayNow(SOUND_TYPE::PuzzleLevel_False));
            // The effect sounds either way, the spoken reply only with voices on.
            EXPECT_EQ(Sound().IsVoicePlayNow(VOICE_TYPE::FALSE), hasVoices);
          }
          ASSERT_TRUE(PlaysToAWin(game, 200));
          EXPECT_EQ(ConfigMain::GetInt("Level_02_MistakeTotalCount", -1), 4);
          EXPECT_EQ(GamesDifficultyAnalysis::GetLevelDifficulty(), GAME_DIFFICULTY::HARD);
          ++runs;
        }
      }
    }
  }
  RecordProperty("runs", runs);
}

TEST(Level02, OnlyADropOnAnotherPartsPlaceIsAMistakeAndOnlyARightOneStays) {
  Site game;
  ASSERT_TRUE(game.WaitForParts());
  Node& part = game.AnyPart();
  const Vec3 rest = part.Position();
  const std::size_t count = PartsOnStrip().size();

  // A spot with no slot near it: the part goes back, but no mistake is counted and no voice
  // complains.
  game.Carry(part, {200, 250});
  EXPECT_EQ(part.Position(), rest);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  EXPECT_FALSE(Sound().IsVoicePlayNow(VOICE_TYPE::FALSE));

  game.Carry(part, game.WrongPlaceFor(part));
  EXPECT_EQ(part.Position(), rest);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_TRUE(Sound().IsVoicePlayNow(VOICE_TYPE::FALSE));
  EXPECT_TRUE(Sound().IsSoundPlayNow(SOUND_TYPE::PuzzleLevel_False));

  const Vec2 place = *PlaceOf(part, *game.level().objectToCollect);
  // Moves the middle by as much as the node has to travel, then 40 too high to show that a near
  // drop snaps in. With rest (0, -300), place (-200, 100) and middle (10, -290), the drop is at
  // (-190, 150), and the node still ends exactly at its place.
  game.Carry(part, MiddleOf(part) + place - Vec2(rest) + Vec2(0, 40));
  EXPECT_LT(glm::distance(Vec2(part.Position()), place), 0.01f);
  EXPECT_EQ(PartsOnStrip().size(), count - 1);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_TRUE(Sound().IsVoicePlayNow(VOICE_TYPE::TRUE));

  // The conveyor turns as the gap closes.
  game.Wait(0.3f);
  EXPECT_NE(game["Level/Strip/Conveyor/Belt/Wheel"].LocalAngle(), 0);
  EXPECT_TRUE(game.Faults().empty());
}

TEST(Level02, APartStaysWithTheScrollingStripUntilItIsLiftedClear) {
  Site game({.size = kNarrow});
  const UIScrollController& strip = *game.level().script_ScrollController;
  // Wide gaps make any rocket's strip longer than the view.
  game.level().script_ScrollController->distanceBetweenItems.x = 150;
  ASSERT_TRUE(game.WaitUntil([&] { return strip.node().IsActiveSelf(); }, 30));
  // The strip is active a moment before it has arrived, and until then its parts must not be
  // touchable.
  game.Wait(1);
  EXPECT_TRUE(PartsOnStrip().empty()) << "the strip is still on its way";
  ASSERT_TRUE(game.WaitForParts());
  Node& part = game.AnyPart();
  const Vec2 rest = part.LocalPosition();
  const Vec2 grip = MiddleOf(part);
  // A reference to the live colour, read again after every move below.
  const Color& shadow =
      part.Parent()->GetBelow<Puzzle_ObjectShadow>()->node().Get<Renderer>()->color;

  game.Down(grip);
  // The finger goes 100 to the right in five steps and sinks a little, so the part is not lifted.
  // The strip follows by 80, one step less, and the part keeps its place on it.
  for (int step = 1; step <= 5; ++step) game.Move(grip + Vec2(20 * step, -2 * step));
  EXPECT_LT(glm::distance(Vec2(part.LocalPosition()), rest), 0.01f);
  EXPECT_NEAR(MiddleOf(part).x, grip.x + 80, 1);

  // At 39 above the grip the part still belongs to the strip, and its shadow is about half faded;
  // at 42 it has come loose.
  game.Move(grip + Vec2(100, 39));
  game.Tick();
  EXPECT_TRUE(strip.IsScrollEnable);
  EXPECT_NEAR(shadow.a, 0.51f, 0.02f);
  game.Move(grip + Vec2(100, 42));
  game.Move(grip + Vec2(-100, 580));
  game.Tick();
  // Once loose, the part follows the finger alone: from 100 right of the grip to 100 left of it is
  // 200 less in the strip's own coordinates.
  EXPECT_NEAR(part.LocalPosition().x, rest.x - 200, 1);
  EXPECT_EQ(shadow.a, 0);

  // A cancelled touch is no drop: the part returns to its place and its shadow to full strength.
  game.Cancel();
  game.Tick();
  EXPECT_TRUE(strip.IsScrollEnable);
  EXPECT_LT(glm::distance(Vec2(part.LocalPosition()), rest), 0.01f);
  EXPECT_NEAR(shadow.a, 1, 0.01f);
}

TEST(Level02, TheTutorialOpenedInMidDragSendsThePartBack) {
  Site game;
  ASSERT_TRUE(game.WaitForParts());
  Node& part = game.AnyPart();
  const Vec3 rest = part.Position();
  game.Down(MiddleOf(part));
  game.Move({200, 250});
  // The finger is still down here and is never lifted, so it is the tutorial itself that must end
  // the drag.
  game.level().OnButtonInfoClick();
  game.Wait(8);
  EXPECT_EQ(part.Position(), rest);
  EXPECT_TRUE(PlaysToAWin(game, 200));
}

TEST(Level02, TheHelpWaitsWhileAPartIsHeld) {
  Site game;
  ASSERT_TRUE(game.WaitForParts());
  EXPECT_TRUE(game.level().IsCallPending("OnTaskHelpRepeate"));
  // Holding a part takes the repeated help off the schedule, and letting go puts it back, even
  // though the part was not moved.
  game.Down(MiddleOf(game.AnyPart()));
  EXPECT_FALSE(game.level().IsCallPending("OnTaskHelpRepeate"));
  game.Up();
  EXPECT_TRUE(game.level().IsCallPending("OnTaskHelpRepeate"));
}

TEST(Level02, EachRideBringsTheNextSegmentToTheChildAndOnlyFinishedOnesAreStored) {
  Site game;
  for (int round = 0; round < 3; ++round) {
    game.Build(round);
    ASSERT_TRUE(game.WaitForParts());
    EXPECT_NEAR(game.level().objectToCollect->node().Position().y, -100, 0.01f);
    EXPECT_EQ(game["Level/Rails/Cabin"].Position().y, 0);
    // Steam shows only from the second round on, after a first segment is finished.
    EXPECT_EQ(game["Level/Site/Steam"].IsActiveSelf(), round > 0);
    EXPECT_FALSE(Sound().IsSoundPlayNow(SOUND_TYPE::Level_02_Lift));
  }
  // The sky moves a quarter as far as the site, which makes it look distant: with the site at -400
  // it is at -100.
  EXPECT_NEAR(game["Level/Sky"].Position().y, 0.25f * game["Level/Site"].Position().y, 0.01f);
  // Two rounds are over and the third is in work, so segment 1 is stored and segment 2 is not yet.
  EXPECT_NE(GamesConfig::GetCollectShipType(1), SHIP_TYPE::NONE);
  EXPECT_EQ(GamesConfig::GetCollectShipType(2), SHIP_TYPE::NONE);

  // The emptied strip stays where it is through the ride, until the next one takes its place.
  game.Build(3);
  const Node& strip = game.level().script_ScrollController->node();
  const Vec3 emptied = strip.Position();
  // Shorter than a ride, so the strip is looked at while the ride is still going on.
  game.Wait(kRideSeconds);
  EXPECT_TRUE(PartsOnStrip().empty());
  EXPECT_EQ(strip.Position(), emptied);
}

TEST(Level02, TheHeroBoardsTheWatchCountsDownAndTheFlightWinsOnce) {
  Site game({.size = kWide});
  game.Build(4);
  // A reference, so each wait below reads the text as it changes.
  const std::string& digits = game.Get<Label>("Level/Watch/Digits").text;
  const auto shows = [&](std::string_view text) {
    return game.WaitUntil([&] { return digits.starts_with(text); }, 15);
  };

  ASSERT_TRUE(shows("04:00"));
  EXPECT_EQ(Vec2(game["Level/Site/Launch/Hero"].Position()), Vec2(-99, 146));
  const std::pair<std::string, VOICE_TYPE> seconds[] = {{"03", VOICE_TYPE::LEVEL_02_ROCKET_3},
                                                        {"02", VOICE_TYPE::LEVEL_02_ROCKET_2},
                                                        {"01", VOICE_TYPE::LEVEL_02_ROCKET_1},
                                                        {"00", VOICE_TYPE::LEVEL_02_ROCKET_GO}};
  for (const auto& [second, voice] : seconds) {
    // The sign between seconds and fractions blinks: a blank early in a second, a colon later. For
    // the first entry the watch goes from "03 9" to "03:4", and the voice must be speaking at the
    // start of that second.
    ASSERT_TRUE(shows(second + " 9"));
    EXPECT_TRUE(Sound().IsVoicePlayNow(voice));
    ASSERT_TRUE(shows(second + ":4"));
  }
  EXPECT_FALSE(game["Level/Site/Launch/Ship/Segment_1/Fire"].IsActiveSelf());
  // The fire was still out in the last half second; it burns after zero, and the win waits for the
  // flight.
  game.Wait(2);
  EXPECT_EQ(digits, "00:00");
  EXPECT_TRUE(game["Level/Site/Launch/Ship/Segment_1/Fire"].IsActiveInHierarchy());
  EXPECT_FALSE(game.level().IsWon());

  ASSERT_TRUE(game.WaitUntil([&] { return game.level().IsWon(); }, 5));
  game.Wait(3);
  // Exactly one star, though three seconds have passed since the win.
  EXPECT_EQ(GamesConfig::GetGameStar(GAME_LIST::Level_02), 1);
  EXPECT_FALSE(Sound().IsSoundPlayNow(SOUND_TYPE::Level_02_TimerLoop));
  EXPECT_FALSE(Sound().IsSoundPlayNow(SOUND_TYPE::Level_02_RocketFly));
  EXPECT_TRUE(game.Faults().empty());
}

TEST(Level02, ATappedHelicopterClimbsAwayAndAnotherFollows) {
  Site game;
  Ref<Level_02_Helicopter> helicopter;
  // Also stores the helicopter it finds, so the Ref is set when the wait succeeds. It turns empty
  // again once that helicopter is destroyed.
  const auto isOverTheRocket = [&] {
    helicopter = World::Find<Level_02_Helicopter>();
    return helicopter && std::abs(helicopter->node().Position().x + 200) < 5;
  };
  ASSERT_TRUE(game.WaitUntil(isOverTheRocket, 40));
  const float before = helicopter->node().Position().x;
  game.Tick();
  const Vec3 at = helicopter->node().Position();
  // Step and scale must have the same sign: flying left by 2 with a scale of -1 gives 2, which is
  // above 0.
  EXPECT_GT((at.x - before) * helicopter->node().Scale().x, 0) << "it faces where it flies";

  game.Tap(at);
  // The second tap must be ignored, so only one sound is heard.
  game.Tap(at);
  game.Wait(0.5f);
  EXPECT_EQ(game.Heard("HelicopterTap"), 1);
  ASSERT_TRUE(game.WaitUntil([&] { return helicopter->node().Position().y > 700; }, 15));
  // It climbs straight up from where it was tapped.
  EXPECT_NEAR(helicopter->node().Position().x, at.x, 5);
  ASSERT_TRUE(game.WaitUntil([&] { return !helicopter; }, 2));
  // The flying sound may take a moment to end after the helicopter is gone, but must stop before
  // the next one comes.
  game.Wait(2.5f);
  EXPECT_FALSE(Sound().IsSoundPlayNow(SOUND_TYPE::Level_02_HelicopterFly));
  EXPECT_TRUE(game.WaitUntil([] { return World::Find<Level_02_Helicopter>(); }, 5));
}

TEST(Level02, TheWorkersMakeTheirNoisesOnlyWhenTapped) {
  Site game;
  game.Build(1);
  ASSERT_TRUE(game.WaitForParts());
  // The crane is listed twice because it makes two noises.
  const std::pair<const char*, const char*> noises[] = {{"Site/Welder", "WeldingMachine"},
                                                        {"Site/Builder", "HammerKnock"},
                                                        {"Spaceport/Crane", "CraneMove"},
                                                        {"Spaceport/Crane", "CraneCreak"}};
  // All are checked before the first tap, so that no tap can account for an early noise.
  for (const auto& [worker, noise] : noises) EXPECT_EQ(game.Heard(noise), 0);
  for (const auto& [worker, noise] : noises) {
    // value() throws if the worker has no point that can be touched, which fails the test.
    game.Tap(Player::PointOn(*game["Level"].Find(worker)).value());
    game.Wait(2);
    EXPECT_GT(game.Heard(noise), 0) << noise;
  }
}

TEST(Level02, IsStillWonAfterMashing) {
  for (const std::uint64_t seed : {1, 2}) {
    Site game({.size = kNarrow, .seed = seed});
    Generator toddler(seed);
    // Each burst of 150 random touches is followed by some proper play, so that later rounds are
    // mashed too. The bursts stop once all four rounds are over.
    for (int burst = 0; burst < 12 && Round() < 4; ++burst) {
      for (int touch = 0; touch < 150; ++touch) {
        // Below the corner buttons, or it would just leave.
        const Vec2 at{toddler.Range(-512, 512), toddler.Range(-384, 200)};
        const int finger = toddler.Int(0, 1);
        // Of nine outcomes, two press, one lifts, one cancels, one drops and regains the focus,
        // and four move.
        switch (toddler.Int(0, 8)) {
          case 0:
          case 1:
            game.Down(at, finger);
            break;
          case 2:
            game.Up(finger);
            break;
          case 3:
            game.Cancel(finger);
            break;
          case 4:
            game.SetFocus(false), game.SetFocus(true);
            break;
          default:
            game.Move(at, finger);
        }
      }
      Player::Solve(game, 5);
    }
    EXPECT_TRUE(PlaysToAWin(game, 200)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace orlo
