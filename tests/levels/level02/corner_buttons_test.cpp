#include <gmock/gmock.h>

#include "driver/driver.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

// The scenery rides down past the corners before every segment, the helicopters cross the sky:
// looked at every two seconds, so that a ride is seen on its way.
TEST(Level02, NothingToTouchPassesUnderACornerButton) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    for (const int seed : {1, 2, 3}) {
      Driver game("Level_02", {.size = size, .seed = static_cast<std::uint64_t>(seed)});
      const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96.0f * size.y / 768, 600, 2);
      EXPECT_TRUE(played.isWon) << size.x << "x" << size.y << " seed " << seed;
      EXPECT_THAT(played.underCornerButtons, testing::IsEmpty())
          << size.x << "x" << size.y << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace orlo
