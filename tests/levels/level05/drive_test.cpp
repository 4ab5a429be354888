/*
 * Drives the robot of level 5 through its hall and checks speeds, view, battery, broken things and
 * sounds against game time. A test builds the robot first, since the drive buttons take touches
 * after that, then waits for a thing or places the robot with Teleport. Many waits come in pairs
 * just before and just after an expected moment, so changing a duration in the level means
 * changing both. Hall's destructor also fails a test that leaves a fault recorded.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/clock.h"
#include "framework/core/useful_features.h"
#include "hall.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

// The border is the world x that the view's right edge may not pass. The margin is how far inside
// that edge the robot stops: with a half view of 512 it would stand at 512 - 250 = 262 from the
// view's middle.
constexpr float kBorder = 1150;
constexpr float kEdgeMargin = 250;

TEST(Level05Drive, AHeldButtonSpeedsUpAlongASineAndALetGoEasesItToAStop) {
  Hall game;
  game.BuildAndDrive();
  Level_05_PanelButtons& button = Hall::Button(BUTTON_TYPE::left);
  const float top = Hall::Robot()->maxRobotSpeed;
  game.Press(BUTTON_TYPE::left);
  game.Wait(0.175f);
  // 1 - cos(45 degrees) is about 0.293, so the button has some 29% of its top speed here. A
  // straight ramp reaching the top at the same time would have 50%, far outside the 6% allowed.
  EXPECT_NEAR(button.CurSpeed(), top * (1 - std::cos(3.14159f / 4)), top * 0.06f);
  game.Wait(0.2f);
  EXPECT_FLOAT_EQ(button.CurSpeed(), top);
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(button.CurSpeed(), top) << "it stays at the top";
  EXPECT_EQ(Hall::Playing(), "run");

  game.Up();
  // Two looks bracket the stop: still moving 0.125 s after the release, and at exactly 0 after
  // 0.275 s.
  game.Wait(0.125f);
  EXPECT_GT(button.CurSpeed(), 0);
  EXPECT_LT(button.CurSpeed(), top);
  game.Wait(0.15f);
  EXPECT_EQ(button.CurSpeed(), 0);
  EXPECT_EQ(Hall::Playing(), "idle");
  EXPECT_EQ(game.Heard("Level_05_StopWhell"), 1);
}

TEST(Level05Drive, ALetGoOutsideStopsDeadAndLeavesTheHelpQuiet) {
  Hall game;
  game.BuildAndDrive();
  game.Wait(1);
  game.TakeEvents();
  const Vec2 on = Stage::ToView(Hall::Button(BUTTON_TYPE::left).node().Position());
  game.Down(on);
  game.Wait(1);
  // The finger slides 300 off the button before it lifts, so the release does not land on the
  // button. One tick later the speed is 0, with none of the easing that a release on the button
  // has.
  game.Move(on + Vec2(0, 300));
  game.Up();
  game.Tick();
  EXPECT_EQ(Hall::Button(BUTTON_TYPE::left).CurSpeed(), 0);
  game.Wait(40);
  EXPECT_EQ(game.Heard("Level_05_Task_2"), 0) << "the task is not repeated";
}

TEST(Level05Drive, TheViewStopsAtTheBorderAndWaitsForTheRobotToRegainItsPlace) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(size.x);
    Hall game({.size = size});
    game.BuildAndDrive();
    const float halfView = UsefulFeatures::CameraSize().x / 2;
    Node& robot = Hall::Robot()->node();
    const float start = robot.LocalPosition().x;

    // The left button drives toward greater x, as Hall::Toward has it, so this runs into the right
    // border and the robot faces right. Twelve seconds are enough to reach it from the start.
    game.Hold(BUTTON_TYPE::left, 12);
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(Hall::CameraX() + halfView, kBorder) << "the view's edge is on the border";
    // The robot's local x is measured from the view's middle. While the view can move, the robot
    // keeps its starting place in it. At the border the view stands still and the robot goes on
    // alone up to the margin.
    EXPECT_FLOAT_EQ(robot.LocalPosition().x, halfView - kEdgeMargin);
    EXPECT_GT(Hall::Robot()->node().LocalScale().x, 0) << "it faces right";

    // Back: the robot first drives to its place in the view, and the view waits.
    const float atBorder = Hall::CameraX();
    game.Press(BUTTON_TYPE::right);
    // The robot comes back from the right, so its local x falls toward `start`. The look is taken
    // up to 30 units short of it, while the view must still be waiting.
    EXPECT_TRUE(game.WaitUntil([&] { return robot.LocalPosition().x < start + 30; }, 10));
    EXPECT_FLOAT_EQ(Hall::CameraX(), atBorder);
    EXPECT_TRUE(game.WaitUntil([&] { return Hall::CameraX() < atBorder - 100; }, 5));
    game.Up();
    // The view has moved over 100 units by now, so the robot must have been set on its place. An
    // overshoot of part of a step would stay as a lasting offset.
    EXPECT_FLOAT_EQ(robot.LocalPosition().x, start) << "exactly on its place";
    EXPECT_LT(Hall::Robot()->node().LocalScale().x, 0) << "it faces left";
  }
}

TEST(Level05Drive, TheRoundEndsOnlyWhenRobotViewBatteryAndThingsAreAllDone) {
  using Step = void (Level_05_ControllPanel::*)();
  const std::array<Step, 4> steps = {&Level_05_ControllPanel::OnRobotHideComplete,
                                     &Level_05_ControllPanel::OnCameraReturnComplete,
                                     &Level_05_ControllPanel::OnBattareyHideComplete,
                                     &Level_05_ControllPanel::OnBreakinItemHideComplete};
  Hall game;
  game.BuildAndDrive();
  Level_05_ControllPanel& panel = Hall::Panel();
  int ends = 0;
  // The handler counts round ends in `ends`, which lets one panel go through every order without
  // playing a drive for each.
  panel.OnControllPanelRoundComplete = Callback<>::Ownerless([&] { ++ends; });
  // next_permutation goes on from the current order to the last one, so the array must start
  // sorted for all 4! = 24 orders to come up.
  int order[] = {0, 1, 2, 3};
  do {
    // Cleared by hand so that an order that failed does not leave flags that spoil the next one.
    panel.isRobotHide = panel.isCameraReturn = panel.isHidePanel = panel.isBreakingItemHide = false;
    const int before = ends;
    for (int i = 0; i < 3; ++i) (panel.*steps.at(order[i]))();
    EXPECT_EQ(ends, before);
    (panel.*steps.at(order[3]))();
    EXPECT_EQ(ends, before + 1);
    EXPECT_FALSE(panel.isRobotHide || panel.isCameraReturn || panel.isHidePanel ||
                 panel.isBreakingItemHide);
  } while (std::next_permutation(std::begin(order), std::end(order)));
  EXPECT_EQ(ends, 24);
}

TEST(Level05Drive, EachRepairTakesASegmentAndTheLastBlinksOutAndEndsTheDrive) {
  Hall game;
  game.BuildAndDrive();
  Level_05_Battarey& battery = Hall::Battery();
  const int charges = battery.GetSegmentCount();
  ASSERT_GE(charges, 3);
  // Looks up the front segment on each call, because a spent charge leaves the front of the list
  // and the next one takes its place.
  const auto colour = [&] { return battery.list_BattareySegment.front()->selfSprite->color; };
  EXPECT_EQ(colour(), (Color{0, 1, 0, 1}));
  // With four charges this runs for 3, 2 and 1 left, which are green, yellow and red. The last
  // charge is used up after the loop, because it goes on to end the drive.
  for (int left = charges - 1; left >= 1; --left) {
    SCOPED_TRACE(left);
    game.Repair();
    ASSERT_EQ(battery.GetSegmentCount(), left);
    const Color wanted = left >= 3   ? Color{0, 1, 0, 1}
                         : left == 2 ? Color{1, 1, 0, 1}
                                     : Color{1, 0, 0, 1};
    EXPECT_EQ(colour(), wanted);
  }
  EXPECT_EQ(game.Heard("Common_Success"), charges - 1);

  game.Repair();
  // Emptied after the repair, so the three discharge sounds counted below belong to the blinking
  // that follows the last charge. The drive starts to end after that blinking, not at the moment
  // the count reaches 0.
  game.TakeEvents();
  EXPECT_EQ(battery.GetSegmentCount(), 0);
  EXPECT_FALSE(Hall::Panel().IsDriveEnding());
  game.Wait(3.1f);
  EXPECT_EQ(game.Heard("Level_05_BatteryDischarge"), 3);
  EXPECT_TRUE(Hall::Panel().IsDriveEnding());
  // The repaired thing is still lifted away, and no other comes.
  EXPECT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 30));
  EXPECT_EQ(game.Heard("Level_05_Task_2"), 0) << "no help after the last charge";
  // Taking a charge from an empty battery must leave the count at 0 and not carry it below.
  battery.DecreaseBattarey();
  EXPECT_EQ(battery.GetSegmentCount(), 0);
}

TEST(Level05Drive, AUsedChargeFadesOutOfItsSocketWhileTheOthersTakeTheirNewColourAtOnce) {
  Hall game;
  game.BuildAndDrive();
  Level_05_Battarey& battery = Hall::Battery();
  ASSERT_EQ(battery.GetSegmentCount(), 4);
  // A Ref of its own keeps hold of the segment that is about to leave the list. After two
  // decreases `front()` is another segment, one of the two left, and so yellow.
  const Ref<Level_05_BattareySegment> used = battery.list_BattareySegment.front();
  const auto alpha = [&] { return used->selfSprite->color.a; };
  battery.DecreaseBattarey();
  battery.DecreaseBattarey();
  EXPECT_EQ(used->SegmentType(), Level_05_BattareySegment::SEGMENT_TYPE::hide);
  EXPECT_EQ(battery.list_BattareySegment.front()->selfSprite->color, (Color{1, 1, 0, 1}));
  // One tick separates a fade from a jump: the alpha has begun to fall but is still above one
  // half.
  game.Tick();
  EXPECT_GT(alpha(), 0.5f);
  EXPECT_LT(alpha(), 1);
  game.Wait(0.4f);
  EXPECT_EQ(used->selfSprite->color, (Color{0, 0, 0, 0}));
}

TEST(Level05Drive, AThingLeftUnrepairedCostsASegmentEveryTwentySeconds) {
  Hall game;
  game.BuildAndDrive();
  game.WaitForItem();
  // The count of 20 s starts when the thing rests on the floor, and again at each loss. With four
  // charges the battery is empty after about 80 s.
  double since = Clock::Scaled();
  for (int left = Hall::Battery().GetSegmentCount() - 1; left >= 0; --left) {
    ASSERT_TRUE(game.WaitUntil([&] { return Hall::Battery().GetSegmentCount() == left; }, 25));
    EXPECT_NEAR(Clock::Scaled() - since, 20, 0.05);
    since = Clock::Scaled();
  }
  game.Wait(3.1f);
  EXPECT_TRUE(Hall::Panel().IsDriveEnding());
  EXPECT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 30));
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
}

TEST(Level05Drive, AThingComesDownAtTheViewCarriedAcrossAndLandsOnTheStand) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Hall game({.seed = seed});
    game.BuildAndDrive();
    ASSERT_TRUE(game.WaitUntil(
        [] { return static_cast<bool>(Hall::Breakings().script_Hand->catchItem); }, 10));
    Level_05_BreakingsItem& item = *Hall::Breakings().script_Hand->catchItem;
    // The thing hangs from the hand above the view's middle, is lowered to about y 150, and is
    // carried aside by at least 300 units before it lands at ShowPos.
    EXPECT_FLOAT_EQ(item.node().Position().x, Hall::CameraX());
    EXPECT_GT(item.node().Position().y, 384);
    EXPECT_GE(std::abs(item.ShowPos().x - item.HidePos().x), 300);
    EXPECT_TRUE(game.WaitUntil([&] { return std::abs(item.node().Position().y - 150) < 1; }, 10));
    const SpriteRenderer& shadow =
        *item.script_BreakingsItemShadow->script_SpriteRender->selfSprite;
    // The shadow belongs to the floor, so it is unseen at this height and fully there once the
    // thing has landed.
    EXPECT_EQ(shadow.color.a, 0) << "far above its place";
    game.WaitForItem();
    game.Tick();
    EXPECT_EQ(Vec2(item.node().Position()), Vec2(item.ShowPos()));
    EXPECT_EQ(shadow.color.a, 1);
    EXPECT_FLOAT_EQ(Hall::Breakings().script_BreakingsStand->node().Position().x, item.ShowPos().x);
    game.Wait(1);
    EXPECT_FLOAT_EQ(Hall::Breakings().script_BreakingsStand->node().Position().y, -350);
  }
}

TEST(Level05Drive, EndingWhileAThingArrivesSendsItBackUp) {
  Hall game;
  game.BuildAndDrive();
  ASSERT_TRUE(game.WaitUntil(
      [] { return static_cast<bool>(Hall::Breakings().script_Hand->catchItem); }, 10));
  game.Wait(1.5f);
  // The hand already holds the thing, but it is not yet in the list. That is the state wanted
  // here, and the assertion stops the test if the timing of the arrival changes.
  ASSERT_TRUE(Hall::Breakings().List_Breakings().empty()) << "still on its way";
  // The drive is ended directly on the panel, with no door or empty battery, so the moment can be
  // chosen freely. The round may count as played even though the hand was busy, and the hand must
  // end up empty.
  Hall::Panel().HidePanel();
  Hall::Panel().HideRobotAuto(0);
  EXPECT_TRUE(game.WaitUntil([] { return Hall::Round() == 1; }, 30));
  EXPECT_FALSE(Hall::Breakings().script_Hand->catchItem);
}

TEST(Level05Drive, TheSignRemindsEveryFewSecondsUntilTheRobotLeaves) {
  Hall game;
  game.BuildAndDrive();
  game.WaitForItem();
  const float x = Hall::Item()->node().Position().x;
  Level_05_RepairLogo& sign = *Hall::Item()->script_RepairLogo;
  // Goes 700 units toward the middle of the hall, away from the nearer wall, so the robot is clear
  // of the sign and has room.
  game.Teleport(x > 0 ? x - 700 : x + 700);
  ASSERT_FALSE(sign.IsShow());
  game.Wait(1);
  game.TakeEvents();
  game.Teleport(x);
  ASSERT_TRUE(sign.IsShow());
  // Teleport ends with a wait of 0.05 s, which is 3 ticks at 60 a second. A fade of 1.5 a second
  // needs 1 / 1.5 = 0.67 s, or 40 ticks in all.
  int ticks = 3;  // Since it showed.
  for (; sign.selfSprite->color.a < 1 && ticks < 120; ++ticks) game.Tick();
  EXPECT_NEAR(ticks / 60.0f, 1 / 1.5f, 0.05f) << "it fades in at 1.5 a second";
  // The fade's ticks are taken off, so this look falls 4.9 s after the sign appeared and the next
  // at 5.1 s, on either side of the 5 s reminder.
  game.Wait(4.9f - ticks / 60.0f);
  EXPECT_EQ(game.Heard("Level_05_Repair_"), 0);
  game.Wait(0.2f);
  EXPECT_EQ(game.Heard("Level_05_Repair_"), 1);
  // The next comes when the voice has ended, and 5 s more.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Ended("Level_05_Repair_") == 1; }, 5));
  game.Wait(4.9f);
  EXPECT_EQ(game.Heard("Level_05_Repair_"), 1);
  game.Wait(0.2f);
  EXPECT_EQ(game.Heard("Level_05_Repair_"), 2);
  // It blinks between 1 and 0.25.
  float lowest = 1;
  for (int tick = 0; tick < 240; ++tick) {
    game.Tick();
    lowest = std::min(lowest, sign.selfSprite->color.a);
  }
  EXPECT_NEAR(lowest, 0.25f, 0.02f);

  game.Teleport(Hall::Item()->node().Position().x + 2000);
  EXPECT_FALSE(sign.IsShow());
  game.Wait(0.34f);
  EXPECT_EQ(sign.selfSprite->color.a, 0);
  // Longer than a voice of up to 5 s and the 5 s pause after it together, so a reminder still
  // running would be heard.
  game.Wait(12);
  EXPECT_EQ(game.Heard("Level_05_Repair_"), 2);
}

TEST(Level05Drive, TheRobotStandsBesideTheThingFacingItAndRepairsIt) {
  const struct {
    float offset;  // Of the robot from the thing.
    // A robot straight over the thing, at offset 0, has to choose a side and takes the right one.
    const char* side;
  } cases[] = {{-100, "RobotLeft"}, {100, "RobotRight"}, {0, "RobotRight"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.offset);
    Hall game;
    game.BuildAndDrive();
    game.WaitForItem();
    Level_05_BreakingsItem& item = *Hall::Item();
    game.Teleport(item.node().Position().x + each.offset);
    ASSERT_TRUE(item.script_RepairLogo->IsShow());
    game.Tap(Stage::ToView(item.script_RepairLogo->node().Position()));
    ASSERT_TRUE(
        game.WaitUntil([&] { return item.SelfStatus() == STATE::repaired_in_progress; }, 5));
    const Node& place = *item.node().Find(each.side);
    EXPECT_NEAR(Hall::Robot()->node().Position().x, place.Position().x, 0.5f);
    const float facing = Hall::Robot()->node().LocalScale().x;
    // A scale above 0 faces right. From the left place the thing lies at greater x, so both
    // factors are positive; from the right place both are negative. Facing away would make the
    // product negative.
    EXPECT_GT(facing * (item.node().Position().x - Hall::Robot()->node().Position().x), 0);
    EXPECT_EQ(Hall::Playing(), "repairs");
    // Read while the repair is still going on, to compare with the angle after it: the smoke is
    // turned for a robot on the left and left as it was for one on the right.
    const float smokeAngle = item.particleRepairSmoke->node().LocalAngle();
    ASSERT_TRUE(game.WaitUntil([&] { return item.SelfStatus() == STATE::hide; }, 6));
    EXPECT_EQ(item.particleRepairSmoke->node().LocalAngle() != smokeAngle,
              std::string(each.side) == "RobotLeft");
    EXPECT_EQ(item.script_itemSprite->GetTextureName(), item.strWorkingTexture);
  }
}

TEST(Level05Drive, TheRobotAnswersATapOnlyAtRest) {
  Hall game;
  game.BuildAndDrive();
  game.Wait(2);
  const auto tapRobot = [&] {
    // Emptied first, so the number returned is that of the audio events in the 0.05 s after the
    // tap.
    game.TakeEvents();
    game.Tap(Stage::ToView(Hall::Robot()->node().Position() + Vec3(0, 120, 0)));
    game.Wait(0.05f);
    return game.Events("audio").size();
  };
  EXPECT_GT(tapRobot(), 0u);
  EXPECT_EQ(Hall::Playing(), "tap");
  game.Wait(2);
  game.Press(BUTTON_TYPE::left);
  game.Wait(1);
  EXPECT_EQ(Hall::Playing(), "run");
  const Vec2 robotAt = Stage::ToView(Hall::Robot()->node().Position() + Vec3(0, 120, 0));
  // A second finger, number 1, taps the robot while the first still holds the button. Using the
  // first finger would let the button go and stop the run.
  game.Down(robotAt, 1);
  game.Up(1);
  EXPECT_EQ(Hall::Playing(), "run");
  game.Up();
}

TEST(Level05Drive, AFlyingRobotHumsSoftlyAtRestAndAWheeledOneIsSilent) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Hall game({.seed = seed});
    game.BuildAndDrive();
    game.Wait(1.5f);
    Level_05_RobotAnimation& animation = *Hall::Robot()->script_RobotAnimation;
    const std::string move = animation.IsWhell() ? "Level_05_MoveWhell" : "Level_05_MoveFly";
    // More starts than ends means that one is still sounding. Counting starts alone would not show
    // whether the hum had stopped.
    const auto sounding = [&] { return game.Heard(move) > game.Ended(move); };
    // The seed decides which robot is built, so the expectation follows IsWhell. At rest just the
    // flying robot hums, and under a pressed button both kinds are heard.
    EXPECT_EQ(sounding(), !animation.IsWhell());
    game.Press(BUTTON_TYPE::left);
    game.Wait(0.5f);
    EXPECT_TRUE(sounding());
    game.Up();
    game.Wait(0.5f);
    EXPECT_EQ(sounding(), !animation.IsWhell());
  }
}

}  // namespace
}  // namespace orlo
