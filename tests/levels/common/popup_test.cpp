/*
 * Opens and closes the tutorial pop-up over a running small level and checks the state it shares
 * with the game: the isPopUpOpen flag, the scale of Clock, the waiting of the touch controller and
 * the alpha of the shade. ExpectGameRuns() holds the values that all of these must have once the
 * pop-up is fully gone. The tests open it by the info button or by Show(), and close it by a
 * touch, a key or Hide().
 */
#include "shell/popups/popup_fade_controller.h"
#include "shell/popups/popup_main_container.h"
#include "small_level.h"

namespace orlo {
namespace {

class PopUp : public SmallLevelTest {
 protected:
  PopUp() {
    Begin();
    popUp = game.Get<PopUp_Controller>("PopUps/Tutorial");
  }

  void ExpectGameRuns() {
    EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(level->script_TouchableObjectController->IsWait());
    EXPECT_FALSE(popUp->node().IsActiveSelf());
    EXPECT_EQ(game.Get<SpriteRenderer>("PopUps/Shade").color.a, 0);
  }

  Ref<PopUp_Controller> popUp;
};

TEST_F(PopUp, PausesTheSceneUntilATouchBesideItsPanel) {
  game.Tap(kInfoButton);
  game.Wait(0.6f);
  EXPECT_EQ(popUp->node().Position(), Vec3(0, 0, -97));
  EXPECT_EQ(Clock::Scale(), 0);
  // The drag starts on the ball and inside the panel: it must neither move the ball, as the scene
  // is paused, nor close the pop-up.
  game.Drag({0, 0}, {100, 0});
  game.Wait(1);
  EXPECT_EQ(level->Ball().Position().x, 0);
  EXPECT_TRUE(*PopUp_Controller::isPopUpOpen);

  game.Tap(kHero);
  game.Wait(0.6f);
  ExpectGameRuns();
}

TEST_F(PopUp, LetsGoOfWhatAFingerHoldsAsItOpens) {
  // The finger is never lifted. Opening the pop-up has to release the button, which returns to its
  // full size without its sound.
  game.Down(kBackButton);
  game.Wait(0.3f);
  popUp->Show();
  game.Wait(1);
  EXPECT_EQ(game["Camera/ButtonBack"].LocalScale(), Vec3(1));
  EXPECT_EQ(game.Heard("Button_Back"), 0);
}

TEST_F(PopUp, HidesOnceWheneverAndHoweverOftenItIsAsked) {
  // The moments run from no wait at all, through an opening barely begun and one halfway, to a
  // pop-up fully open.
  for (const float moment : {0.0f, 0.02f, 0.25f, 1.0f}) {
    SCOPED_TRACE(moment);
    popUp->Show();
    game.Wait(moment);
    int hides = 0;
    popUp->OnPopUpHide = {popUp.get(), [&](auto&) { ++hides; }};
    popUp->Hide();
    game.Wait(0.3f);
    // The key is a second request while the hiding may still be going on; it must neither add a
    // hide event nor keep the pop-up open.
    game.Press(Key::Menu);
    game.Wait(0.25f);
    ExpectGameRuns();
    game.Wait(1);
    ExpectGameRuns();
    // The comparison counts as 0 or 1: no event is due when Hide() follows Show() without a wait,
    // and exactly one otherwise.
    EXPECT_EQ(hides, moment > 0);
  }
}

TEST_F(PopUp, TheShadeFadesFromWhereItIsAndNeverFlashes) {
  const SpriteRenderer& shade = game.Get<SpriteRenderer>("PopUps/Shade");
  // Each tick's change is at most a tick's share of the whole fade.
  const float most = PopUp_FadeController::instance->maxFadeInValue / 255.0f / 30 + 1e-3f;
  // A failed ASSERT_LE leaves only this lambda, so the steps after it still run.
  const auto expectSmooth = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) {
      const float before = shade.color.a;
      game.Tick();
      ASSERT_LE(std::abs(shade.color.a - before), most) << t << " s";
    }
  };
  {
    SCOPED_TRACE("over a scene that is already darkened, as level 10 does behind its baskets");
    // The shade is dark before the pop-up opens, so the pop-up's own fade has to start from that
    // alpha and not from 0.
    PopUp_FadeController::instance->FadeIn(-8);
    game.Wait(1);
    popUp->Show();
    expectSmooth(1);
    popUp->Hide();
    game.Wait(1);
  }
  {
    SCOPED_TRACE("closed halfway through its darkening");
    popUp->Show();
    game.Wait(0.25f);
    popUp->Hide();
    expectSmooth(1);
    EXPECT_EQ(shade.color.a, 0);
  }
}

TEST_F(PopUp, ItsHideEventFindsTheGameRunning) {
  popUp->Show();
  game.Wait(1);
  bool couldOpenAnother = false;
  // Both values are read inside the callback, since after the wait they would hold in any case.
  popUp->OnPopUpHide = {popUp.get(), [&](auto&) {
                          couldOpenAnother = !*PopUp_Controller::isPopUpOpen && Clock::Scale() == 1;
                        }};
  game.Press(Key::Menu);
  game.Wait(1);
  EXPECT_TRUE(couldOpenAnother);
}

TEST_F(PopUp, OneThatGoesWithItsSceneDoesNotLeaveTheNextPaused) {
  popUp->Show();
  game.Wait(1);
  // The scene is replaced while the pop-up is open and nobody calls Hide(). The flag and the clock
  // outlast the scene, so its going has to reset them.
  game.Open("Loading");
  EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);
  EXPECT_EQ(Clock::Scale(), 1);
}

}  // namespace
}  // namespace orlo
