#include <cstdint>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

class CornerButtons : public testing::TestWithParam<std::string> {};

// The corner buttons stand in front of the scene: a thing to touch that rests, rides or flies in
// under one is a touch meant for it that leaves the level or opens the help, or the reverse. Each
// level of the build, played to a win on a 4:3 and a 16:9 screen for a few seeds, and looked at
// every two seconds, so that a ride or a flight is seen on its way.
TEST_P(CornerButtons, NothingToTouchPassesUnderOne) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " seed " << seed);
      Driver game(GetParam(), {.size = size, .seed = seed});
      const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96.0f * size.y / 768, 600, 2);
      EXPECT_TRUE(played.isWon);
      EXPECT_THAT(played.underCornerButtons, testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Built, CornerButtons, testing::ValuesIn(Driver::Levels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace orlo
