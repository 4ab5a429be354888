/*
 * Mashes the toys room with seeded random input, then checks that it still works. After each seed
 * the test lets the room settle, clears away an open gift, opens a box if there are stars enough,
 * and leaves. Only then does it look for sounds left looping and for faults.
 */
#include "players/monkey.h"

#include "engine/scene/scenes.h"
#include "players/toysroom_player.h"
#include "room.h"
#include "shell/popups/popup_controller.h"

namespace orlo::toysroom_test {
namespace {

TEST(ToysRoomMashed, StillTakesTouchesAndABoxCanStillBeFilledAndOpened) {
  for (const std::uint64_t seed : Monkey::Seeds(4)) {
    SCOPED_TRACE(seed);
    // Odd seeds play on a 4:3 screen, even ones on 16:9.
    Driver room("",
                {.size = seed % 2 ? glm::ivec2(1024, 768) : glm::ivec2(1920, 1080), .seed = seed});
    *GamesConfig::ToysRoomStarsCollectCount = 6;
    room.Open("ToysRoom");
    Monkey child(room, {.seed = seed});
    child.Mash(Monkey::EventsPerSeed(600));
    child.LiftAll();
    // The room settles: a way out that the monkey found, the play button, leaves it, and a box
    // that it filled opens its gift a moment later.
    room.Wait(3);
    if (Scenes::ActiveName() != "ToysRoom") {
      room.Open("ToysRoom");
      room.Wait(1);
    }
    // Either state will do, since an open pop-up is dealt with next.
    ASSERT_TRUE(room.WaitUntil(
        [] {
          return *PopUp_Controller::isPopUpOpen ||
                 !Room().script_TouchableObjectController->IsWait();
        },
        10))
        << "the room waits for nothing";
    // A gift it left open is taken first.
    if (*PopUp_Controller::isPopUpOpen) {
      ToysRoom_FortuneWhell_Button& button = *Gift().script_Button;
      ASSERT_TRUE(room.WaitUntil([&] { return button.IsAnimation; }, 30));
      // Each tap waits until `IsAnimation` is true again or the pop-up has closed, so no tap
      // follows too early; four taps at most must close it.
      for (int tap = 0; tap < 4 && *PopUp_Controller::isPopUpOpen; ++tap) {
        TapOn(room, button.node());
        room.WaitUntil([&] { return button.IsAnimation || !*PopUp_Controller::isPopUpOpen; }, 30);
      }
      ASSERT_TRUE(room.WaitUntil([] { return !*PopUp_Controller::isPopUpOpen; }, 5));
    }
    room.Wait(3);
    // Tops the stars up to 3 when they are fewer than the empty slots. If that is still too few,
    // the box is not tried.
    if (StarButton().StarsCount() < Slots().GetEmptyStars()) *GamesConfig::ToysRoomStarsCount = 3;
    if (StarButton().StarsCount() >= Slots().GetEmptyStars()) {
      EXPECT_TRUE(ToysRoomPlayer::OpenABox(room));
    }
    EXPECT_FALSE(Room().script_TouchableObjectController->IsWait());
    EXPECT_TRUE(ToysRoomPlayer::Leave(room, false));
    EXPECT_TRUE(room.WaitUntil([] { return Scenes::ActiveName() != "ToysRoom"; }, 5));
    room.Wait(1);
    EXPECT_EQ(room.LoopsSounding(), std::vector<std::string>()) << "left looping";
    EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace orlo::toysroom_test
