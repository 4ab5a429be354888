/*
 * Bridges two scenes: it shows a story or facts while it loads the target's atlases one by one,
 * and then the scene itself, which is held back in the background. The atlases, the scene and the
 * end of the text each have a flag, and `ChangeScene` is called after each is set; once all three
 * hold, it plans the leaving. The skip button and the timer go straight to `OnChangeSceneStart`,
 * which fades to black before the new scene is let in. The static target and previous scene carry
 * the choice from one scene to the next.
 */
#include "shell/loading/loading_general.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/render/atlas.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade_controller.h"
#include "levels/common/games_config.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "media/languages.h"
#include "media/localization.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/loading/level_resources.h"
#include "shell/loading/loading_buttons.h"
#include "shell/loading/loading_story.h"
#include "shell/loading/loading_timer.h"

namespace orlo {
namespace {

/// From the end of the opening fade to the first atlas, and from the story's end to leaving.
constexpr float kBreathSeconds = 0.5f;
constexpr float kJapaneseLineSpacing = 12;
constexpr char kLeaveCall[] = "OnChangeSceneStart";
/// How long the narration button takes to shrink away once it has been used.
constexpr float kNarrationHideSeconds = 0.3f;

/// The scene that a target stands for.
GAME_LIST SceneOf(GAME_LIST target) {
  if (target == GAME_LIST::NONE) return GAME_LIST::MainMenu;
  return target == GAME_LIST::GameComplete ? GAME_LIST::Level_01 : target;
}

}  // namespace

void Loading_General::Describe(TypeBuilder<Loading_General>& type) {
  using Self = Loading_General;
  type.Base<GamesMainTouchableController>()
      .Field("script_Story", &Self::script_Story)
      .Field("script_TimerController", &Self::script_TimerController)
      .Field("script_ButtonSkip", &Self::script_ButtonSkip)
      .Field("script_DelayButton", &Self::script_DelayButton)
      .Field("textHelp", &Self::textHelp)
      .Field("list_BoyImg", &Self::list_BoyImg)
      .Field("settingsDelayTime", &Self::settingsDelayTime);
}

// Frees the last scene's atlases before `OnStart` loads this screen's own, which could otherwise
// be freed with them.
void Loading_General::OnCreate() { SpriteTexturesController::removeAllTextures(); }

void Loading_General::OnStart() {
  if (ConfigMain::CurrentLanguage() == "ja") textHelp->lineSpacing = kJapaneseLineSpacing;
  sceneStartTime = Clock::SinceSceneLoad();
  GamesMainTouchableController::OnStart();
  ConfigMain::OnInit();

  Node& picture = *Random::Pick(list_BoyImg);
  // Being active marks the choice: `ReleaseOwnPictures` later finds the hero's picture by it.
  picture.SetActive(true);
  SpriteTexturesController::ChangeAllSpriteRenderTexturesInScene();
  SpriteTexturesController::ChangeTexturesAllChild(picture);
  AudioController::Instance().SetSxfAllow(true);
  AudioController::Instance().SetVoiceAllow(true);

  const std::string sceneName = GamesConfig::GetStringByGameList(SceneOf(loadingScene));
  if (!Scenes::Exists(sceneName)) {
    Log::Error("The scene {} is not in this build", sceneName);
    loadingScene = GAME_LIST::SelectGame;
  }
  // Kept before `SceneOf` narrows the target: `GameComplete` is passed to the story as such, but
  // opens `Level_01`. It is taken after the check above, so a missing scene brings the level
  // select's text and not the story of a level that cannot open.
  storyTarget = loadingScene;
  ShowStoryOrFacts();
  loadingScene = SceneOf(loadingScene);
  ShowButtonSkip();

  script_TimerController->OnTimerControllerComplete = {this, &Loading_General::OnChangeSceneStart};
  Device::KeepAwake(true);
  CameraFadeController::CameraFadeOut({this, &Loading_General::Loading});
}

void Loading_General::ShowStoryOrFacts() {
  // Set before the text starts, so that an end reported from within either call below is heard.
  script_Story->OnStoryComplete = {this, &Loading_General::OnStoryComplete};
  // The level select gets facts in place of a story, unless no scene came before it.
  const bool hasStory =
      storyTarget != GAME_LIST::SelectGame || *prevLoadingScene == GAME_LIST::NONE;
  textHelp->node().SetActive(hasStory);
  if (!hasStory) return script_Story->SetFacts();

  script_Story->SetStory(storyTarget, prevLoadingScene);
  script_TouchableObjectController->AddWatchObject(*script_DelayButton);
  script_DelayButton->OnButtonsMainAction = {this, &Loading_General::OnNarrationClick};
  SetNarrationCaption();
}

void Loading_General::OnStoryComplete() {
  isVoiceEnd = true;
  ChangeScene();
}

void Loading_General::SetNarrationCaption() {
  textHelp->text = Localization::getLocalizedString(
      ConfigMain::IsPlayStory() ? "Loading_Narration_On" : "Loading_Narration_Off");
}

void Loading_General::OnNarrationClick(ButtonsMain& button) {
  // Once a visit: it hears no more touches at once, and shrinks away before it goes.
  Node* shown = &button.node();
  script_TouchableObjectController->RemoveWatchObject(*shown);
  Tween::ScaleTo(*shown, {.x = 0, .y = 0})
      .Time(kNarrationHideSeconds)
      .Ease(Ease::InBack)
      .OnComplete(this, [shown] { shown->SetActive(false); });
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Tap);
  ConfigMain::SetIsPlayStory(!ConfigMain::IsPlayStory());
  SetNarrationCaption();
  if (isSceneChange) return;

  // A story that begins now must not be cut off by the leaving that its absence had set in motion.
  CancelCalls(kLeaveCall);
  // `ChangeScene` must wait again, now for the end of this story.
  isVoiceEnd = false;
  script_Story->SetStory(storyTarget, prevLoadingScene);
  ShowButtonSkip();
}

void Loading_General::ShowButtonSkip() {
  Node& button = script_ButtonSkip->node();
  if (*loadingScene == GAME_LIST::SelectGame) {
    button.SetActive(false);
  } else if (ConfigMain::IsPlayStory()) {
    script_ButtonSkip->Show();
    script_TouchableObjectController->RemoveUnprocessedObject(button);
  } else {
    // Fading leaves the node active, so it is also listed as unprocessed; the branch above takes
    // it off that list when the narration is switched on again.
    script_ButtonSkip->Hide();
    script_TouchableObjectController->AddUnprocessedObject(button);
  }
}

void Loading_General::SetButtonActive() {
  // `ChangeScene` can come here twice, when the loads are done and again when the story ends; the
  // second time must not watch the button again.
  if (std::exchange(isButtonActive, true)) return;
  script_ButtonSkip->SetSkipActive();
  script_ButtonSkip->OnButtonsMainAction = {this, &Loading_General::OnSkipClick};
  script_TouchableObjectController->AddWatchObject(*script_ButtonSkip);
}

void Loading_General::OnSkipClick(ButtonsMain&) {
  isVoiceEnd = true;
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Back);
  AudioController::Instance().FadeVoiceOut(VOICE_TYPE::ALL);
  OnChangeSceneStart();
}

void Loading_General::Loading() {
  CallAfter("LoadingDelay", kBreathSeconds, &Loading_General::LoadingDelay);
}

void Loading_General::LoadingDelay() { StartRoutine("LoadTextures", LoadTextures()); }

Routine Loading_General::LoadTextures() {
  const Ref<Loading_TimerCounter> counter = script_TimerController->script_TimerCounter;
  const auto atlases = LoadingSceneController::GetLevelResources(loadingScene);
  for (std::size_t i = 0; i < atlases.size(); ++i) {
    // The share already done: four atlases show 0, 0.25, 0.5 and 0.75, and 1 follows the loop. An
    // empty list never gets to the division.
    counter->SetProgressTextureLoad(static_cast<float>(i) / atlases.size());
    SpriteTexturesController::LoadTexture(atlases[i].img, atlases[i].path);
    // One atlas a tick lets the screen go on drawing; a missing one answers null and is passed
    // over.
    co_await Wait::NextTick();
  }
  counter->SetProgressTextureLoad(1);
  isTextureLoad = true;
  ChangeScene();
  StartRoutine("LoadScene", LoadScene());
}

Routine Loading_General::LoadScene() {
  operation = Scenes::LoadInBackground(GamesConfig::GetStringByGameList(loadingScene));
  if (!operation) co_return;
  // Keeps the loaded scene from replacing this one until `ActivateScene` allows it, after the fade
  // to black.
  operation->allowActivation = false;

  while (!operation->HasFailed()) {
    script_TimerController->script_TimerCounter->SetProgressSceneLoad(operation->Progress());
    if (operation->Progress() >= SceneLoad::kReady) {
      isSceneLoad = true;
      ChangeScene();
      co_return;
    }
    co_await Wait::NextTick();
  }

  // The scene is broken, which the engine has logged.
  if (*loadingScene == GAME_LIST::SelectGame) co_return;
  // Falls back to the level select, without waiting for the story of the broken level. The call
  // below goes one deep at most, since a second failure ends at the check above.
  loadingScene = GAME_LIST::SelectGame;
  isVoiceEnd = true;
  co_await LoadScene();
}

void Loading_General::ChangeScene() {
  if (isSceneChange || !isTextureLoad || !isSceneLoad) return;
  const bool isBackFromLevel = *loadingScene == GAME_LIST::SelectGame && IsLevel(prevLoadingScene);
  // The button comes alive as soon as both loads are done, but on the way back from a level it
  // waits for the end of the text.
  if (isVoiceEnd || !isBackFromLevel) SetButtonActive();
  if (isVoiceEnd) CallAfter(kLeaveCall, LeavingDelay(), &Loading_General::OnChangeSceneStart);
}

float Loading_General::LeavingDelay() const {
  if (*loadingScene == GAME_LIST::SelectGame) return 0;
  if (!ConfigMain::IsPlayStory() || IsVoicedLanguage(ConfigMain::CurrentLanguage())) {
    return kBreathSeconds;
  }
  // A story without a voice must be read, so the screen stays for `settingsDelayTime` from its
  // start. If that is 20 and 14 seconds have passed, 6 are left; after 25 none are.
  return std::max(0.0f, settingsDelayTime - (Clock::SinceSceneLoad() - sceneStartTime));
}

void Loading_General::OnChangeSceneStart() {
  script_TouchableObjectController->RemoveWatchObject(script_ButtonSkip->node());
  // A skip or the timer can come before the planned leaving, which would then run this a second
  // time.
  CancelCalls(kLeaveCall);
  isSceneChange = true;
  AudioController::Instance().FadeOutAll();
  CameraFadeController::CameraFadeIn({this, &Loading_General::ActivateScene});
}

void Loading_General::ActivateScene() {
  prevLoadingScene = *loadingScene;
  if (IsLevel(loadingScene)) GamesConfig::SetPlayLastLevel(loadingScene);
  // Comes before the activation, which may take this scene and its picture nodes away.
  ReleaseOwnPictures();
  operation->allowActivation = true;
}

void Loading_General::ReleaseOwnPictures() {
  // No other scene shows this screen's atlas, and at @2x it is not among the kept atlases, so
  // the next visit loads it anew anyway: it goes with this scene.
  SpriteTexturesController::removeTexture(std::string(Atlas::kFolder) + "/Loading_General@2x");
  // The hero's picture too, but for the menus: the level select flies the rocket.
  if (!IsLevel(loadingScene)) return;
  for (const Ref<Node>& picture : list_BoyImg) {
    const Renderer* renderer = picture->IsActiveSelf() ? picture->Get<Renderer>() : nullptr;
    if (renderer && renderer->MainTexture() && !renderer->MainTexture()->isPlaceholder) {
      SpriteTexturesController::removeTexture(renderer->MainTexture());
    }
  }
}

}  // namespace orlo
