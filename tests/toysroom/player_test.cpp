#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "players/hit_areas.h"
#include "players/plays_to_a_win.h"
#include "players/toysroom_player.h"
#include "room.h"

namespace orlo::toysroom_test {
namespace {

ToysRoom_Toy* AToy() {
  const std::vector<ToysRoom_Toy*> toys = World::FindAll<ToysRoom_Toy>();
  return toys.empty() ? nullptr : toys.back();
}

class ToysRoomPlays : public testing::TestWithParam<glm::ivec2> {};

TEST_P(ToysRoomPlays, AChildFillsThreeBoxesAndPlaysWithWhatItWonByTouchesAlone) {
  Driver room("", {.size = GetParam(), .seed = 7});
  // Stars won in levels, which fly in to the button when the room opens.
  *GamesConfig::ToysRoomStarsCollectCount = 20;
  room.Open("ToysRoom");
  ASSERT_TRUE(ToysRoomPlayer::OpenABox(room));
  EXPECT_EQ(Slots().List_BoxStar().size(), 2u);
  room.Wait(1);
  ToysRoom_Toy* first = AToy();
  ASSERT_NE(first, nullptr);
  // The train came for it; the child takes it onto the train instead of the shelf.
  EXPECT_TRUE(ToysRoomPlayer::BoardTheTrain(room, *first));
  EXPECT_TRUE(room.WaitUntil([] { return !ToysRoom_Transport_Main::instance; }, 20));
  EXPECT_NE(ShelfOf(*first)->script_CabinetScrollItemToyController->CollectToy(), nullptr);

  ASSERT_TRUE(ToysRoomPlayer::OpenABox(room));
  EXPECT_EQ(Slots().List_BoxStar().size(), 3u);
  room.Wait(1);
  ToysRoom_Toy* second = AToy();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(ToysRoomPlayer::PutOnTheFloor(room, *second));
  EXPECT_TRUE(ToysRoomPlayer::PutOnItsShelf(room, *second));
  ToysRoomPlayer::ScrollAndFling(room);

  // Once every toy is won, the prizes are candies.
  while (World::FindAll<ToysRoom_Candy>().empty()) {
    ASSERT_LT(World::FindAll<ToysRoom_Toy>().size(), 8u);
    ASSERT_TRUE(ToysRoomPlayer::OpenABox(room));
    room.Wait(1);
  }
  EXPECT_EQ(World::FindAll<ToysRoom_Toy>().size(), 7u);
  EXPECT_TRUE(ToysRoomPlayer::EatTheCandies(room));
  EXPECT_TRUE(World::FindAll<ToysRoom_Candy>().empty());
  EXPECT_FALSE(World::FindAll<ToysRoom_Candy>(Inactive::Include).empty());
  EXPECT_TRUE(ToysRoomPlayer::Leave(room, true));
  EXPECT_TRUE(room.WaitUntil([] { return Scenes::ActiveName() == "Loading"; }, 5));
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_P(ToysRoomPlays, TheDriversPlayerWinsEveryToyAndLooksAtNothingToTouchUnder96PixelsAcross) {
  const glm::ivec2 size = GetParam();
  Driver room("", {.size = size, .seed = 3});
  *GamesConfig::ToysRoomStarsCollectCount = 20;
  room.Open("ToysRoom");
  // Measured on a 1024 x 768 screen, 96 pixels; on a larger one, as many units.
  const PlayedHitAreas played = PlayLookingAtHitAreas(room, 96.0f * size.y / 768, 900, 2);
  EXPECT_TRUE(played.isWon);
  EXPECT_THAT(played.small, testing::IsEmpty());
  EXPECT_GT(played.looks, 20);
  // Every toy is home, and the stars left cannot fill the box.
  EXPECT_EQ(World::FindAll<ToysRoom_Toy>().size(), 7u);
  for (ToysRoom_Toy* toy : World::FindAll<ToysRoom_Toy>()) {
    EXPECT_EQ(ShelfOf(*toy)->script_CabinetScrollItemToyController->CollectToy(), toy);
  }
  EXPECT_LT(*GamesConfig::ToysRoomStarsCount, Slots().GetEmptyStars());
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ToysRoomPlays,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1920, 1080)));

}  // namespace
}  // namespace orlo::toysroom_test
