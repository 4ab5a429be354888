#include <set>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "levels/common/boy_controller.h"
#include "levels/level05/hall.h"
#include "players/hit_areas.h"

namespace orlo {
namespace {

TEST(Level05, EverythingToTouchIsAtLeast96PixelsAcrossOnTheSmallestScreen) {
  Driver game("Level_05", {.size = {1024, 768}});
  const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96);
  EXPECT_TRUE(played.isWon);
  EXPECT_GT(played.looks, 5);
  EXPECT_THAT(played.small, testing::IsEmpty());
  EXPECT_THAT(game.UnexpectedFaults(), testing::IsEmpty());
}

constexpr float kFloorLine = -250;
constexpr const char* kHero = "/Camera/Hero";
constexpr const char* kDisplay = "/Level/Display";
constexpr const char* kDriveButtons[] = {"/Camera/Panel/Left", "/Camera/Panel/Right"};

// The hero rides with the view at its left edge, under a drive button; the wall display scrolls
// past both edges of the view, and so past both drive buttons.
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

    hall.BuildAndDrive();
    std::set<std::string> covered;
    int looks = 0;
    const auto look = [&] {
      ++looks;
      const std::optional<HitAreaOnScreen> shown = HitAreaOnScreenOf(kDisplay);
      const std::optional<HitAreaOnScreen> standing = HitAreaOnScreenOf(kHero);
      for (const char* path : kDriveButtons) {
        const std::optional<HitAreaOnScreen> button = HitAreaOnScreenOf(path);
        if (!button) continue;
        if (shown && AreasOverlap(shown->pixels, button->pixels)) covered.insert(shown->path);
        if (standing && AreasOverlap(standing->pixels, button->pixels)) {
          covered.insert(standing->path);
        }
      }
    };
    // From one end of the hall to the other, a look every frame.
    const float end = 1150 - UsefulFeatures::CameraSize().x / 2 - 1;
    EXPECT_TRUE(
        hall.DriveUntil(BUTTON_TYPE::right, [&] { return look(), Hall::CameraX() < -end; }));
    EXPECT_TRUE(hall.DriveUntil(
        BUTTON_TYPE::left, [&] { return look(), Hall::CameraX() > end; }, 20));
    EXPECT_GT(looks, 100);
    EXPECT_THAT(covered, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace orlo
