#include "players/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "players/plays_to_a_win.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

/// A few seeds for each scene, and as many as `ORLO_MONKEY_SEEDS` asks for in a long run:
///
///     ORLO_MONKEY_SEEDS=200 ORLO_MONKEY_EVENTS=1300 build/test-monkey
///
/// and from another first seed with `ORLO_MONKEY_FIRST_SEED`.
std::vector<std::uint64_t> Seeds() {
  const char* asked = std::getenv("ORLO_MONKEY_SEEDS");
  std::vector<std::uint64_t> seeds(asked ? std::max(1, std::atoi(asked)) : 3);
  const char* first = std::getenv("ORLO_MONKEY_FIRST_SEED");
  std::iota(seeds.begin(), seeds.end(), first ? std::atoi(first) : 1);
  return seeds;
}

long EventsPerSeed() {
  const char* asked = std::getenv("ORLO_MONKEY_EVENTS");
  return asked ? std::max(1, std::atoi(asked)) : 600;
}

class LevelMashed : public testing::TestWithParam<std::string> {};

TEST_P(LevelMashed, IsStillWonFromWhereverTheChildLeftIt) {
  for (const std::uint64_t seed : Seeds()) {
    SCOPED_TRACE(seed);
    Driver game(GetParam(),
                {.size = seed % 2 ? glm::ivec2(1024, 768) : glm::ivec2(1920, 1080), .seed = seed});
    Monkey child(game, {.seed = seed});
    child.Mash(EventsPerSeed());
    child.LiftAll();
    EXPECT_EQ(Scenes::ActiveName(), GetParam());
    EXPECT_TRUE(PlaysToAWin(game));
    EXPECT_TRUE(game.WaitUntil([this] { return Scenes::ActiveName() != GetParam(); }, 30));
    game.Wait(1);
    EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>()) << "left looping";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMashed, testing::ValuesIn(Driver::Levels()));

/// Wherever the shell is left, something answers a touch, or the game moves on by itself. An open
/// pop-up must shut at a touch beside it, once it has finished opening.
bool HasAWayOn(Driver& game) {
  for (int tap = 0; *PopUp_Controller::isPopUpOpen; ++tap) {
    if (tap == 5) return false;
    game.Tap(Stage::ToView({Camera::Main()->View().Min() + Vec2(4, 4), 0}));
    game.WaitUntil([] { return !*PopUp_Controller::isPopUpOpen; }, 1);
  }
  return game.WaitUntil(
      [] { return !Player::Touchables().empty() || Scenes::ActiveName() == "Loading"; }, 10);
}

class ShellMashed : public testing::TestWithParam<const char*> {};

TEST_P(ShellMashed, AlwaysLeavesAWayOnWithTheBackKeyToo) {
  for (const std::uint64_t seed : Seeds()) {
    SCOPED_TRACE(seed);
    Driver game(GetParam(), {.seed = seed});
    Monkey child(game, {.seed = seed, .sparesTheWayOut = false});
    for (int spell = 0; spell < 4; ++spell) {
      child.Mash(EventsPerSeed() / 4);
      child.LiftAll();
      ASSERT_TRUE(HasAWayOn(game)) << "in " << Scenes::ActiveName() << " after spell " << spell;
    }
    EXPECT_EQ(game.UnexpectedFaults(), std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellMashed,
                         testing::Values("Loading", "MainMenu", "LevelSelect", "Level_01"));

}  // namespace
}  // namespace orlo
