/*
 * Plays level 6 to a win in many settings and over three plays in a row, then checks the choice of
 * constellations and the layout of their templates on their own. The config links these parts: a
 * play leaves its three constellation numbers there, and the next choice is measured against them.
 * The tests read and write the config only while a game object is alive. The layout tests put
 * copies of the six templates into a running level, measure the stars and destroy each copy before
 * the next one.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/render/renderer.h"
#include "levels/common/games_config.h"
#include "levels/level06/decoration.h"
#include "levels/level06/level_configurator.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "sky.h"

namespace orlo {
namespace {

using enum CONSTELLATION_TYPE;

// The constellations a play may pick, as the numbers the config stores. Judging by the cases
// below, 2, 8 and 11 are Aries, Lion and Taurus, and 3, 5 and 6 are Bear, Capricorn and Fish.
const std::set<int> kPool = {2, 3, 5, 6, 8, 11};

// Reads the keys that end in Round0, Round1 and Round2, in that order. Repeats are kept so that
// the caller can notice them. The fallback 0 is not in kPool, so a round that stored nothing fails
// the check against the pool.
std::vector<int> StoredConstellations() {
  std::vector<int> stored;
  for (int round = 0; round < 3; ++round) {
    stored.push_back(
        ConfigMain::GetInt("Level_06_Collect_Constellations_Round" + std::to_string(round), 0));
  }
  return stored;
}

TEST(Level06, IsWonInEveryShapeAndLanguageAndStoresTheThreeItPlayed) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        Sky game({.size = way.size, .seed = seed, .dataFolder = data});
        // A failed ASSERT returns from this lambda alone, so it skips the checks below for this
        // one way to play.
        ASSERT_TRUE(PlaysToAWin(game));
        EXPECT_EQ(Sky::Round(), 3);
        EXPECT_EQ(ConfigMain::GetInt("Level_06", 0), 1);

        const std::vector<int> played = StoredConstellations();
        // The set drops repeats, so a size of 3 means that no constellation was played twice.
        EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 3u);
        for (const int type : played) EXPECT_EQ(kPool.count(type), 1u) << type;
        // Each figure is shown and named.
        EXPECT_EQ(game.Heard("Level_06_ConstelationShow"), 3);
        // Holds in both directions: with the voice off, or in Japanese, a single voice recording
        // is a failure.
        EXPECT_EQ(game.Heard("Voice/") > 0, way.isVoiceOn && way.language != "ja");
        if (way.isVoiceOn && way.language == "en") {
          // Neither of these two names contains the other, so the counts do not overlap: three
          // rounds give three of each.
          EXPECT_EQ(game.Heard("Level_06_Constellation-en"), 3);
          EXPECT_EQ(game.Heard("Level_06_Constellations_"), 3);
        }
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      });
}

// The three plays share one data folder, and each Sky is gone before the next one starts. If the
// first play takes 2, 3 and 5, the second must take 6, 8 and 11, and the third is back at 2, 3 and
// 5.
TEST(Level06, ANextPlayOffersTheThreeOthersAndAThirdTheFirstThreeAgain) {
  TemporaryFolder data;
  std::vector<std::set<int>> plays;
  // The seed differs from play to play, so the third play matches the first because of what was
  // stored and not because of equal random numbers.
  for (std::uint64_t play = 1; play <= 3; ++play) {
    Sky game({.seed = play, .dataFolder = data.path()});
    ASSERT_TRUE(PlaysToAWin(game));
    const std::vector<int> stored = StoredConstellations();
    plays.emplace_back(stored.begin(), stored.end());
  }
  std::set<int> both = plays[0];
  both.insert(plays[1].begin(), plays[1].end());
  // Each play gives three numbers, so the two together reach all six only if they share none.
  EXPECT_EQ(both, kPool);
  EXPECT_EQ(plays[2], plays[0]);
}

TEST(Level06, TheConfiguratorLeavesOutTheLastPlaysConstellations) {
  // Pairs what the last play stored with the constellations that must then not come up. With 3, 3
  // and -4 only Bear goes, five remain, and three of those are drawn at random.
  const struct {
    std::vector<int> stored;
    std::set<CONSTELLATION_TYPE> never;
  } cases[] = {
      // Three of the pool: exactly the other three are left.
      {{2, 8, 11}, {Aries, Lion, Taurus}},
      {{6, 3, 5}, {Bear, Capricorn, Fish}},
      // Values that are not in the pool remove nothing, and a repeat removes once; the random cut
      // still leaves three.
      {{0, 0, 0}, {}},
      {{1, 13, 99}, {}},
      {{3, 3, -4}, {Bear}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.stored));
    Driver game("");
    for (int round = 0; round < 3; ++round) {
      ConfigMain::SetInt("Level_06_Collect_Constellations_Round" + std::to_string(round),
                         each.stored[round]);
    }
    std::set<CONSTELLATION_TYPE> seen;
    // One draw shows only three figures. Where all six are open, an even cut misses a given one
    // half the time, so 60 draws make it practically certain that each turns up.
    for (int draw = 0; draw < 60; ++draw) {
      const std::vector<CONSTELLATION_TYPE> chosen =
          Level_06_LevelConfigurator::GetCollectConstellation();
      ASSERT_EQ(chosen.size(), 3u);
      EXPECT_TRUE(std::ranges::is_sorted(chosen)) << "kept in pool order";
      seen.insert(chosen.begin(), chosen.end());
    }
    // Checks the other side of the rule: whatever is not excluded must have come up. With Bear
    // alone left out, that is 6 - 1 = 5 different figures.
    EXPECT_EQ(seen.size(), 6 - each.never.size());
    for (const CONSTELLATION_TYPE type : each.never) EXPECT_EQ(seen.count(type), 0u);
  }
  EXPECT_EQ(Level_06_LevelConfigurator::GetConstellationName(Capricorn), "Capricorn");
  // Virgo has a name although it is not among the six that can be drawn.
  EXPECT_EQ(Level_06_LevelConfigurator::GetConstellationName(Virgo), "Virgo");
  EXPECT_EQ(Level_06_LevelConfigurator::GetConstellationName(none), "");
  EXPECT_EQ(Level_06_LevelConfigurator::GetConstellationName(COUNT), "");
}

TEST(Level06, EveryConstellationCanBeDrawnAndEachOfItsStarsHit) {
  Sky game;
  std::set<CONSTELLATION_TYPE> types;
  for (const char* name : {"Level_06_Aries", "Level_06_Bear", "Level_06_Capricorn", "Level_06_Fish",
                           "Level_06_Lion", "Level_06_Taurus"}) {
    SCOPED_TRACE(name);
    Node& copy = Instantiate(LoadTemplate(name));
    auto& constellation = *copy.Get<Level_06_ConstellationsController>();
    // Gathered for the check after the loop: two templates with the same type would leave fewer
    // than six in the set.
    types.insert(constellation.selfConstellationType);
    const auto& stars = constellation.List_Stars();
    ASSERT_GE(stars.size(), 2u);
    for (const Ref<Level_06_Star>& a : stars) {
      const Vec2 at(a->node().Position());
      // Clear of the corner buttons and the hero, on the narrowest view.
      EXPECT_LT(std::abs(at.x), 430) << a->node().Path();
      EXPECT_LT(std::abs(at.y), 300) << a->node().Path();
      // Star a must be an end of some line. CheckStars wants both ends, and a may be either, so it
      // is tried with one and then the other: on a line from S to T, star S matches when paired
      // with T.
      EXPECT_TRUE(std::ranges::any_of(constellation.List_Line(),
                                      [&](const auto& line) {
                                        return line->CheckStars(*a,
                                                                *line->List_ConnectStars()[0]) ||
                                               line->CheckStars(*a, *line->List_ConnectStars()[1]);
                                      }))
          << a->node().Path() << " is on no line";
      for (const Ref<Level_06_Star>& b : stars) {
        // A star is at distance 0 from itself and would fail the check.
        if (a != b) {
          EXPECT_GT(glm::distance(at, Vec2(b->node().Position())), 100);
        }
      }
    }
    Destroy(copy);
  }
  EXPECT_EQ(types, (std::set<CONSTELLATION_TYPE>{Aries, Bear, Capricorn, Fish, Lion, Taurus}));
}

TEST(Level06, EveryConstellationsStarsLieClearOfTheDriftingScenery) {
  // A star to touch over a rock or the satellite reads as part of it, and clutters the figure.
  Sky game;
  std::vector<Node*> scenery;
  for (Level_06_Asteroid* rock : Sky::Level().node().GetAllBelow<Level_06_Asteroid>()) {
    scenery.push_back(&rock->node());
  }
  for (Level_06_Decoration* each : Sky::Level().node().GetAllBelow<Level_06_Decoration>()) {
    scenery.push_back(&each->node());
  }
  // Fixes the number of pieces, so the loops below cannot pass merely because no scenery was
  // found.
  ASSERT_EQ(scenery.size(), 5u);
  for (const char* name : {"Level_06_Aries", "Level_06_Bear", "Level_06_Capricorn", "Level_06_Fish",
                           "Level_06_Lion", "Level_06_Taurus"}) {
    Node& copy = Instantiate(LoadTemplate(name));
    for (const Ref<Level_06_Star>& star :
         copy.Get<Level_06_ConstellationsController>()->List_Stars()) {
      const Vec2 at(star->node().Position());
      for (Node* thing : scenery) {
        const Rect picture = thing->Get<Renderer>()->WorldBounds();
        // The overlap of the picture with a box of 96 by 96 around the star: the greater of the
        // lower edges and the smaller of the upper ones. They overlap only if low is below high on
        // both axes. A star at x 0 reaches from -48 to 48, so a picture from 50 to 90 gives low 50
        // and high 48, which is clear.
        const Vec2 low = glm::max(picture.Min(), at - 48.0f);
        const Vec2 high = glm::min(picture.Max(), at + 48.0f);
        EXPECT_FALSE(low.x < high.x && low.y < high.y)
            << star->node().Path() << " over " << thing->Path();
      }
    }
    Destroy(copy);
  }
}

}  // namespace
}  // namespace orlo
