/*
 * Measures the hit areas of the pop-ups, the main menu, the level select and the loading screen
 * against `kLeast`. The helpers read the scene as it stands at that moment, so a test opens a
 * screen and lets it run before it looks. A screen with nothing to touch would pass the size check
 * unmeasured, so that check is paired with one on whether there are hit areas. `Look` also checks
 * that separate hit areas do not overlap.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "players/hit_areas.h"
#include "popup_room.h"
#include "shell/popups/popup_exit.h"
#include "shell/popups/popup_parent_lock.h"
#include "shell_game.h"

namespace orlo {
namespace {

constexpr float kLeast = 96;
// The view is 768 units high, so on this screen one unit is one pixel.
constexpr glm::ivec2 kSmallest{1024, 768};

TEST_F(PopUpRoom, EveryPopUpsButtonsAreAtLeast96PixelsAcross) {
  struct Case {
    const char* name;
    std::function<void()> open;
    /// The tutorial is closed by a touch beside it.
    bool hasButtons = true;
  };
  const Case popUps[] = {{"Settings", [&] { holder.Settings(); }},
                         {"RateApp", [&] { holder.Rate(); }},
                         {"ParentLock", [&] { holder.ParentLock({}); }},
                         {"Tutorial", [&] { holder.Tutorial(); }, false},
                         {"Exit", [&] { holder.script_PopUpExit->Show(); }}};
  for (const Case& popUp : popUps) {
    SCOPED_TRACE(popUp.name);
    popUp.open();
    Settle();
    ASSERT_NE(Shown(), "");
    // Checked both ways: a pop-up with buttons must show some, and the tutorial none.
    EXPECT_EQ(HitAreasOnScreen().empty(), !popUp.hasButtons);
    EXPECT_THAT(SettledSmallHitAreas(game, kLeast), IsEmpty());
    Close();
    ASSERT_EQ(Shown(), "");
  }
}

/// Pairs of things to touch whose hit areas overlap, but for a part over the thing it is part of,
/// such as a scroll bar's slider.
std::vector<std::string> OverlappingSeparateHitAreas() {
  const std::vector<HitAreaOnScreen> all = HitAreasOnScreen();
  const auto isWithin = [](const std::string& path, const std::string& whole) {
    // The added slash keeps "/Bar2" from counting as part of "/Bar", and two areas with the same
    // path are still compared.
    return path.starts_with(whole + "/");
  };
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const std::string &one = all[i].path, &other = all[j].path;
      if (isWithin(one, other) || isWithin(other, one)) continue;
      if (AreasOverlap(all[i].pixels, all[j].pixels)) pairs.push_back(one + " over " + other);
    }
  }
  return pairs;
}

class Shell : public ShellGame {
 protected:
  void Look(std::string_view where) {
    SCOPED_TRACE(where);
    EXPECT_THAT(HitAreasOnScreen(), Not(IsEmpty()));
    EXPECT_THAT(SettledSmallHitAreas(*game, kLeast), IsEmpty());
    // The menu's touches reach all that they hit, so one tap on both would do two things.
    EXPECT_THAT(OverlappingSeparateHitAreas(), IsEmpty());
    EXPECT_THAT(HitAreasUnderCornerButtons(), IsEmpty());
  }
};

TEST_F(Shell, EverythingToTouchIsAtLeast96PixelsAcrossOnTheSmallestScreen) {
  Start("Loading", R"({"isPlayStory": 1})", {.size = kSmallest});
  game->Wait(1);
  Look("the story at launch");
  ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 60));
  // As the hero waves hello and idles, then as he answers a touch.
  for (int look = 0; look < 16; ++look) {
    // One look would see a single pose; sixteen, a quarter of a second apart, follow the moving
    // hit areas for four seconds.
    game->Wait(0.25f);
    Look("the main menu");
  }
  Tap((*game)["/Hero"]);
  for (int look = 0; look < 8; ++look) {
    game->Wait(0.25f);
    Look("the main menu, the hero touched");
  }

  Tap(MenuButton(ButtonType::settings));
  game->Wait(1.5f);
  Look("the settings over the menu");

  // `Start` replaces the running game, so the pop-up left open above is gone.
  Start("LevelSelect", "{}", {.size = kSmallest});
  game->Wait(1);
  Look("the level select");
  const Rect view = Camera::Main()->View();
  for (int swipe = 0; swipe < 4; ++swipe) {
    // Each swipe covers 0.6 of the view's width: in a view 1024 wide, from about 307 to -307.
    game->Drag({view.width * 0.3f, 0}, {-view.width * 0.3f, 0});
    game->Wait(1);
  }
  Look("the end of the level select");
}

TEST_F(Shell, TheLoadingScreensButtonsAreAtLeast96PixelsAcross) {
  for (const auto& [target, previous] : {std::pair{GAME_LIST::Level_01, GAME_LIST::MainMenu},
                                         {GAME_LIST::GameComplete, GAME_LIST::Level_10},
                                         {GAME_LIST::SelectGame, GAME_LIST::Level_03}}) {
    SCOPED_TRACE(static_cast<int>(target));
    // `OpenLoading` takes no screen size, so its steps are repeated here: the two scenes are set
    // after the start and before the screen opens.
    Start("", R"({"isPlayStory": 1, "currentLanguage": "de"})", {.size = kSmallest});
    Loading_General::loadingScene = target;
    Loading_General::prevLoadingScene = previous;
    ASSERT_TRUE(game->Open("Loading"));
    game->Wait(3);
    EXPECT_THAT(HitAreasOnScreen(), Not(IsEmpty()));
    EXPECT_THAT(SettledSmallHitAreas(*game, kLeast), IsEmpty());
  }
}

}  // namespace
}  // namespace orlo
