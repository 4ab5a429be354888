#include "players/monkey.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "players/plays_to_a_win.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

/// A few seeds for each scene in CI; a long run asks for more (see `Monkey::Seeds`).
std::vector<std::uint64_t> Seeds() { return Monkey::Seeds(3); }

long EventsPerSeed() { return Monkey::EventsPerSeed(600); }

/// The game, watched for a finger beyond the screen's edge, where no child can touch.
class OnlyTheScreen : public Driver {
 public:
  using Driver::Driver;
  int touchesBeyond = 0;

 private:
  void AfterTick() override {
    Driver::AfterTick();
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    for (const Touch& touch : Input::Touches()) touchesBeyond += !screen.Contains(touch.position);
  }
};

TEST(Monkey, TouchesTheScreenOnlyThoughThingsWaitBeyondIt) {
  // At 4:3 the drones of level 7 wait below the screen's edge, watched, until they fly in.
  OnlyTheScreen game("Level_07", {.size = {1024, 768}, .seed = 105});
  Monkey child(game, {.seed = 105});
  child.Mash(1'300);
  EXPECT_EQ(game.touchesBeyond, 0);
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
    // A level that the monkey reached is left as a child leaves it, by the back key; nothing of
    // it may sound on. A level still fading in ignores the key, and a child presses it again.
    for (int press = 0; press < 10 && Scenes::ActiveName().starts_with("Level_"); ++press) {
      game.Press(Key::Escape);
      game.WaitUntil([] { return !Scenes::ActiveName().starts_with("Level_"); }, 1);
    }
    EXPECT_FALSE(Scenes::ActiveName().starts_with("Level_")) << "the back key never led out";
    game.Wait(1);
    EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>()) << "left looping";
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellMashed,
                         testing::Values("Loading", "MainMenu", "LevelSelect", "Level_01"));

}  // namespace
}  // namespace orlo
