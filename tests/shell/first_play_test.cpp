#include <gmock/gmock.h>

#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "media/config_main.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_rate_app.h"
#include "shell/popups/popup_settings.h"
#include "shell_game.h"

namespace orlo {
namespace {

/// A child's fingers on the real game: every step is a touch on what can be seen.
class Child {
 public:
  explicit Child(Driver& game) : game_(game) {}

  /// Waits for the scene, as a child waits for the screen to change.
  void WaitFor(std::string_view scene, float mostSeconds = 30) {
    ASSERT_TRUE(game_.WaitUntil([&] { return Scenes::ActiveName() == scene; }, mostSeconds))
        << "still in " << Scenes::ActiveName();
    game_.Wait(1);  // the scene fades in
  }
  void Tap(const Node& thing) {
    TapOn(game_, thing);
    game_.Wait(0.5f);
  }
  void TapMenu(ButtonType type) { Tap(MenuButton(type)); }
  /// A touch beside the pop-up's panel closes it.
  void TapBesidePopUp() {
    game_.Tap({-600, -340});
    game_.Wait(1);
    ASSERT_FALSE(*PopUp_Controller::isPopUpOpen);
  }
  void WaitForPopUp() {
    game_.Wait(1);
    ASSERT_TRUE(*PopUp_Controller::isPopUpOpen);
  }

 private:
  Driver& game_;
};

std::vector<LevelSelect_AchivStar*> StarsOfLevel1() {
  return LevelButton(GAME_LIST::Level_01).node().GetAllBelow<LevelSelect_AchivStar>();
}

TEST(FirstPlay, ByTouchesAloneALevelIsWonAndItsStarAndTheSettingsOutlastARestart) {
  TemporaryFolder data;
  {
    Driver game("Loading", {.dataFolder = data.path()});
    Child child(game);

    // The introduction, then the menu.
    child.WaitFor("MainMenu", 10);

    // The music and the effects off, in the settings.
    child.TapMenu(ButtonType::settings);
    child.WaitForPopUp();
    child.Tap(*World::Find<PopUp_Settings>()->node().Find("Music"));
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    child.TapBesidePopUp();

    // The rating prompt asks a grown-up, and a gate closed unanswered opens nothing.
    child.TapMenu(ButtonType::rate);
    child.WaitForPopUp();
    child.Tap(*World::Find<PopUp_RateApp>()->node().Find("Rate"));
    child.WaitForPopUp();
    child.TapBesidePopUp();

    // The first play goes straight into level 1, through its story.
    child.TapMenu(ButtonType::play);
    child.WaitFor("Loading");
    EXPECT_EQ(game.Get<Label>("Story/Caption").text, "A Cart Full of Stars");
    child.WaitFor("Level_01");

    // The tutorial, and back to the game.
    auto* level = World::Find<GamesMainClass>();
    ASSERT_TRUE(level);
    child.Tap(level->BtnTutor()->node());
    child.WaitForPopUp();
    game.Wait(3);
    child.TapBesidePopUp();

    ASSERT_TRUE(Player::Solve(game, 600)) << "stalled in " << Scenes::ActiveName();
    EXPECT_EQ(GamesConfig::GetGameStar(GAME_LIST::Level_01), 1);

    // The game goes on into level 2, whose back button leads to the level select.
    child.WaitFor("Level_02", 60);
    child.Tap(*World::FindNode("ButtonBack"));
    child.WaitFor("Loading");
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "LevelSelect"; }, 20));
    game.Wait(0.5f);
    ASSERT_EQ(StarsOfLevel1().size(), 1u);
    EXPECT_EQ(StarsOfLevel1()[0]->node().LocalScale().x, 0) << "the new star is about to pop in";
    game.Wait(2);
    EXPECT_EQ(StarsOfLevel1()[0]->node().LocalScale().x, 1);

    EXPECT_THAT(game.Faults(), IsEmpty());
    EXPECT_THAT(game.Texts("open_url", "url"), IsEmpty());
  }
  {
    Driver game("Loading", {.dataFolder = data.path()});
    Child child(game);
    child.WaitFor("MainMenu", 10);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    child.TapMenu(ButtonType::settings);
    child.WaitForPopUp();
    EXPECT_THAT(World::Find<PopUp_Settings>()->node().Find("Music/Text")->Get<Label>()->text,
                HasSubstr("off"));
    child.TapBesidePopUp();

    // Now play leads to the level select, where the star simply stands.
    child.TapMenu(ButtonType::play);
    child.WaitFor("LevelSelect", 5);
    ASSERT_EQ(StarsOfLevel1().size(), 1u);
    EXPECT_EQ(StarsOfLevel1()[0]->node().LocalScale().x, 1);
    EXPECT_THAT(game.Texts("audio", "path"), Not(Contains(HasSubstr("Music/"))));
    EXPECT_THAT(game.Faults(), IsEmpty());
    EXPECT_THAT(game.Texts("open_url", "url"), IsEmpty());
  }
}

TEST(FirstPlay, TheBackKeyClosesTheTutorialAndLeavesTheLevelTogether) {
  Driver game("Level_01");
  Child child(game);
  game.Wait(2);
  child.Tap(World::Find<GamesMainClass>()->BtnTutor()->node());
  child.WaitForPopUp();
  game.Press(Key::Escape);
  game.Wait(1);
  EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);
  EXPECT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Loading"; }, 3));
  EXPECT_THAT(game.Faults(), IsEmpty());
}

}  // namespace
}  // namespace orlo
