/*
 * Plays whole fixture scenes with taps, keys and a mouse, and judges them by panel states,
 * recorded sounds, focus and the colours on screen. The fixture registers the component types,
 * opens the menu and ticks once before each test. From there a touch passes through a button to a
 * panel, the pause, a scene change or the mute, and waits let the timed parts finish. The tests
 * end by asking the stage for faults.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade.h"
#include "framework/core/scene_manager.h"
#include "framework/input/focus_container.h"
#include "framework/module.h"
#include "framework/scheduling/interactions.h"
#include "framework/scheduling/pause_manager.h"
#include "framework/scheduling/scheduled_container.h"
#include "media/audio_manager.h"
#include "media/module.h"
#include "support/mouse.h"
#include "support/stage.h"

namespace orlo {
namespace {

using enum PanelStateEnum;
using testing::ElementsAre;
using testing::IsEmpty;
using Vesk::Core::SceneManager;

// Adds up the gaps of the four channels. One step of 1/255 in each gives about 0.016 and passes,
// while a gap of 0.03 in a single channel fails.
MATCHER_P(IsNear, expected, "") {
  const Color gap = arg - expected;
  return std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b) + std::abs(gap.a) < 0.02f;
}

// Points in view coordinates. The last two lie on buttons inside panels, so they are tapped only
// after the panel has opened.
constexpr Vec2 kOpen{-300, -250};
constexpr Vec2 kPause{0, -250};
constexpr Vec2 kTravel{300, -250};
constexpr Vec2 kClose{0, -60};
constexpr Vec2 kResume{0, 0};

/// The menu of the fixtures, played by touches.
class FixtureMenu : public testing::Test {
 protected:
  FixtureMenu() {
    RegisterFramework();
    RegisterMedia();
    EXPECT_TRUE(stage.Open("Framework_Menu"));
    stage.Tick();
  }
  bool Shown(std::string_view path) { return stage[path].IsActiveInHierarchy(); }
  PanelStateEnum State(std::string_view path) {
    return stage.Get<ScheduledContainer>(path).PanelState();
  }

  // Reads the audio paths and then empties the whole event list, so each call reports only what
  // sounded since the last one. Events of other kinds are lost with it.
  std::vector<std::string> Sounds() {
    std::vector<std::string> sounds = stage.Texts("audio", "path");
    stage.TakeEvents();
    return sounds;
  }

  Stage stage;
};

TEST_F(FixtureMenu, AButtonOpensAPanelThatTakesTheFocusFromTheStarAndAnotherClosesIt) {
  stage.Tap(kOpen);
  EXPECT_EQ(State("Overlay/Panel"), Opening);
  EXPECT_THAT(Sounds(), ElementsAre("Sounds/Effects/UI/PopUp_Show"));
  // Straight after the tap the panel is still Opening; 0.4 seconds take it to Opened, when its
  // focus and its colour can be tested.
  stage.Wait(0.4f);
  EXPECT_EQ(State("Overlay/Panel"), Opened);
  EXPECT_EQ(FocusContainer::GetFocus(), stage["Overlay/Panel"].Get<FocusContainer>());
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {200, 150}),
            (Color{0x33 / 255.0f, 0x27 / 255.0f, 0x8a / 255.0f, 1}));

  // The key reaches the bell of the focused panel, not the star outside it.
  stage.Press(Key::Space);
  EXPECT_TRUE(Shown("Overlay/Panel/Bell/Ring"));
  EXPECT_FALSE(Shown("Star/Light"));

  stage.Tap(kClose);
  stage.Wait(0.5f);
  EXPECT_FALSE(Shown("Overlay/Panel"));
  // With the panel gone nothing holds the focus, and the same key then reaches the star.
  EXPECT_EQ(FocusContainer::GetFocus(), nullptr);
  stage.Wait(1);  // The close button's cooldown has no say over the star.
  stage.Press(Key::Space);
  EXPECT_TRUE(Shown("Star/Light"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(FixtureMenu, APauseButtonStopsGameTimeBehindItsPanelUntilResumed) {
  const auto moonY = [this] { return stage["Moon"].Position().y; };
  stage.Tap(kPause);
  EXPECT_THAT(Sounds(), ElementsAre("Sounds/Effects/UI/Button_Tap"));
  stage.Wait(0.4f);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(State("Overlay/PausePanel"), Opened);
  // The moon stands in for game time. The heights are compared exactly, because a paused moon may
  // not move at all, while the panel itself still opened during the pause.
  const float still = moonY();
  stage.Wait(0.5f);
  EXPECT_EQ(moonY(), still);
  // The pressed button took its grey, never a flash of white.
  EXPECT_NE(stage.Get<SpriteRenderer>("Pause").color, kWhite);

  stage.Tap(kResume);
  stage.Wait(0.5f);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(Shown("Overlay/PausePanel"));
  stage.Wait(0.3f);
  EXPECT_NE(moonY(), still);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(FixtureMenu, ATravelButtonFadesToTheOrbitWithAParameterThatShowsSaturn) {
  stage.Tap(kTravel);
  EXPECT_THAT(Sounds(), ElementsAre("Sounds/Effects/UI/Button_Play"));
  // The tap starts the fade and the loading at once, but the menu is still the active scene a
  // quarter of a second later. The scene must not change before the fade has had time to cover it.
  EXPECT_TRUE(CameraFade::InstanceExists());
  EXPECT_TRUE(SceneManager::IsLoading());
  stage.Wait(0.25f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Menu");
  ASSERT_TRUE(stage.WaitUntil([] { return Scenes::ActiveName() == "Framework_Orbit"; }, 1));
  EXPECT_EQ(SceneManager::GetCurrentSceneParameters().GetParameterValue("Planet"), Value("Saturn"));
  EXPECT_TRUE(Shown("Saturn"));
  // The pixel is read only once the fade has gone, since a fade still on screen would alter the
  // gold.
  ASSERT_TRUE(stage.WaitUntil([] { return !CameraFade::InstanceExists(); }, 1));
  const Color gold{1, 0xd2 / 255.0f, 0x3f / 255.0f, 1};
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {0, 0}), gold);

  // And back, with nothing handed over this time.
  stage.Tap({-380, -280});
  ASSERT_TRUE(stage.WaitUntil([] { return Scenes::ActiveName() == "Framework_Menu"; }, 1.5f));
  // A parameter belongs to one journey: "Planet" from the way out must not be found after the way
  // back.
  EXPECT_FALSE(SceneManager::GetCurrentSceneParameters().ContainsParameterName("Planet"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(FixtureMenu, AMuteButtonSilencesTheOtherButtonsAndUnmutesThemAgain) {
  stage.Tap({420, 280});
  EXPECT_TRUE(AudioManager::Instance().EffectSoundIsMuted());
  EXPECT_TRUE(stage.Get<MuteInteraction>("Mute").IsMuted());
  // Throws away what the mute tap itself may have recorded, so that the next list covers the open
  // button alone.
  Sounds();
  stage.Tap(kOpen);
  EXPECT_THAT(Sounds(), IsEmpty());
  // The panel did open, so the silence comes from the mute and not from a tap that missed.
  EXPECT_TRUE(Shown("Overlay/Panel"));

  stage.Wait(1);
  stage.Tap({420, 280});
  EXPECT_FALSE(AudioManager::Instance().EffectSoundIsMuted());
  // The panel from the first tap has not been closed; only the sound of this second tap matters
  // here.
  stage.Tap(kOpen);
  EXPECT_THAT(Sounds(), ElementsAre("Sounds/Effects/UI/PopUp_Show"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(FixtureMenu, WithAMouseTheMuteButtonTintsOnHoverAndPressAndADragIsNoClick) {
  Mouse mouse(stage);
  const Vec2 mute{420, 280};
  const auto shown = [&] { return Stage::ColorAt(stage.Shot(), mute); };
  // Taken before the mouse comes near, and compared exactly with the colour after it has left.
  const Color rest = shown();
  mouse.Move(mute);
  // The tint takes time to settle, so each change of state gets 0.3 seconds before its colour is
  // read.
  stage.Wait(0.3f);
  EXPECT_THAT(shown(), IsNear(Color{0.6f, 1, 0.2f, 1}));

  // Held and moved 12 pixels, past the mouse's click distance: no click.
  mouse.Down(mute);
  stage.Wait(0.3f);
  EXPECT_THAT(shown(), IsNear(Color{0.5f, 0.5f, 0.5f, 1}));
  // 12.8 view units are the 12 pixels, so a pixel is about 1.07 units, and the drag is made in two
  // moves of 6 pixels.
  mouse.Move(mute + Vec2(6.4f, 0));
  mouse.Move(mute + Vec2(12.8f, 0));
  mouse.Up();
  stage.Wait(0.3f);
  EXPECT_FALSE(AudioManager::Instance().EffectSoundIsMuted());
  // The drag ended with the mouse still over the button, so the tint returns to that of hovering
  // and not to the colour at rest.
  EXPECT_THAT(shown(), IsNear(Color{0.6f, 1, 0.2f, 1}));

  // Pressed and let go on the same spot, this does count as a click, even with no time between.
  mouse.Down(mute);
  mouse.Up();
  EXPECT_TRUE(AudioManager::Instance().EffectSoundIsMuted());
  mouse.Move({0, 100});
  stage.Wait(0.3f);
  EXPECT_EQ(shown(), rest);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

}  // namespace
}  // namespace orlo
