/*
 * Builds small scenes at a chosen screen size and checks which hit areas are reported, how large
 * they are in pixels, and which lie under a corner button. Both scenes hold bodies that count only
 * once the TouchableObjectController watches them, so loading is followed by the watch calls and
 * one tick before anything is measured. The first scene adds two UI buttons, which are found
 * without being watched. Sizes are given in view units, so the same scene yields other pixel
 * sizes, and other small areas, on a larger screen.
 */
#include "players/hit_areas.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "framework/input/touchable_object_controller.h"
#include "shell/popups/popup_buttons.h"

namespace orlo {
namespace {

using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// In view units, which are pixels on a screen 768 high and larger ones on a larger screen.
constexpr const char* kScene = R"([
  {"name": "Touch", "TouchableObjectController": {"useTouchBy": "touchTestBy_collider"}},
  {"name": "Big", "position": [-300, 0], "BoxCollider": {"size": [120, 100]}},
  {"name": "Small", "position": [0, 0], "BoxCollider": {"size": [80, 80]}},
  {"name": "Thin", "position": [300, 0], "BoxCollider": {"size": [300, 40]}},
  {"name": "Away", "position": [3000, 0], "BoxCollider": {"size": [20, 20]}},
  {"name": "Resting", "position": [0, -200], "BoxCollider": {"size": [20, 20]}},
  {"name": "Menu", "UiSurface": {}, "UiPicker": {}, "UiEvents": {}, "children": [
    {"name": "Tiny", "position": [0, 300, 0], "UiImage": {"size": [60, 200]}, "UiButton": {}},
    {"name": "Wide", "position": [300, 300, 0], "UiImage": {"size": [200, 120]}, "UiButton": {}}
  ]}
])";

/// The scene above, with all five bodies watched and "Resting" not to be hit for now.
class HitAreas : public testing::Test {
 protected:
  // Must be the first call of a test: until then there is no game to ask. The screen size is fixed
  // as the Driver is built, so it cannot be set afterwards.
  void Start(glm::ivec2 size) {
    game.emplace("", Stage::Options{.size = size});
    game->Load(kScene);
    auto& touch = game->Get<TouchableObjectController>("Touch");
    for (const char* name : {"Big", "Small", "Thin", "Away", "Resting"}) {
      touch.AddWatchObject((*game)[name]);
    }
    // "Resting" stands in view and is watched like the others, so only this call can account for
    // its absence from the results.
    touch.AddUnprocessedObject((*game)["Resting"]);
    game->Tick();
  }

  // Empty until Start(), because the Driver needs a size that differs from test to test.
  std::optional<Driver> game;
};

TEST_F(HitAreas, AreMeasuredOnScreenAtItsPresentSize) {
  Start({1024, 768});
  EXPECT_THAT(HitAreasOnScreen(), UnorderedElementsAre(Field(&HitAreaOnScreen::path, "/Big"),
                                                       Field(&HitAreaOnScreen::path, "/Small"),
                                                       Field(&HitAreaOnScreen::path, "/Thin"),
                                                       Field(&HitAreaOnScreen::path, "/Menu/Tiny"),
                                                       Field(&HitAreaOnScreen::path, "/Menu/Wide")))
      << "what cannot be hit now, or lies off screen, is left out";

  // Kept in a named vector, as the iterator found below points into it.
  const std::vector<HitAreaOnScreen> all = HitAreasOnScreen();
  const auto big = std::ranges::find(all, "/Big", &HitAreaOnScreen::path);
  ASSERT_NE(big, all.end());
  EXPECT_NEAR(big->size.x, 120, 0.5f);
  EXPECT_NEAR(big->size.y, 100, 0.5f);

  const auto paths = [](float least) {
    std::vector<std::string> found;
    for (const HitAreaOnScreen& each : SmallHitAreas(least)) found.push_back(each.path);
    return found;
  };
  // The shorter side decides: "Thin" is 300 wide but only 40 high, and "Tiny" 200 high but only 60
  // wide.
  EXPECT_THAT(paths(96), UnorderedElementsAre("/Small", "/Thin", "/Menu/Tiny"));
  // The bound itself is large enough: "Big" has a shorter side of exactly 100, so it is missing
  // here and turns up at 101.
  EXPECT_THAT(paths(100), UnorderedElementsAre("/Small", "/Thin", "/Menu/Tiny"));
  EXPECT_THAT(paths(101), UnorderedElementsAre("/Big", "/Small", "/Thin", "/Menu/Tiny"));
  EXPECT_THAT(paths(30), IsEmpty());
}

TEST_F(HitAreas, GrowWithTheScreen) {
  // 80 view units are 112 pixels on a screen 1080 high.
  Start({1920, 1080});
  const std::vector<HitAreaOnScreen> small = SmallHitAreas(96);
  // The factor is 1080 / 768, about 1.41: "Small" grows from 80 to 112.5 and passes 96, while
  // "Thin" reaches only 56 and "Tiny" 84.
  EXPECT_THAT(small, UnorderedElementsAre(Field(&HitAreaOnScreen::path, "/Thin"),
                                          Field(&HitAreaOnScreen::path, "/Menu/Tiny")));
  const auto tiny = std::ranges::find(small, "/Menu/Tiny", &HitAreaOnScreen::path);
  ASSERT_NE(tiny, small.end());
  EXPECT_NEAR(tiny->size.x, 60 * 1080 / 768.0f, 1);
}

// The back button goes into the top left corner of the view, wherever that is on this screen.
constexpr const char* kCorner = R"([
  {"name": "Touch", "TouchableObjectController": {"useTouchBy": "touchTestBy_collider"}},
  {"template": "ButtonBack"},
  {"name": "Tucked", "position": [-380, 250], "BoxCollider": {"size": [120, 100]}},
  {"name": "Beside", "position": [-300, 306], "BoxCollider": {"size": [100, 100]}},
  {"name": "Below", "position": [-435, 150], "BoxCollider": {"size": [100, 100]}},
  {"name": "Far", "position": [-640, 300], "BoxCollider": {"size": [100, 100]}},
  // The corner of the square around it lies under the button, and the ball itself does not.
  {"name": "Round", "position": [-330, 200], "CircleCollider": {"radius": 60}}
])";

TEST(HitAreasUnderCornerButtons, AreThoseThatTheButtonsHitAreaOverlapsAtThisScreenSize) {
  const struct {
    glm::ivec2 size;
    std::vector<std::string> under;
  } cases[] = {
      {{1024, 768}, {"/Tucked"}},
      // The corner is further out: "Tucked" is clear, and "Far" is now on screen, under it.
      {{1920, 1080}, {"/Far"}},
  };
  // "Beside" begins at x -350 and "Below" ends at y 200, so a hit area taken too wide or too deep
  // on the smaller screen would add them to the result. On the wider one the view's left side
  // moves from -512 to about -683, which brings in "Far", whose right side is at -590.
  for (const auto& each : cases) {
    Driver game("", {.size = each.size});
    game.Load(kCorner);
    auto& touch = game.Get<TouchableObjectController>("Touch");
    touch.AddWatchObject(game.Get<PopUp_Buttons>("ButtonBack"));
    for (const char* name : {"Tucked", "Beside", "Below", "Far", "Round"}) {
      touch.AddWatchObject(game[name]);
    }
    game.Tick();
    std::vector<std::string> found;
    for (const HitAreaOnScreen& each : HitAreasUnderCornerButtons()) found.push_back(each.path);
    // Here `each` is the case again; the loop above has its own `each` for the areas.
    EXPECT_EQ(found, each.under) << each.size.x << "x" << each.size.y;
  }
}

}  // namespace
}  // namespace orlo
