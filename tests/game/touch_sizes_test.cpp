#include <algorithm>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

using testing::IsEmpty;

/// Where something a child may touch grows into its full size as it appears, and is small for a
/// moment on its way: those levels are held to what is still small a second later.
constexpr const char* kGrowingIn[] = {"Level_01"};

class TouchSizes : public testing::TestWithParam<std::string> {};

// Each level of the build, played to a win on the smallest screen and looked at every two seconds:
// nothing to touch is too small (what passes under a corner button is looked at in
// corner_buttons_test.cpp).
TEST_P(TouchSizes, EverythingToTouchIsAtLeast96PixelsAcrossOnTheSmallestScreen) {
  Driver game(GetParam(), {.size = {1024, 768}});
  const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96, 600, 2);
  EXPECT_TRUE(played.isWon);
  EXPECT_GT(played.looks, 10);
  EXPECT_THAT(played.small, IsEmpty());
  if (std::ranges::count(kGrowingIn, GetParam()) == 0) {
    EXPECT_THAT(played.smallAtOnce, IsEmpty());
  }
  EXPECT_THAT(game.UnexpectedFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Built, TouchSizes, testing::ValuesIn(Driver::Levels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace orlo
