/*
 * Opens the level select on prepared progress and checks its stars, scrolling, taps, music and
 * rating prompt. A test first launches a game in no scene, then sets run-time state such as new
 * stars or the previous scene, and only then enters, because the scene reads that state as it
 * opens. The helpers look up buttons and the list in the current scene at each call, so they still
 * hold after the scene is entered again. Sounds, by contrast, are counted over the whole game.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "framework/core/useful_features.h"
#include "framework/input/ui_scroll_bar_controller.h"
#include "framework/input/ui_scroll_controller.h"
#include "media/audio_controller.h"
#include "shell/level_select/level_select_general.h"
#include "shell/popups/popup_controller.h"
#include "shell/popups/popup_rate_app.h"
#include "shell_game.h"

namespace orlo {
namespace {

/// The level select, in a game whose stored progress is `settings`.
class LevelSelect : public ShellGame {
 protected:
  /// Starts the game in no scene, so that the run's state can be set before `Enter`.
  void Launch(std::string_view settings = "{}") { Start("", settings); }
  // May be called again in the same game to revisit the scene. The single tick lets the scene
  // start, yet leaves its fade and the stars' pop-in still ahead.
  void Enter() {
    ASSERT_TRUE(game->Open("LevelSelect"));
    game->Tick();
  }

  static LevelSelect_GameButton& Button(GAME_LIST level) { return LevelButton(level); }
  // The tests take the last of these as the star earned most recently and the first as the oldest.
  static std::vector<LevelSelect_AchivStar*> Stars(GAME_LIST level) {
    return Button(level).node().GetAllBelow<LevelSelect_AchivStar>();
  }
  static UIScrollController& List() {
    return *LevelSelect_General::instance->script_ScrollController;
  }
  // Falls as the list scrolls towards later levels; at the start it equals the container's left
  // edge.
  static float ListX() { return List().UIScrollView->node().Position().x; }
  void Tap(GAME_LIST level) { ShellGame::Tap(Button(level).node()); }
  // Counts since the launch, not since the last `Enter`, so a revisit that plays nothing leaves
  // the number unchanged.
  int StarSounds() { return game->Heard("Common_AchivmentStar"); }
};

// The cases sit on both sides of the limit: 5 stars show as five without a medal, while 7 still
// show as five but bring the medal.
TEST_F(LevelSelect, ShowsTenLevelsWithTheirStarsAndAMedalPastFive) {
  Launch(R"({"Level_01": 1, "Level_02": 5, "Level_03": 7})");
  Enter();
  game->Wait(1);
  EXPECT_EQ(World::FindAll<LevelSelect_GameButton>().size(), 10u);
  EXPECT_GT(List().UIScrollView->ScrollViewSize.width, List().RectScrollConteiner().width);
  EXPECT_EQ(ListX(), List().RectScrollConteiner().x) << "no level played: at the start";

  const struct {
    GAME_LIST level;
    std::size_t stars;
    bool hasMedal;
  } cases[] = {{GAME_LIST::Level_01, 1, false},
               {GAME_LIST::Level_02, 5, false},
               {GAME_LIST::Level_03, 5, true},
               {GAME_LIST::Level_04, 0, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(GamesConfig::GetStringByGameList(each.level));
    const std::vector<LevelSelect_AchivStar*> stars = Stars(each.level);
    ASSERT_EQ(stars.size(), each.stars);
    EXPECT_EQ(Button(each.level).medalSprite->node().IsActiveInHierarchy(), each.hasMedal);
    const Rect button =
        Button(each.level).script_SpriteRenderControllier->selfSprite->WorldBounds();
    for (LevelSelect_AchivStar* star : stars) {
      const Rect bounds = star->selfSprite->selfSprite->WorldBounds();
      EXPECT_EQ(star->node().LocalScale().x, 1);
      EXPECT_GE(bounds.x, button.x - 1);
      EXPECT_LE(bounds.Max().x, button.Max().x + 1);
    }
  }
  // Stars that come from stored progress simply stand there; only a new one makes a sound.
  EXPECT_EQ(StarSounds(), 0);
  EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);
  EXPECT_THAT(game->Faults(), IsEmpty());
}

// Level 3 goes from one stored star to two, so its first star must stand still while its second
// pops in. Level 10 gets its first star outside the view.
TEST_F(LevelSelect, AStarJustEarnedPopsInOnceIfItsButtonIsInView) {
  Launch(R"({"Level_03": 1})");
  GamesConfig::AddGameStar(GAME_LIST::Level_03);
  GamesConfig::AddGameStar(GAME_LIST::Level_10);
  Enter();
  const auto scaleOf = [] { return Stars(GAME_LIST::Level_03).back()->node().LocalScale().x; };
  ASSERT_EQ(Stars(GAME_LIST::Level_03).size(), 2u);
  EXPECT_EQ(Stars(GAME_LIST::Level_03).front()->node().LocalScale().x, 1);
  // The pop-in in numbers: after 0.9 s the star is still at nothing, after 1.6 s it is full size
  // but silent, and by 2.1 s its sound has played.
  game->Wait(0.9f);
  EXPECT_EQ(scaleOf(), 0);
  game->Wait(0.7f);
  EXPECT_NEAR(scaleOf(), 1, 0.01f);
  EXPECT_EQ(StarSounds(), 0);
  game->Wait(0.5f);
  EXPECT_EQ(StarSounds(), 1) << "level 10's star, out of view, pops in neither now nor later";
  EXPECT_EQ(Stars(GAME_LIST::Level_10).back()->node().LocalScale().x, 1);

  // The first visit used up the news of the star. On the second it stands at full size and the
  // sound count stays at 1.
  Enter();
  game->Wait(2.5f);
  EXPECT_EQ(Stars(GAME_LIST::Level_03).back()->node().LocalScale().x, 1);
  EXPECT_EQ(StarSounds(), 1);
}

TEST_F(LevelSelect, AStarIsJudgedOutOfViewBeforeTheListMovesToItsLevel) {
  // Stored level numbers start at 0, so 9 means level 10, the same level that gets the new star.
  Launch(R"({"PlayLastLevel": 9})");
  GamesConfig::AddGameStar(GAME_LIST::Level_10);
  Enter();
  game->Wait(2.5f);
  EXPECT_LT(std::abs(Button(GAME_LIST::Level_10).node().Position().x),
            UsefulFeatures::CameraSize().x / 2)
      << "the list has come to level 10";
  EXPECT_EQ(Stars(GAME_LIST::Level_10).back()->node().LocalScale().x, 1);
  EXPECT_EQ(StarSounds(), 0);
}

// Level 5 can be brought to the middle, x = 0. Centring level 10 would pull the list past its end,
// so there the list's right edge stops at the container's right edge instead.
TEST_F(LevelSelect, OpensOnTheLevelPlayedLastButNotPastTheEnd) {
  for (const GAME_LIST last : {GAME_LIST::Level_05, GAME_LIST::Level_10}) {
    Launch(R"({"PlayLastLevel": )" + std::to_string(static_cast<int>(last)) + "}");
    Enter();
    const Rect container = List().RectScrollConteiner();
    if (last == GAME_LIST::Level_05) {
      EXPECT_NEAR(Button(last).node().Position().x, 0, 0.5f);
    } else {
      EXPECT_NEAR(ListX() + List().UIScrollView->ScrollViewSize.width, container.Max().x, 0.5f);
    }
    // The bar reports the share of the possible travel already covered. With a list 1400 wide in a
    // container 800 wide, a list moved 300 from its start is at 300 / 600 = 0.5.
    const float bar =
        LevelSelect_General::instance->script_UIScrollBarController->GetPercentPosition();
    EXPECT_NEAR(
        bar,
        (container.x - ListX()) / (List().UIScrollView->ScrollViewSize.width - container.width),
        0.01f);
  }
}

TEST_F(LevelSelect, ATapOpensItsLevelButNotDuringTheFadeNorAtTheEndOfASwipe) {
  Launch();
  Enter();
  // Comes one tick after entering, within the fade. The second of waiting also shows that the tap
  // is dropped rather than kept until the fade ends.
  Tap(GAME_LIST::Level_02);
  game->Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelect") << "a tap while the screen fades in";

  const auto from = Player::PointOn(Button(GAME_LIST::Level_02).node());
  ASSERT_TRUE(from);
  // The list moves along with the finger, so the finger lifts over the button it started on. It
  // must still count as a swipe.
  game->Drag(*from, *from - Vec2(120, 0), 0.6f);
  game->Wait(2);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelect") << "a swipe that ends on a button";

  Tap(GAME_LIST::Level_02);
  game->WaitUntil([] { return Scenes::ActiveName() != "LevelSelect"; }, 3);
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::Level_02);
  EXPECT_THAT(game->Texts("audio", "path"), Contains(HasSubstr("Button_Back")));
}

TEST_F(LevelSelect, TheBackKeyAndTheBackButtonLeaveForTheMainMenu) {
  for (const bool isKey : {true, false}) {
    SCOPED_TRACE(isKey);
    Launch();
    Enter();
    const auto back = [&] {
      if (isKey) return game->Press(Key::Escape);
      game->Tap(*Player::PointOn((*game)["ButtonBack"]));
    };
    back();
    game->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "LevelSelect") << "while the screen fades in";
    // The same action again, now after the fade, shows that the first was refused for its timing
    // and not because the key or button does nothing.
    back();
    game->WaitUntil([] { return Scenes::ActiveName() != "LevelSelect"; }, 3);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  }
}

TEST_F(LevelSelect, TheBarAndTheListFollowEachOther) {
  Launch();
  Enter();
  game->Wait(1);
  UIScrollBarController& bar = *LevelSelect_General::instance->script_UIScrollBarController;
  const float range =
      List().UIScrollView->ScrollViewSize.width - List().RectScrollConteiner().width;

  game->Drag({300, 0}, {0, 0}, 0.5f);
  game->Wait(2);
  ASSERT_LT(ListX(), List().RectScrollConteiner().x);
  EXPECT_NEAR(bar.GetPercentPosition(), (List().RectScrollConteiner().x - ListX()) / range, 0.01f);

  // A press on the track brings the slider under the finger; the list follows its report.
  const Vec2 track{bar.node().Position().x + 200, bar.node().Position().y};
  // The finger stays down until `Up` below, so the moves that follow drag the slider from this
  // place.
  game->Down(track);
  EXPECT_NEAR(bar.script_Slider->node().Position().x, track.x, 0.5f);
  // The bar's share turned back into a list position: a slider at `minPos` gives the container's
  // left edge, one at `maxPos` gives that edge less the whole range.
  const auto listAt = [&](float sliderX) {
    return List().RectScrollConteiner().x -
           range * (sliderX - bar.minPos) / (bar.maxPos - bar.minPos);
  };
  EXPECT_NEAR(ListX(), listAt(track.x), 0.5f);
  // Dragged, the slider reports where it was before each step.
  game->Move(track + Vec2(20, 0));
  game->Move(track + Vec2(40, 0));
  game->Up();
  EXPECT_NEAR(bar.script_Slider->node().Position().x, track.x + 40, 0.5f);
  // The last step goes from 20 to 40 and reports 20, so the list ends one step behind the slider
  // and lifting the finger does not make up for it.
  EXPECT_NEAR(ListX(), listAt(track.x + 20), 0.5f);
}

TEST_F(LevelSelect, ItAndTheMainMenuHandTheMusicOverToEachOther) {
  // Starts less ends, which is 1 while the tune plays and 0 once it has stopped. A tune started
  // twice over would give 2.
  const auto sounding = [this](std::string_view tune) {
    return game->Heard(tune) - game->Ended(tune);
  };
  // Lists the volume of each source on the controller's node, so comparing with a single element
  // also proves that the old tune's source is gone.
  const auto volumes = [] {
    std::vector<float> volumes;
    for (const AudioSource* source : AudioController::Instance().node().GetAll<AudioSource>()) {
      volumes.push_back(source->volume);
    }
    return volumes;
  };
  Start("MainMenu");
  game->Wait(2);
  ASSERT_EQ(sounding("Music/Main_menu"), 1);
  for (const std::string_view scene : {"LevelSelect", "MainMenu", "LevelSelect"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(game->Open(scene));
    game->Wait(2);
    const bool isSelect = scene == "LevelSelect";
    EXPECT_EQ(sounding("Music/Main_menu"), isSelect ? 0 : 1);
    EXPECT_EQ(sounding("Music/Level_select"), isSelect ? 1 : 0);
    EXPECT_THAT(volumes(), testing::ElementsAre(0.15f)) << "one tune, risen to its full volume";
  }
}

TEST_F(LevelSelect, OnlyBackFromALevelItMayAskForARating) {
  for (const GAME_LIST previous : {GAME_LIST::NONE, GAME_LIST::MainMenu, GAME_LIST::Level_01}) {
    SCOPED_TRACE(static_cast<int>(previous));
    const bool isAfterALevel = previous == GAME_LIST::Level_01;
    // A rating is due.
    Launch(R"({"UsesUntilPrompt": 1, "EventsUntilPrompt": 2})");
    // Set between launching and entering: the scene must find it when it opens, and it is all that
    // differs between the three cases.
    Loading_General::prevLoadingScene = previous;
    Enter();
    game->Wait(1);
    EXPECT_EQ(*PopUp_Controller::isPopUpOpen, isAfterALevel);
    EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), isAfterALevel ? 0 : 2)
        << "only a rating that is asked for uses up its turn";
    EXPECT_THAT(game->Texts("open_url", "url"), IsEmpty());
  }
}

}  // namespace
}  // namespace orlo
