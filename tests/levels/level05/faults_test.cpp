// The level's own faults, each mended: a test here fails with the fault put back.

#include <cmath>

#include "engine/base/clock.h"
#include "hall.h"

namespace orlo {
namespace {

/// The door on that side of the hall.
Level_05_Door& DoorOn(float side) {
  // Compares signs, so any negative number asks for the left door and any other for the right one.
  // Callers can pass a thing's x, or its negative for the opposite door. A door at exactly 0 would
  // count as right.
  for (const Ref<Level_05_Door>& door : Hall::Doors().list_Doors) {
    if ((door->node().Position().x < 0) == (side < 0)) return *door;
  }
  throw std::logic_error("no door there");
}
// The place where the robot must stand for the light to answer. It belongs to the sensor's own
// node, not to the door's.
float SensorX(const Level_05_Door& door) {
  return door.script_DoorRobotLisener->node().Position().x;
}
// The blue sprite lies in the light as a layer of its own: alpha 0 leaves the light red, and 1
// means that the robot is there and the door can be used.
float BlueOf(const Level_05_Door& door) { return door.script_DoorLED->selfSpriteBLUE->color.a; }

TEST(Level05Faults, AnAreaWithNoPlaceFarEnoughStillGivesAResting) {
  Hall game;
  game.Wait(0.5f);
  Level_05_BreakingsController& crane = Hall::Breakings();
  // Narrower than the 300 units a thing is carried across, as on a very wide screen.
  crane.areaBorderRect = {-100, 0, 200, -150};
  // The area spans -100 to 100. From 30 its ends are 130 and 70 away, neither of them 300, so the
  // farther one, -100, is taken. From -30, set below, the distances swap and 100 wins.
  Camera::Main()->node().SetX(30);
  crane.AddBreakingToScene();
  Level_05_BreakingsItem& item = *crane.script_Hand->catchItem;
  EXPECT_FLOAT_EQ(item.ShowPos().x, -100) << "the farther end of the area";
  item.SetHidePos({-30, 0, 0});
  EXPECT_FLOAT_EQ(crane.GetShowPos(item).x, 100);
}

TEST(Level05Faults, AnApproachStepInAFrameOfNoTimeWaitsForTheNext) {
  Hall game;
  game.BuildAndDrive();
  game.WaitForItem();
  Level_05_BreakingsItem& item = *Hall::Item();
  // Starts 200 units from the thing on the side of the hall's middle, so that there is an approach
  // to walk and steps to be sent.
  game.Teleport(item.node().Position().x + (item.node().Position().x > 0 ? -200 : 200));
  game.Tap(Stage::ToView(item.script_RepairLogo->node().Position()));
  ASSERT_EQ(item.SelfStatus(), STATE::repaired_start);
  // A frame in which the game stands still, as while the tutorial is open.
  Clock::SetScale(0);
  game.Tick();
  ASSERT_EQ(Clock::Delta(), 0);
  // Sends one step of 12 units by hand in a frame whose delta is 0. A speed worked out as 12 / 0
  // would be infinite and would spread into the positions of view and robot, hence the checks for
  // finite numbers.
  ASSERT_TRUE(item.node().Send("OnRobotMoveUpdate", Value(12.0f)));
  game.Wait(0.5f);
  EXPECT_TRUE(std::isfinite(Hall::CameraX()));
  EXPECT_TRUE(std::isfinite(Hall::Robot()->node().Position().x));
  EXPECT_EQ(game.Faults(), std::vector<std::string>());

  Clock::SetScale(1);
  ASSERT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::repaired_in_progress; }, 5));
  // Either place beside the thing will do. What counts is that the approach still ends exactly on
  // one of them after the standstill.
  const float left = item.positionRobotLeftGO->Position().x;
  const float right = item.positionRobotRightGO->Position().x;
  const float x = Hall::Robot()->node().Position().x;
  EXPECT_LT(std::min(std::abs(x - left), std::abs(x - right)), 0.5f) << "the step was not lost";
}

TEST(Level05Faults, AButtonHiddenForARepairDoesNotCoastIntoIt) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Hall game({.seed = seed});
    game.BuildAndDrive();
    game.WaitForItem();
    Level_05_BreakingsItem& item = *Hall::Item();
    // Let go at full speed, and ask for a repair right beside the thing while still coasting.
    game.Hold(Hall::Toward(item.node().Position().x), 0.5f);
    // Makes sure the button is still coasting. Without that speed the test would pass and prove
    // nothing.
    ASSERT_GT(Hall::Button(Hall::Toward(item.node().Position().x)).CurSpeed(), 0);
    // Stands exactly on the place for the repair, so the approach has no distance to cover, and
    // any coasting left over would push the robot off it.
    game.Teleport(item.positionRobotRightGO->Position().x);
    game.Tap(Stage::ToView(item.script_RepairLogo->node().Position()));
    ASSERT_EQ(item.SelfStatus(), STATE::repaired_start);
    EXPECT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::hide; }, 6))
        << "the repair never completes: " << Hall::Playing();
  }
}

TEST(Level05Faults, NoDoorEndsTheDriveWhileARepairIsUnderWay) {
  Hall game;
  game.BuildAndDrive();
  game.WaitForItem();
  Level_05_BreakingsItem& item = *Hall::Item();
  const float x = item.node().Position().x;
  game.Teleport(x);
  game.Tap(Stage::ToView(item.script_RepairLogo->node().Position()));
  ASSERT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::repaired_in_progress; }, 5));

  // Into a door's sensor during the repair.
  Level_05_Door& door = DoorOn(x);
  // Moves the robot by hand, since the buttons are not used during a repair. The robot is now
  // where a tap on the light would otherwise open the door and end the drive.
  game.Teleport(SensorX(door));
  game.TakeEvents();
  game.Tap(Stage::ToView(door.script_DoorLED->node().Position()));
  game.Wait(0.2f);
  EXPECT_FALSE(Hall::Panel().IsDriveEnding());
  EXPECT_EQ(game.Heard("Common_Show"), 0) << "the door stays shut";
  EXPECT_EQ(BlueOf(door), 0) << "its light is red";

  ASSERT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::hide; }, 6));
  game.Wait(0.3f);
  // The robot has not moved since it was put into the sensor, so the light must look again when
  // the repair ends. Waiting for a new contact would leave it red with the robot standing there.
  EXPECT_EQ(BlueOf(door), 1) << "the robot is there";
  game.Tap(Stage::ToView(door.script_DoorLED->node().Position()));
  EXPECT_TRUE(game.WaitUntil([] { return Hall::Panel().IsDriveEnding(); }, 3));
}

TEST(Level05Faults, ADriveEndsOnceThoughTheLightIsTappedAgain) {
  Hall game;
  game.BuildAndDrive();
  Level_05_Door& door = DoorOn(1);
  // 100 units to the inner side of the sensor's middle, still within its reach, as the assertion
  // below confirms.
  game.Teleport(SensorX(door) - 100);
  ASSERT_TRUE(door.script_DoorLED->IsRobotTrigered());
  game.TakeEvents();
  const Vec2 light = Stage::ToView(door.script_DoorLED->node().Position());
  game.Tap(light);
  game.Wait(0.3f);
  // The second tap comes 0.3 s later, while the ending is already under way. It must not start
  // another one.
  game.Tap(light);
  game.Wait(0.3f);
  EXPECT_EQ(game.Heard("Common_Show"), 1) << "the door opens once";

  ASSERT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 30));
  game.BuildAndDrive();
  Level_05_ControllPanel& panel = Hall::Panel();
  EXPECT_FALSE(panel.IsDriveEnding());
  // A second ending from the drive before could complete its parts late and leave some of these
  // set. The new round would then end with fewer than four parts done.
  EXPECT_FALSE(panel.isRobotHide || panel.isCameraReturn || panel.isHidePanel ||
               panel.isBreakingItemHide);
  // Gives such a late ending time to show itself: it would take the robot away in the middle of
  // the new drive.
  game.Wait(5);
  EXPECT_TRUE(Hall::Robot()) << "the second drive goes on";
}

TEST(Level05Faults, ADoorTappedWhileTheBatteryBlinksEndsTheDriveOnce) {
  Hall game;
  game.BuildAndDrive();
  Level_05_Battarey& battery = Hall::Battery();
  while (battery.GetSegmentCount() > 0) battery.DecreaseBattarey();
  // The empty battery is now blinking and will end the drive by itself after about 3 s. The door
  // gives a second reason to end within that time, and the two must come to one ending.
  Level_05_Door& door = DoorOn(-1);
  game.Teleport(SensorX(door) + 100);
  game.TakeEvents();
  game.Tap(Stage::ToView(door.script_DoorLED->node().Position()));
  ASSERT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 30));
  EXPECT_EQ(game.Heard("Common_Show"), 1);
  // The tap does not cut the blinking short, so its three sounds are still heard.
  EXPECT_EQ(game.Heard("Level_05_BatteryDischarge"), 3);
  game.BuildAndDrive();
  game.Wait(5);
  EXPECT_TRUE(Hall::Robot());
  EXPECT_EQ(Hall::Round(), 1);
}

TEST(Level05Faults, ALightFollowsTheRobotAfterARepairAndAResetForgetsIt) {
  Hall game;
  game.BuildAndDrive();
  game.WaitForItem();
  Level_05_BreakingsItem& item = *Hall::Item();
  // In the sensor of the far door when the repair is asked for; the approach leaves it.
  Level_05_Door& door = DoorOn(-item.node().Position().x);
  game.Teleport(SensorX(door));
  ASSERT_TRUE(door.script_DoorLED->IsRobotTrigered());
  // The robot is at the other end of the hall, where the sign would stay hidden, so it is shown by
  // hand to take the tap.
  item.script_RepairLogo->Show();
  game.Tap(Stage::ToView(item.script_RepairLogo->node().Position()));
  ASSERT_EQ(item.SelfStatus(), STATE::repaired_start);
  ASSERT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::hide; }, 20));
  game.Wait(0.5f);
  // The approach led out of the sensor while the repair was pending. The light must have noted
  // that, or it would turn blue for a robot that has gone.
  EXPECT_FALSE(door.script_DoorLED->IsRobotTrigered());
  EXPECT_EQ(BlueOf(door), 0) << "the robot is not at that door";

  game.Teleport(SensorX(door));
  ASSERT_EQ(BlueOf(door) > 0, true);
  // The reset comes while the robot is still in the sensor, so it has to drop both the colour and
  // the remembered contact.
  door.script_DoorLED->ColorReset();
  EXPECT_FALSE(door.script_DoorLED->IsRobotTrigered());
  EXPECT_EQ(BlueOf(door), 0);
  game.TakeEvents();
  // Going 2000 units away and back makes a new entry into the sensor. The events were emptied
  // before it, so the one sound counted below belongs to this return.
  game.Teleport(SensorX(door) + 2000);
  game.Teleport(SensorX(door));
  game.Wait(0.3f);
  EXPECT_EQ(BlueOf(door), 1) << "blue again when the robot comes back";
  EXPECT_EQ(game.Heard("Common_DoorLED_Show"), 1);
}

TEST(Level05Faults, ASignStaysHiddenWhileItsThingIsCarriedInOverTheRobot) {
  // The thing comes down at the view's middle, over the robot, before it is carried aside: its
  // trigger waits for the landing, so no sign blinks, unreachable, over the drive buttons.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Hall game({.seed = seed});
    game.BuildAndDrive();
    // The highest alpha is kept over all looks while the thing is carried. A single look after the
    // landing would miss a sign that had blinked on the way.
    float mostAlpha = 0;
    bool wasShown = false;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          const Ref<Level_05_BreakingsItem>& carried = Hall::Breakings().script_Hand->catchItem;
          // `none` is the state of a thing not yet landed. Once it is `broken` the sign may
          // rightly show, so those moments are left out of the record.
          if (carried && carried->SelfStatus() == STATE::none) {
            mostAlpha = std::max(mostAlpha, carried->script_RepairLogo->selfSprite->color.a);
            wasShown = wasShown || carried->script_RepairLogo->IsShow();
          }
          return Hall::Item() && Hall::Item()->SelfStatus() == STATE::broken;
        },
        40));
    EXPECT_FALSE(wasShown);
    EXPECT_EQ(mostAlpha, 0);
    EXPECT_EQ(game.Heard("Level_05_Repair"), 0);
  }
}

}  // namespace
}  // namespace orlo
