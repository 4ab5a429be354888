/*
 * Plays the level through and checks what a whole visit leaves behind: rounds, sounds, stored
 * progress and the choice of planets. Most tests drive a `Cabin` to a given moment, solve the
 * round and then read the journal of events or count ticks. The order matters there: events are
 * taken just before a stretch is measured, so that what was heard earlier does not count. The
 * choice of planets is tested on a bare `Stage`, without playing.
 */
#include <cstdlib>
#include <set>

#include "cabin.h"
#include "engine/base/clock.h"
#include "levels/common/games_config.h"
#include "levels/level04/configurator.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

/// Seeds for each case of the long runs; set `LEVEL04_SEEDS` to play more of them.
int SeedsPerCase() {
  const char* asked = std::getenv("LEVEL04_SEEDS");
  // `atoi` gives 0 for text that is no number, so such a value, like a zero or a negative one,
  // still plays one seed.
  return asked ? std::max(1, std::atoi(asked)) : 1;
}

TEST(Level04, IsWonInBothMixesOnEitherScreenWithAndWithoutVoices) {
  std::uint64_t seed = 0;
  for (int run = 0; run < SeedsPerCase(); ++run) {
    for (const PUZZLE_TYPE kind : {PUZZLE_TYPE::picture_mix, PUZZLE_TYPE::position_mix}) {
      for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
        for (const bool hasVoices : {true, false}) {
          // The seed advances inside the trace message, so the trace cannot be dropped without
          // freezing the seed. One run covers 2 mixes, 2 screens and 2 voice settings, which uses
          // seeds 1 to 8.
          SCOPED_TRACE(testing::Message() << "seed " << ++seed);
          Cabin game({.size = size, .seed = seed}, kind);
          ConfigMain::SetIsPlayVoice(hasVoices);
          ASSERT_TRUE(PlaysToAWin(game));
          EXPECT_EQ(GamesDifficultyAnalysis::GetRoundPlayCount(), 3);
          EXPECT_EQ(Cabin::Puzzle().PuzzleType(), kind);
          EXPECT_EQ(game.Heard("SegmentChange") > 0, kind == PUZZLE_TYPE::picture_mix);
          EXPECT_EQ(game.Heard("Level_04_Planet_") == 3, hasVoices);
          EXPECT_EQ(game.Heard("Common_Hide"), 3) << "the trailer closes once a round";
          EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
        }
      }
    }
  }
}

TEST(Level04, ThreeVisitsInARowMeetAllNinePlanetsInTurn) {
  TemporaryFolder data;
  std::vector<int> restored;
  for (std::uint64_t visit = 1; visit <= 3; ++visit) {
    // The game is new on each visit but the data folder is shared, so progress passes from one
    // visit to the next through what was stored. Three rounds a visit make the nine values.
    Cabin game({.seed = visit, .dataFolder = data.path()});
    ASSERT_TRUE(PlaysToAWin(game));
    for (const Journal::Entry& store : game.Events("store")) {
      if (store["key"].As<std::string>() == "Level_04_Collect_Planet") {
        restored.push_back(store["value"].As<int>().value_or(0));
      }
    }
  }
  EXPECT_EQ(restored, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Level04, EachVisitTakesUpAfterTheLastPlanetRestored) {
  using enum PLANET_TYPE;
  // The order wraps round: after Neptune comes Pluto, then Mercury again. A stored `none` and a
  // stored Pluto therefore give the same three rounds.
  const struct {
    PLANET_TYPE stored;
    std::vector<PLANET_TYPE> rounds;
  } cases[] = {{none, {Mercury, Venus, Earth}},
               {Neptune, {Pluto, Mercury, Venus}},
               {Pluto, {Mercury, Venus, Earth}},
               {Mars, {Jupiter, Saturn, Uranus}}};
  Stage stage;
  for (const auto& each : cases) {
    // The draw is repeated because only the first three of the six planets are fixed by the stored
    // one; the others just have to be distinct and not `none`.
    for (int draw = 0; draw < 20; ++draw) {
      GamesConfig::SetCollectPlanet(each.stored);
      EXPECT_EQ(Level_04_LevelConfigurator::GetCollectPlanets(), each.rounds);
      const auto& all = Level_04_LevelConfigurator::GetAllPlanets();
      ASSERT_EQ(all.size(), 6u);
      EXPECT_TRUE(std::equal(each.rounds.begin(), each.rounds.end(), all.begin()));
      std::set<PLANET_TYPE> distinct(all.begin(), all.end());
      EXPECT_EQ(distinct.size(), 6u);
      EXPECT_FALSE(distinct.contains(none));
    }
  }
}

TEST(Level04, OnlyThePlanetsInPlayAreWokenAndCaptured) {
  Cabin game;
  game.WaitForPlay();
  int awake = 0;
  for (const ClasicPuzzle_ImageStruct& picture : Cabin::Puzzle().list_PuzzleImageStruct) {
    const ClasicPuzzle_ImageCapture& capture = *picture.script_PuzzleImageCapture;
    const bool isInPlay = capture.node().IsActiveSelf();
    awake += isInPlay;
    // A planet left asleep must have no picture, so this one comparison checks both sides: the
    // awake are captured, the others are not.
    EXPECT_EQ(capture.TextureTransparentBackground() != nullptr, isInPlay) << picture.name;
    EXPECT_FALSE(Player::PointOn(capture.node())) << "off screen";
  }
  EXPECT_EQ(awake, 6);
  EXPECT_EQ(Cabin::RoundPlanet().Story(), VOICE_TYPE::LEVEL_04_PLANET_MERCURY);
}

TEST(Level04, WithVoicesOffTheDisplayStopsAndThePlanetStaysFourSeconds) {
  Cabin game;
  ConfigMain::SetIsPlayVoice(false);
  game.WaitForPlay();
  game.Solve();
  ASSERT_TRUE(game.WaitUntil([] { return Cabin::Puzzle().Blocks().empty(); }, 10));
  const Playback* shown = Cabin::Display().Current(0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Name(), "Dinamic_Stop") << "the display was started after its stop";
  EXPECT_FALSE(shown->loop);

  game.TakeEvents();
  int ticks = 0;
  // At 60 ticks a second, 600 ticks give up after 10 s. The expected 4 + 0.15 s is about 249
  // ticks, and the tolerance of 0.05 s allows three either way.
  for (; ticks < 600 && game.Heard("Common_Hide") == 0; ++ticks) game.Tick();
  // The curtains' sound comes 0.15 s into their closing.
  EXPECT_NEAR(ticks / 60.0f, Cabin::Level().MIN_ANIMATION_TIME + 0.15f, 0.05f);
}

TEST(Level04, APlanetWithoutAStoryClosesTheTrailerAfterItsFourSeconds) {
  Cabin game;
  game.WaitForPlay();
  // Changed once the round is built but before it is solved, so that the trailer opens for a
  // planet that has no story to tell.
  Cabin::RoundPlanet().selfPlanet = PLANET_TYPE::none;
  game.Solve();
  ASSERT_TRUE(game.WaitUntil([] { return Cabin::Puzzle().Blocks().empty(); }, 10));
  game.TakeEvents();
  int ticks = 0;
  for (; ticks < 600 && game.Heard("Common_Hide") == 0; ++ticks) game.Tick();
  EXPECT_NEAR(ticks / 60.0f, Cabin::Level().MIN_ANIMATION_TIME + 0.15f, 0.05f);
  EXPECT_EQ(game.Heard("Planet"), 0);
}

TEST(Level04, TheTaskIsRepeatedOnlyWhileThePuzzleWaitsForTheChild) {
  Cabin game;
  const auto isHelpPending = [] { return Cabin::Level().IsCallPending("OnTaskHelpRepeate"); };
  // Blocks exist before they can be touched. The loop below walks through that gap tick by tick,
  // because a reminder pending for a moment would be missed by a single check at its end.
  ASSERT_TRUE(game.WaitUntil([] { return !Cabin::Puzzle().Blocks().empty(); }, 20));
  for (int tick = 0; tick < 1200 && Cabin::Blocks().empty(); ++tick) {
    ASSERT_FALSE(isHelpPending()) << "while it is being built and mixed";
    game.Tick();
  }
  ASSERT_FALSE(Cabin::Blocks().empty());
  EXPECT_TRUE(isHelpPending());
  game.Solve();
  ASSERT_TRUE(game.WaitUntil([] { return Cabin::Puzzle().Blocks().empty(); }, 10));
  EXPECT_FALSE(isHelpPending());
  game.TakeEvents();
  game.WaitForPlay();
  // The short task is given a second to be heard once the next round can be played.
  game.Wait(1);
  EXPECT_EQ(game.Heard("Task_1-1"), 0) << "the task is not told again between rounds";
  EXPECT_EQ(game.Heard("Task_1-2"), 1);
}

}  // namespace
}  // namespace orlo
