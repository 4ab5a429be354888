/*
 * Plays the first level to its win at 1024 by 768, checking that nothing touchable is under 96
 * pixels across.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

TEST(Level01, EverythingToTouchIsAtLeast96PixelsAcrossOnTheSmallestScreen) {
  Driver game("Level_01", {.size = {1024, 768}});
  const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96);
  EXPECT_TRUE(played.isWon);
  // Without enough looks, an empty list would prove nothing.
  EXPECT_GT(played.looks, 5);
  EXPECT_THAT(played.small, testing::IsEmpty());
  EXPECT_THAT(game.UnexpectedFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace orlo
