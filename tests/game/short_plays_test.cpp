#include <algorithm>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/input/input.h"
#include "players/player.h"

namespace orlo {
namespace {

constexpr float kMostSeconds = 600;

class ShortPlays : public testing::TestWithParam<std::string> {};

// A play whose time ran out in the middle of a drag left the finger down, and the next play lifted
// it where it stood: on the wide screen level 2's top segment lies further from its strip than one
// second's drag, so its part fell back every time. Looked at after every play, on both screens.
TEST_P(ShortPlays, EachLevelIsWonInPlaysOfASecondOrLessAndNoneLeavesAFingerDown) {
  for (const float stretch : {0.25f, 1.0f}) {
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", plays of " << stretch);
      Driver game(GetParam(), {.size = size, .seed = 2});
      bool isWon = false;
      for (float played = 0; !isWon && played < kMostSeconds; played += stretch) {
        isWon = Player::Solve(game, stretch);
        ASSERT_TRUE(std::ranges::all_of(Input::Touches(), &Touch::IsOver)) << "after " << played;
      }
      EXPECT_TRUE(isWon);
      EXPECT_THAT(game.UnexpectedFaults(), testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Built, ShortPlays, testing::ValuesIn(Driver::Levels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace orlo
