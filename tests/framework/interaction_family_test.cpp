/*
 * Checks components that carry out an action when they are sent: changing scene, showing and
 * hiding, opening a URL, setting the orientation, muting, and swelling or tinting on a press. Each
 * test builds its nodes from JSON, triggers them with FullSend, or with OnPress and OnHover for
 * the effects, and reads the result from the scene, SceneManager or what the device was told.
 * FullSend first passes a gate that can refuse the send, whereas ChangeScene skips it. The last
 * test covers the receiver that reacts to parameters handed to a scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/platform/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade.h"
#include "framework/core/scene_manager.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/global_scheduler.h"
#include "framework/scheduling/interactions.h"
#include "framework/scheduling/parameter_receivers.h"
#include "framework/scheduling/pause_manager.h"
#include "framework/scheduling/shade_schedulers.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vesk::Core::SceneManager;

class InteractionFamily : public PointerStage {
 protected:
  // Hides the inherited Load so that the level list is in place before any node is built. The next
  // and previous interactions take their scenes from its order.
  void Load(std::string_view nodes) {
    stage.AddResource("LevelInformation.txt", R"(["Framework_Departure", "Framework_Arrival"])");
    PointerStage::Load(nodes);
  }
  template <class T>
  T& Get(std::string_view path) {
    return stage.Get<T>(path);
  }
};

TEST_F(InteractionFamily, ASceneChangeFadesHandsItsParametersOnAndResumesThePause) {
  Load(R"([{"name": "Go", "ChangeSceneInteraction": {
    "m_stageToLoadOnClick": "Framework_Arrival", "m_fadeTime": 0.2, "m_timeBeetweenSends": 0,
    "m_parameters": [{"m_parameterName": "Planet", "m_parameterValue": "Saturn"}]}}])");
  // Paused beforehand so that the send has something to undo; the pause action is part of
  // FullSend.
  PauseManager::Pause();
  auto& go = Get<ChangeSceneInteraction>("Go");
  go.FullSend();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(CameraFade::InstanceExists());
  ASSERT_TRUE(SceneManager::IsLoading());

  // A second send during the fade is refused by the gate, pause action and all; past the gate,
  // the change itself refuses it.
  PauseManager::Pause();
  // The time between sends is 0, so the refusal comes from the loading alone and not from sending
  // too soon. The pause staying on shows that nothing of the send was carried out.
  go.FullSend();
  EXPECT_TRUE(PauseManager::IsPaused());
  // Now the gate lets the send pass during loading, so the pause is lifted. The scene change is
  // still refused, which the direct call to ChangeScene shows by returning false.
  go.SetCanCallWhenLoadingScene(true);
  go.FullSend();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(go.ChangeScene());
  // The limit of 1 s leaves room for the fade of 0.2 s.
  stage.WaitUntil([] { return Scenes::ActiveName() == "Framework_Arrival"; }, 1);
  // What was set on the interaction in the old scene is now among the current parameters of the
  // new one.
  EXPECT_EQ(SceneManager::GetCurrentSceneParameters().GetParameterValue("Planet"), Value("Saturn"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(InteractionFamily, AChangeToNoSceneStaysButHandsTheParametersOn) {
  Load(R"([
    {"name": "Nowhere", "ChangeSceneInteraction": {
      "m_parameters": [{"m_parameterName": "Left", "m_parameterValue": "yes"}]}},
    {"name": "Next", "NextLevelByIndexInteraction": {}},
    {"name": "Back", "PreviousLevelByIndexInteraction": {}},
    {"name": "Again", "RetryLevelInteraction": {"m_stageToLoadOnClick": "Elsewhere"}}])");
  // No scene is named, so the change reports false and starts no fade. The parameter is stored all
  // the same and waits for the next scene that does load.
  EXPECT_FALSE(Get<ChangeSceneInteraction>("Nowhere").ChangeScene());
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_TRUE(SceneManager::ParametersToPassToNextScene().ContainsParameterName("Left"));
  // The stage's scene is in no list, so neither neighbour exists.
  EXPECT_EQ(Get<NextLevelByIndexInteraction>("Next").StageToLoadOnClick(), "Framework_Departure");
  EXPECT_EQ(Get<PreviousLevelByIndexInteraction>("Back").StageToLoadOnClick(), "");
  EXPECT_FALSE(Get<PreviousLevelByIndexInteraction>("Back").ChangeScene());
  // The scene given in the data is ignored: a retry names the scene that is active.
  EXPECT_EQ(Get<RetryLevelInteraction>("Again").StageToLoadOnClick(), "Stage");
}

TEST_F(InteractionFamily, ShowingAndHidingActsAtOnceOrAfterItsDelay) {
  Load(R"([
    {"name": "Both", "ShowInteraction": {"m_targetToShow": "/Star", "m_targetToHide": "/Star"}},
    {"name": "Star"},
    {"name": "Moon", "active": false},
    {"name": "Sun"},
    {"name": "Switch", "ShowHideInteraction": {"m_targets": [
      {"m_objectToApply": "/Moon", "m_action": "Show"},
      {"m_objectToApply": "/Sun", "m_action": "HideFinish", "m_delayToCallAction": 0.5}]}}])");
  // The same node is both shown and hidden. It ends hidden, so the hiding has the last word.
  Get<ShowInteraction>("Both").FullSend();
  EXPECT_FALSE(stage["Star"].IsActiveSelf());

  // Creates the host that counts delayed calls before an action with a delay is sent.
  GlobalScheduler::Instance();
  Get<ShowHideInteraction>("Switch").FullSend();
  EXPECT_TRUE(stage["Moon"].IsActiveSelf());
  EXPECT_TRUE(stage["Sun"].IsActiveSelf());
  // Moon has no delay and changed within the send. Sun must last through these 0.4 s and be gone
  // after 0.6 s, on either side of its 0.5 s.
  stage.Wait(0.4f);
  EXPECT_TRUE(stage["Sun"].IsActiveSelf());
  stage.Wait(0.2f);
  EXPECT_FALSE(stage["Sun"].IsActiveSelf());
}

TEST_F(InteractionFamily, TheAppInteractionsReachTheDevice) {
  Load(R"([
    {"name": "Site", "URLInteraction": {"m_url": "https://example.org/orlo"}},
    {"name": "Empty", "URLInteraction": {"m_url": ""}},
    {"name": "Turn", "OrientationSetterInteraction": {}}])");
  Get<URLInteraction>("Site").FullSend();
  Get<URLInteraction>("Empty").FullSend();
  // Two sends, one address: the interaction without a URL does not reach the device.
  EXPECT_THAT(stage.Texts("open_url", "url"), ElementsAre("https://example.org/orlo"));

  // Makes Portrait the only direction allowed, which is the first report. The second comes from
  // the interaction, which adds both landscape directions and keeps Portrait.
  Device::SetAutoRotates(ScreenOrientation::Portrait, true);
  Get<OrientationSetterInteraction>("Turn").FullSend();
  EXPECT_THAT(stage.Texts("orientation", "allowed"),
              ElementsAre("Portrait", "Portrait LandscapeLeft LandscapeRight"));
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::AutoRotation);
}

/// A sound manager whose music mute holds only while the music has volume, as the real one's.
struct FakeAudio {
  static inline bool musicMuted = false;
  static inline float musicVolume = 1;
  // The first argument is ignored, here and in SetMuted, so both of its values share one flag.
  static bool IsMuted(bool) { return musicMuted; }
  // At volume 0 a call with false still leaves the music muted. The toggle must therefore ask the
  // manager for the state and not trust its own request.
  static void SetMuted(bool, bool muted) { musicMuted = muted || musicVolume <= 0; }
};

TEST_F(InteractionFamily, TheMuteToggleFollowsTheAudioManager) {
  Load(R"([{"name": "Music", "MuteInteraction": {"m_timeBeetweenSends": 0}},
           {"name": "Lone", "MuteInteraction": {"m_timeBeetweenSends": 0}}])");
  // Without a manager the toggle flips itself only.
  Get<MuteInteraction>("Lone").FullSend();
  EXPECT_TRUE(Get<MuteInteraction>("Lone").IsMuted());

  // The manager is static and serves every toggle, so the test removes it again at its end.
  MuteInteraction::SetAudioManager({&FakeAudio::IsMuted, &FakeAudio::SetMuted});
  auto& mute = Get<MuteInteraction>("Music");
  mute.FullSend();
  EXPECT_TRUE(FakeAudio::musicMuted);
  EXPECT_TRUE(mute.IsMuted());
  mute.FullSend();
  EXPECT_FALSE(FakeAudio::musicMuted);

  // At volume 0 unmuting does not hold, and the next tick shows it muted.
  FakeAudio::musicVolume = 0;
  // Changed behind the toggle's back, so only reading the manager on the tick can bring the toggle
  // into line.
  FakeAudio::musicMuted = true;
  stage.Tick();
  EXPECT_TRUE(mute.IsMuted());
  // Asks for unmuting, but the volume is 0: false || 0 <= 0 stays true. The toggle has to show
  // muted again after the tick.
  mute.FullSend();
  EXPECT_TRUE(FakeAudio::musicMuted);
  stage.Tick();
  EXPECT_TRUE(mute.IsMuted());
  MuteInteraction::SetAudioManager({});
}

TEST_F(InteractionFamily, AScaleEffectSwellsWhilePressedAndRestsWhereItIsLeft) {
  Load(R"([{"name": "Button", "scale": [2, 2, 1], "BoxCollider": {"size": [100, 100]},
            "ScaleEffectInteraction": {}}])");
  auto& effect = Get<ScaleEffectInteraction>("Button");
  // One tick at the resting scale before the first press.
  stage.Tick();
  effect.OnPress(true);
  stage.Wait(0.25f);
  // A press adds 5 %: 2 * 1.05 = 2.1. The depth keeps its 1, as the effect works on x and y.
  EXPECT_NEAR(stage["Button"].LocalScale().x, 2.1f, 1e-3f);
  EXPECT_NEAR(stage["Button"].LocalScale().z, 1, 1e-3f);
  effect.OnPress(false);
  stage.Wait(0.25f);
  EXPECT_NEAR(stage["Button"].LocalScale().x, 2, 1e-3f);
  effect.OnHover(true);
  stage.Wait(0.25f);
  // Hovering adds 10 % to the resting scale, not to the pressed one: 2 * 1.1 = 2.2.
  EXPECT_NEAR(stage["Button"].LocalScale().y, 2.2f, 1e-3f);
}

TEST_F(InteractionFamily, AColourEffectTintsFromTheColourItShowsAndComesBackToIt) {
  // With a material too the sprite is drawn in its own colour times the material's.
  for (const char* material : {"", R"(, "material": "Sprite")"}) {
    SCOPED_TRACE(material);
    Load(fmt::format(R"([{{"name": "Button", "BoxCollider": {{"size": [100, 100]}},
      "SpriteRenderer": {{"sprite": "White", "size": [100, 100], "color": "#ff8000"{}}},
      "ColorEffectInteraction": {{}}}}])",
                     material));
    // Each pass loads new nodes, so these references are taken after Load and hold for this pass
    // only.
    auto& effect = Get<ColorEffectInteraction>("Button");
    auto& sprite = Get<SpriteRenderer>("Button");
    // The colour on the screen. The checks compare this one, since with a material the sprite's
    // own colour is only one factor of it.
    const auto drawn = [&] {
      return sprite.material ? sprite.material->color * sprite.color : sprite.color;
    };
    const Color orange = sprite.color;
    // The effect has read its resting colour by the end of this tick, and it is the sprite's
    // orange, not a fixed default.
    stage.Tick();
    EXPECT_EQ(effect.defaultColor(), orange);

    effect.OnPress(true);
    EXPECT_EQ(drawn(), orange);  // Not white: the tint starts where the button is.
    stage.Tick();
    // Orange is (1, 0.5, 0), so on the way to grey red must fall and blue must rise. Both changes
    // are checked after a single tick, before the tint has ended.
    EXPECT_LT(sprite.color.r, orange.r);  // On its way to grey.
    EXPECT_GT(sprite.color.b, orange.b);
    stage.Wait(0.25f);
    EXPECT_EQ(drawn(), effect.pressed);

    effect.OnPress(false);
    stage.Wait(0.25f);
    EXPECT_EQ(drawn(), orange);
  }
}

TEST_F(InteractionFamily, AColourEffectWithNothingToTintSwitchesItselfOff) {
  Load(R"([{"name": "Bare", "ColorEffectInteraction": {}}])");
  stage.Tick();
  // The node has no sprite, so the component has found nothing to colour and is off after one
  // tick.
  EXPECT_FALSE(Get<ColorEffectInteraction>("Bare").IsEnabled());
}

/// A receiver in the arriving room hides a node and runs a call when "Planet" arrives.
TEST_F(InteractionFamily, AReceiverReactsToTheParametersThatArrive) {
  Load(R"([
    {"name": "Hidden"},
    {"name": "Later"},
    {"name": "Receiver", "ParameterNameReceiver": {
      "m_objectsToEnableOrDisable": [
        {"m_objectToApply": "/Hidden", "m_stateActionsList": [
          {"m_stateToMakeAction": "Planet", "m_action": "HideFinish"},
          {"m_stateToMakeAction": "Planet", "m_action": "Show"}]},
        {"m_objectToApply": "/Later", "m_stateActionsList": [
          {"m_stateToMakeAction": "Planet", "m_action": "Hide", "m_delayToCallAction": 0.3}]}],
      "m_parametersCallback": [{"m_parameterName": "Planet"}]}},
    {"name": "Deaf", "ParameterNameReceiver": {"m_eventMoment": "EnableDisable",
      "m_objectsToEnableOrDisable": [{"m_objectToApply": "/Deaf", "m_stateActionsList": [
        {"m_stateToMakeAction": "Moon", "m_action": "HideFinish"}]}]}}])");
  int calls = 0;
  // The listener belongs to no object and counts in a local variable by reference, so it must not
  // be called after the test has ended.
  Get<ParameterNameReceiver>("Receiver")
      .ParametersCallback()[0]
      .OnParameterReceivedCallback.AddListener(Event<>::Listener::Ownerless([&] { ++calls; }));

  SceneManager::AddParameter("Planet", "Saturn", false, true);
  // Checked without a tick, so the receiver reacts within AddParameter. Two actions are listed for
  // the same name, and the node is hidden although a Show follows the HideFinish.
  EXPECT_FALSE(stage["Hidden"].IsActiveSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stage["Later"].IsActiveSelf());
  // Later has a delay of 0.3 s: it is still active right after the parameter came and gone 0.4 s
  // on.
  stage.Wait(0.4f);
  EXPECT_FALSE(stage["Later"].IsActiveSelf());

  // A name that no entry lists runs no callback.
  SceneManager::AddParameter("Unknown", 1, false, true);
  EXPECT_EQ(calls, 1);

  // With the EnableDisable moment the receiver listens only while it is enabled, so the first
  // "Moon" passes it by. The one added after it is enabled again hides the receiver's own node.
  Get<ParameterNameReceiver>("Deaf").SetEnabled(false);
  SceneManager::AddParameter("Moon", 1, false, true);
  EXPECT_TRUE(stage["Deaf"].IsActiveSelf());
  Get<ParameterNameReceiver>("Deaf").SetEnabled(true);
  SceneManager::AddParameter("Moon", 2, false, true);
  EXPECT_FALSE(stage["Deaf"].IsActiveSelf());
}

}  // namespace
}  // namespace orlo
