#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "framework/input/ui_scroll_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/level05/hall.h"
#include "players/assembly.h"
#include "players/hit_areas.h"
#include "players/player.h"

namespace orlo {
namespace {

constexpr float kFloorLine = -250;
/// The least room between a door light and the top of the tallest robot, in view units.
constexpr float kUnderALight = 12;
constexpr const char* kHero = "/Camera/Hero";
constexpr const char* kDisplay = "/Level/Display";
constexpr const char* kArm = "/Level/WallHand";
constexpr const char* kDriveButtons[] = {"/Camera/Panel/Left", "/Camera/Panel/Right"};

/// Whether the two lie one above the other, sharing no height.
bool OneAboveTheOther(const HitAreaOnScreen& one, const HitAreaOnScreen& other) {
  return one.pixels.Max().y <= other.pixels.Min().y || other.pixels.Max().y <= one.pixels.Min().y;
}

// The hero rides with the view at its left edge, the drive buttons and the corner buttons in a row
// at its top; the drive buttons come into it without crossing the corner buttons. What hangs or
// stands in the hall scrolls past them all: the wall display, the ceiling arm, the door lights and
// a broken thing's repair sign never pass under a button, a sign never before the hero, and the
// display stays clear above the robot wherever it stands.
TEST(Level05, TheHeroStandsOnTheFloorAndTheDriveButtonsNeverCoverTheDisplay) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Hall hall({.size = size});
    hall.Wait(3);
    const std::optional<HitAreaOnScreen> hero = HitAreaOnScreenOf(kHero);
    ASSERT_TRUE(hero);
    EXPECT_GE(std::min(hero->size.x, hero->size.y), 96.0f * size.y / 768) << *hero;
    EXPECT_LE(Hall::Level().script_BoyController->node().Position().y, kFloorLine)
        << "his feet are on the floor, not on the wall";
    const std::optional<HitAreaOnScreen> display = HitAreaOnScreenOf(kDisplay);
    ASSERT_TRUE(display);
    const Rect screen = Rect::Between({0, 0}, Vec2(size));
    EXPECT_TRUE(screen.Contains(display->pixels.Min()) && screen.Contains(display->pixels.Max()))
        << "the display shows whole at the start";

    std::set<std::string> covered;
    // The drive buttons come into the row of the corner buttons without crossing them, and rest a
    // finger's width from them.
    const float unit = size.y / 768.0f;
    const auto cornerButtons = [] {
      std::vector<HitAreaOnScreen> corners = HitAreasOnScreen();
      std::erase_if(corners, [](const HitAreaOnScreen& each) {
        return !each.path.ends_with("/ButtonBack") && !each.path.ends_with("/ButtonTutorial");
      });
      return corners;
    };
    const auto onScreen = [&](const Rect& world) {
      const auto pixel = [&](Vec2 at) {
        const Vec2 view = Stage::ToView({at, 0});
        return Vec2(size.x / 2.0f + view.x * unit, size.y / 2.0f + view.y * unit);
      };
      return Rect::Between(pixel(world.Min()), pixel(world.Min())).Including(pixel(world.Max()));
    };
    hall.Assemble();
    ASSERT_EQ(cornerButtons().size(), 2u);
    for (int tick = 0; tick < 60 * 20 && Player::Touchables<Level_05_PanelButtons>().size() < 2;
         ++tick) {
      hall.Tick();
      for (const char* path : kDriveButtons) {
        const Rect drawn = onScreen(hall[path].Get<SpriteRenderer>()->WorldBounds());
        for (const HitAreaOnScreen& corner : cornerButtons()) {
          if (AreasOverlap(drawn, corner.pixels)) covered.insert(std::string(path) + " comes in");
        }
      }
    }
    hall.WaitForDrive();
    for (const char* path : kDriveButtons) {
      const std::optional<HitAreaOnScreen> button = HitAreaOnScreenOf(path);
      ASSERT_TRUE(button) << path;
      for (const HitAreaOnScreen& corner : cornerButtons()) {
        const Rect& one = button->pixels;
        const Rect& other = corner.pixels;
        const float gap = std::max({one.Min().x - other.Max().x, other.Min().x - one.Max().x,
                                    one.Min().y - other.Max().y, other.Min().y - one.Max().y});
        EXPECT_GE(gap, 40 * unit - 0.5f) << *button << " beside " << corner;
      }
    }
    int looks = 0;
    int signs = 0;
    const auto isOfTheHall = [](const std::string& path) {
      return path == kDisplay || path == kHero || path == kArm || path.ends_with("/Light") ||
             path.ends_with("/Sign");
    };
    const auto look = [&] {
      ++looks;
      const std::vector<HitAreaOnScreen> areas = HitAreasOnScreen();
      const std::optional<HitAreaOnScreen> standing = HitAreaOnScreenOf(kHero);
      const std::optional<HitAreaOnScreen> shown = HitAreaOnScreenOf(kDisplay);
      const std::optional<HitAreaOnScreen> robot =
          Hall::Robot() ? HitAreaOnScreenOf(Hall::Robot()->node().Path()) : std::nullopt;
      for (const char* path : kDriveButtons) {
        const std::optional<HitAreaOnScreen> button = HitAreaOnScreenOf(path);
        if (!button) continue;
        for (const HitAreaOnScreen& area : areas) {
          if (isOfTheHall(area.path) && AreasOverlap(area.pixels, button->pixels)) {
            covered.insert(area.path + " under " + path);
          }
        }
      }
      for (const HitAreaOnScreen& under : HitAreasUnderCornerButtons()) {
        covered.insert(under.path + " under a corner button");
      }
      for (const HitAreaOnScreen& area : areas) {
        if (!area.path.ends_with("/Sign")) continue;
        ++signs;
        if (standing && !OneAboveTheOther(area, *standing)) covered.insert(area.path + " by him");
      }
      if (shown && robot && !OneAboveTheOther(*shown, *robot)) {
        covered.insert(shown->path + " by the robot");
      }
    };
    // From one end of the hall to the other, a look every frame.
    const float end = 1150 - UsefulFeatures::CameraSize().x / 2 - 1;
    EXPECT_TRUE(
        hall.DriveUntil(BUTTON_TYPE::right, [&] { return look(), Hall::CameraX() < -end; }));
    EXPECT_TRUE(hall.DriveUntil(
        BUTTON_TYPE::left, [&] { return look(), Hall::CameraX() > end; }, 20));
    // And up to a broken thing, until its sign shows.
    hall.DriveToItem();
    look();
    EXPECT_GT(looks, 100);
    EXPECT_GT(signs, 0);
    EXPECT_THAT(covered, testing::IsEmpty());
  }
}

// At either end of the hall the view stops and the robot drives on to 250 units from its edge,
// which at the left end brings it beside the hero: whichever robot it is, it comes to rest there
// and drives back, turning, without its touch area ever reaching his.
TEST(Level05, EveryRobotDrivenToTheLeftEndStopsClearOfTheHero) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    std::set<ROBOT_TYPE> seen;
    for (std::uint64_t seed = 1; seen.size() < 6 && seed <= 60; ++seed) {
      Hall hall({.size = size, .seed = seed});
      ASSERT_TRUE(hall.WaitUntil([] { return Hall::Level().Robot() != nullptr; }, 20));
      const ROBOT_TYPE type = Hall::Level().Robot()->selfRobotType;
      if (!seen.insert(type).second) continue;
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", robot "
                                      << static_cast<int>(type) << ", seed " << seed);
      hall.BuildAndDrive();
      const float unit = size.y / 768.0f;
      std::set<std::string> overlaps;
      const auto look = [&] {
        for (const std::string& overlap : OverlappingHitAreas()) {
          if (overlap.find(kHero) != std::string::npos) overlaps.insert(overlap);
        }
        // Nor does it pass just under a door light, which hangs a finger's width above them all.
        const std::optional<HitAreaOnScreen> robot =
            HitAreaOnScreenOf(Hall::Robot()->node().Path());
        for (const HitAreaOnScreen& area : HitAreasOnScreen()) {
          if (!robot || !area.path.ends_with("/Light")) continue;
          const float gap = std::max(robot->pixels.Min().y - area.pixels.Max().y,
                                     area.pixels.Min().y - robot->pixels.Max().y);
          if (gap < kUnderALight * unit) {
            overlaps.insert(area.path + " " + std::to_string(gap / unit) + " above the robot");
          }
        }
      };
      const float end = 1150 - UsefulFeatures::CameraSize().x / 2 - 1;
      float last = 0;
      EXPECT_TRUE(hall.DriveUntil(BUTTON_TYPE::right, [&] {
        look();
        const float x = Hall::Robot()->node().Position().x;
        const bool isResting = Hall::CameraX() < -end && x == last;
        last = x;
        return isResting;
      }));
      hall.Wait(0.5f);
      look();
      const std::optional<HitAreaOnScreen> robot = HitAreaOnScreenOf(Hall::Robot()->node().Path());
      const std::optional<HitAreaOnScreen> hero = HitAreaOnScreenOf(kHero);
      ASSERT_TRUE(robot && hero);
      EXPECT_GE(robot->pixels.Min().x, hero->pixels.Max().x) << *robot << " beside " << *hero;
      EXPECT_GE(std::min(robot->size.x, robot->size.y), 96.0f * size.y / 768) << *robot;
      // Nor when he answers a tap there.
      hall.Tap(
          Stage::ToView(Hall::Level().script_BoyController->node().Position() + Vec3(0, 100, 0)));
      for (int frame = 0; frame < 150; ++frame) look(), hall.Tick();
      EXPECT_TRUE(
          hall.DriveUntil(BUTTON_TYPE::left, [&] { return look(), Hall::CameraX() > -end + 300; }));
      EXPECT_THAT(overlaps, testing::IsEmpty());
    }
    EXPECT_EQ(seen.size(), 6u);
  }
}

// The parts rest on the strip beside the hero rather than in front of his legs, whatever the robot
// and the screen: no two things to touch overlap, he stands whole in view, and so does every part
// that rests on the strip, from its first rest to the last part, each large enough to touch.
TEST(Level05, NoRestingPartCoversTheHeroOrAnotherThingToTouch) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    const Rect screen = Rect::Between({0, 0}, Vec2(size));
    const auto isWhole = [&](const HitAreaOnScreen& area) {
      return screen.Contains(area.pixels.Min()) && screen.Contains(area.pixels.Max());
    };
    std::set<ROBOT_TYPE> seen;
    for (std::uint64_t seed = 1; seen.size() < 6 && seed <= 60; ++seed) {
      Hall hall({.size = size, .seed = seed});
      // Until the strip has come to rest and its parts can be taken.
      ASSERT_TRUE(hall.WaitUntil(
          [] {
            const Level_05_General* level = Level_05_General::Instance();
            return level && level->Robot() && level->script_ScrollController->IsScrollEnable &&
                   !PartsOnStrip().empty();
          },
          20));
      const ROBOT_TYPE type = Hall::Level().Robot()->selfRobotType;
      if (!seen.insert(type).second) continue;
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", robot "
                                      << static_cast<int>(type) << ", seed " << seed);
      const auto look = [&] {
        EXPECT_THAT(OverlappingHitAreas(), testing::IsEmpty());
        const std::optional<HitAreaOnScreen> hero = HitAreaOnScreenOf(kHero);
        ASSERT_TRUE(hero);
        EXPECT_TRUE(isWhole(*hero)) << *hero;
        EXPECT_THAT(SmallHitAreas(96.0f * size.y / 768), testing::IsEmpty());
        for (const Node* part : PartsOnStrip()) {
          const std::optional<HitAreaOnScreen> area = HitAreaOnScreenOf(part->Path());
          ASSERT_TRUE(area) << part->Path();
          EXPECT_TRUE(isWhole(*area)) << *area;
        }
      };
      const auto lookFor = [&](float seconds) {
        for (float at = 0; at < seconds; at += 0.25f) look(), hall.Wait(0.25f);
      };
      // As he idles, as he waves back at a touch, and as he cheers a part put in its place while
      // the others close up.
      lookFor(3);
      hall.Tap(
          Stage::ToView(Hall::Level().script_BoyController->node().Position() + Vec3(0, 100, 0)));
      lookFor(2.5f);
      // A part carried off the strip has its size, and back on the strip its size there again.
      {
        Node& part = *PartsOnStrip().front();
        const Vec3 rest = part.Position();
        const float resting = part.LocalScale().x;
        const Vec2 from = part.Get<objectSizeGetter>()->ObjectRect().Center();
        hall.Down(Stage::ToView({from, 0}));
        hall.Move(Stage::ToView({from + Vec2(0, 150), 0}));
        hall.Wait(0.5f);
        EXPECT_FLOAT_EQ(part.LocalScale().x, 1) << part.name << " carried";
        hall.Move(Stage::ToView({from, 0}));
        hall.Up();
        hall.Wait(0.5f);
        EXPECT_EQ(part.Position(), rest) << part.name;
        EXPECT_FLOAT_EQ(part.LocalScale().x, resting) << part.name << " back on the strip";
        // Only the robots too wide for the narrow screen's strip rest their parts smaller there.
        const bool isTooWide = size.x * 3 == size.y * 4 &&
                               (type == ROBOT_TYPE::robot_1 || type == ROBOT_TYPE::robot_3 ||
                                type == ROBOT_TYPE::robot_4);
        EXPECT_EQ(resting < 1, isTooWide) << resting;
      }
      // And once the strip has closed up after each part taken from it, the last one included.
      for (std::size_t resting = PartsOnStrip().size(); resting > 1; --resting) {
        Node& part = *PartsOnStrip().front();
        const std::optional<Vec2> place = PlaceOf(part, *Hall::Level().objectToCollect);
        ASSERT_TRUE(place);
        hall.Carry(part, *place + part.Get<objectSizeGetter>()->Offset());
        ASSERT_EQ(PartsOnStrip().size(), resting - 1);
        lookFor(1);
        EXPECT_FLOAT_EQ(part.LocalScale().x, 1) << part.name << " grows to its size in its place";
      }
    }
    EXPECT_EQ(seen.size(), 6u);
  }
}

}  // namespace
}  // namespace orlo
