#include "small_garden.h"

namespace orlo {
namespace {

TEST_F(Garden, IsPlayedThroughItsFiveTasksByTouches) {
  Open();
  ASSERT_TRUE(PlaysToAWin(game));
  EXPECT_EQ(game.Heard("Level_10_GoodHurvest"), 1);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
