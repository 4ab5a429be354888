/*
 * Drives a level from its opening to the scene change that ends it. OnStart prepares the scene and
 * hands over to the start voice, whose end begins the first round. The praise voice and the hero's
 * joy then report separately, and once both flags stand, a delayed OnRoundComplete closes the
 * round; it either starts another or goes to OnGameComplete. Delayed steps are scheduled and
 * cancelled by name, so the strings given to CallAfter and CancelCalls must match the names listed
 * in Describe. isButtonBackClick marks a level that is being left and keeps late callbacks from
 * carrying the game on.
 */
#include "levels/common/level_controller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/core/camera_fade_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/common/mega_win.h"
#include "levels/common/task_manager.h"
#include "media/audio_controller.h"
#include "media/pictures/background_controller.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/loading/loading_general.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_rate_app.h"

namespace orlo {
namespace {

/// Of silence, between the task and its repeat.
constexpr float kHelpSeconds = 20;
constexpr float kRoundCloseSeconds = 0.5f;
constexpr float kCelebrationSeconds = 7;
/// Into the celebration.
constexpr float kRatingSeconds = 3.5f;

/// A level's music is named as the level is, in capitals: "Level_05" plays `LEVEL_05`.
MUSIC_TYPE MusicOf(GAME_LIST level) {
  std::string name = GamesConfig::GetStringByGameList(level);
  // The parameter is unsigned because toupper has undefined behaviour for a negative char.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
  return EnumFromName<MUSIC_TYPE>(name).value_or(MUSIC_TYPE::NONE);
}

AudioController& Sound() { return AudioController::Instance(); }

// Counts on the levels having consecutive enum values. When the next value is not a level, the
// chain ends in GameComplete.
GAME_LIST After(GAME_LIST level) {
  const auto next = static_cast<GAME_LIST>(static_cast<int>(level) + 1);
  return IsLevel(next) ? next : GAME_LIST::GameComplete;
}

}  // namespace

void GamesMainClass::Describe(TypeBuilder<GamesMainClass>& type) {
  type.Base<GamesMainTouchableController>()
      .Field("prefab_ButtonBack", &GamesMainClass::prefab_ButtonBack)
      .Field("prefab_ButtonTutorial", &GamesMainClass::prefab_ButtonTutorial)
      .Field("script_PopUp_MainContainer", &GamesMainClass::script_PopUp_MainContainer)
      .Field("script_MegaWin", &GamesMainClass::script_MegaWin)
      .Field("list_DecorationItems", &GamesMainClass::list_DecorationItems)
      .Field("currentGame", &GamesMainClass::currentGame)
      .Field("ROUND_PLAY_COUNT", &GamesMainClass::ROUND_PLAY_COUNT)
      .Method("PlayStartVoice", &GamesMainClass::PlayStartVoice)
      .Method("OnTaskHelpRepeate", &GamesMainClass::OnTaskHelpRepeate)
      .Method("OnRoundComplete", &GamesMainClass::OnRoundComplete)
      .Method("ShowRate", &GamesMainClass::ShowRate)
      .Method("OnLoadNextLevel", &GamesMainClass::OnLoadNextLevel)
      .Method("OnButtonBackClickComplete", &GamesMainClass::OnButtonBackClickComplete);
}

// Opening.

void GamesMainClass::OnStart() {
  GamesMainTouchableController::OnStart();
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
  PlayBgMusic();
  backGroundController = World::Find<BackGroundController>();
  if (backGroundController) backGroundController->GenerateBg();

  btnBack = AddCornerButton(*prefab_ButtonBack, &GamesMainClass::OnButtonBackClick);
  btnTutor = AddCornerButton(*prefab_ButtonTutorial, &GamesMainClass::OnButtonInfoClick);
  // Without an animated hero there is no end of joy to wait for, and the praise alone closes the
  // round.
  if (HasAnimatedHero()) {
    script_BoyController->OnBoyJoyComplete = {this, &GamesMainClass::OnRoundAnimationComplete};
  }

  GamesDifficultyAnalysis::LevelStart(currentGame);
  GamesTaskMeneger::LevelStart(currentGame);
  InitDecorationObject();
  Init();
  // The voice is the callback of the fade, so Init has finished before a round can begin.
  CameraFadeController::CameraFadeOut({this, &GamesMainClass::PlayStartVoice});
}

void GamesMainClass::PlayBgMusic() {
  if (IsLevel(currentGame)) Sound().PlayMusic(MusicOf(currentGame));
  // Zero first, so that the fade-in rises from silence.
  Sound().SetVolume(MUSIC_TYPE::ALL, 0);
  Sound().FadeMusicIn(MUSIC_TYPE::ALL, AudioController::kDefaultFadeTime);
}

PopUp_Buttons& GamesMainClass::AddCornerButton(const PopUp_Buttons& prefab,
                                               void (GamesMainClass::*onClick)()) {
  PopUp_Buttons& button = Instantiate(prefab);
  script_TouchableObjectController->AddWatchObject(button.node(), &button, button.selfTouchType);
  button.OnButtonsMainAction = {this, [this, onClick](ButtonsMain&) { (this->*onClick)(); }};
  button.node().SetParent(&Camera::Main()->node());
  return button;
}

void GamesMainClass::InitDecorationObject() {
  if (BoyController* hero = script_BoyController.get()) {
    script_TouchableObjectController->AddWatchObject(hero->node(), hero,
                                                     touchType::touchTestBy_mesh);
  }
  for (const Ref<GamesTouchableObject>& item : list_DecorationItems) {
    script_TouchableObjectController->AddWatchObject(*item);
  }
}

void GamesMainClass::PlayStartVoice() {
  const auto report = [this](const PlaySoundClass& voice, AUDIO_EVENT event) {
    OnStartVoicPlayComplete(voice, event);
  };
  Sound().PlayVoice(GamesTaskMeneger::GetTutorialVoice(), {.callback = {this, report}});
}

void GamesMainClass::OnStartVoicPlayComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  // Once the way out has begun, the end of the voice must not start a round in a scene that is
  // fading.
  if (eventType == AUDIO_EVENT::play_complete && !isButtonBackClick) OnStartVoicPlayComplete();
}

// Help.

void GamesMainClass::TaskHelpTimerStart() {
  // The wait covers the voice as well as the silence: a task of 3 seconds is repeated 23 seconds
  // after this call. Stopping first leaves a single pending repeat, however often levels call
  // this.
  const float voiceSeconds = Sound().GetVoiceLength(GamesTaskMeneger::GetTutorialVoice());
  TaskHelpTimerStop();
  CallAfter("OnTaskHelpRepeate", voiceSeconds + kHelpSeconds);
}

void GamesMainClass::TaskHelpTimerStop() { CancelCalls("OnTaskHelpRepeate"); }

void GamesMainClass::OnTaskHelpRepeate() {
  if (!Sound().IsVoicePlayNow(GamesTaskMeneger::GetTutorialVoice())) {
    Sound().PlayVoice(GamesTaskMeneger::GetTutorialVoice());
  }
  TaskHelpTimerStart();
}

void GamesMainClass::OnButtonInfoClick() {
  if (!IsSceneFadingIn() && script_PopUp_MainContainer) script_PopUp_MainContainer->Tutorial();
}

// The end of a round.

void GamesMainClass::OnRoundAudioComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  if (eventType == AUDIO_EVENT::play_start_defore_delay) BeginPraise();
  if (eventType != AUDIO_EVENT::play_complete) return;

  // A praise that another voice dropped from the queue completes without having begun.
  if (!hasPraiseBegun_) BeginPraise();
  hasPraiseBegun_ = false;
  // The later of voice and joy closes the round. If the voice ends after 2 seconds and the joy
  // after 3, OnRoundAnimationComplete schedules the close, and the round ends at 3.5.
  isRoundAudioComplete = true;
  if (isRoundAnimComplete || !HasAnimatedHero()) CloseRoundSoon();
}

void GamesMainClass::OnRoundAnimationComplete() {
  // A second report of the same joy must not schedule another close.
  if (isRoundAnimComplete) return;
  isRoundAnimComplete = true;
  if (isRoundAudioComplete) CloseRoundSoon();
}

void GamesMainClass::BeginPraise() {
  hasPraiseBegun_ = true;
  // Keeps the task from being repeated over the praise; the base StartLevel starts the timer
  // again.
  TaskHelpTimerStop();
  BoyHappyAnimation();
}

void GamesMainClass::BoyHappyAnimation() {
  if (HasAnimatedHero()) script_BoyController->PlayAnim(BoyController::ANIMATION_TYPE::HAPPY);
}

bool GamesMainClass::HasAnimatedHero() const {
  return script_BoyController && script_BoyController->boyAnimation;
}

void GamesMainClass::CloseRoundSoon() { CallAfter("OnRoundComplete", kRoundCloseSeconds); }

void GamesMainClass::OnRoundComplete() {
  // Drops a close that is still pending, so that one round is not counted twice.
  CancelCalls("OnRoundComplete");
  GamesDifficultyAnalysisRoundComplete();
  // Cleared before the next round, or its praise would close it without waiting for the joy.
  isRoundAudioComplete = isRoundAnimComplete = false;
  // Read after the round has been counted: with ROUND_PLAY_COUNT at 4, a count of 3 leads to
  // another round and 4 wins the level.
  if (GamesDifficultyAnalysis::GetRoundPlayCount() >= ROUND_PLAY_COUNT) return OnGameComplete();
  OnRoundCompleteTutorialVoice();
  StartLevel();
}

void GamesMainClass::GamesDifficultyAnalysisRoundComplete() {
  GamesDifficultyAnalysis::RoundComplete();
}

void GamesMainClass::OnRoundCompleteTutorialVoice() {
  Sound().PlayVoice(GamesTaskMeneger::GetTutorialVoice());
}

// Winning and leaving.

void GamesMainClass::OnGameComplete() {
  OnGamePlayComplete();
  // The star and the count come before the check for leaving, so a win on the way out is kept.
  GamesConfig::AddGameStar(currentGame);
  isWon_ = true;
  ++*GamesConfig::ToysRoomStarsCollectCount;
  if (script_MegaWin) script_MegaWin->Show();
  GamesDifficultyAnalysis::LevelComplete();
  // Won on the way out: the audio service outlives the scene, and would silence the next one.
  if (isButtonBackClick) return;

  Sound().SetSxfAllow(false, kCelebrationSeconds);
  Sound().SetVoiceAllow(false, kCelebrationSeconds);
  Sound().FadeOutAll(kCelebrationSeconds);
  // At 3.5 of the 7 seconds, the prompt comes halfway through the celebration, ahead of the scene
  // change.
  CallAfter("ShowRate", kRatingSeconds);
  CameraFadeController::CameraFadeIn({this, &GamesMainClass::OnLoadNextLevel}, kCelebrationSeconds);
}

void GamesMainClass::OnGamePlayComplete() {
  script_TouchableObjectController->RemoveWatchObject(btnTutor->node());
}

void GamesMainClass::ShowRate() {
  // The win is reported before IsRateNow is asked, and also on levels where no prompt can follow.
  PopUp_RateApp::AddEventsPrompt();
  if (PopUp_RateApp::IsRateNow() && currentGame != GAME_LIST::Level_03 &&
      script_PopUp_MainContainer) {
    script_PopUp_MainContainer->Rate();
  }
}

void GamesMainClass::OnLoadNextLevel() {
  // From here currentGame names the next level, so what concerns the finished one has to come
  // earlier.
  currentGame = After(currentGame);
  Loading_General::loadingScene = currentGame;
  LoadLoading();
}

void GamesMainClass::OnButtonBackClick() {
  if (IsSceneFadingIn() || isButtonBackClick) return;
  script_TouchableObjectController->RemoveAllWatchObject();
  isButtonBackClick = true;

  Sound().PlaySoundEffect(SOUND_TYPE::Button_Back);
  Sound().SetSxfAllow(false);
  Sound().SetVoiceAllow(false);
  Sound().FadeOutAll();
  // A rating prompt still due from a win must not open over the fade.
  CancelCalls("ShowRate");
  CameraFadeController::CameraFadeIn({this, &GamesMainClass::OnButtonBackClickComplete});
}

void GamesMainClass::OnButtonBackClickComplete() {
  Loading_General::loadingScene = GAME_LIST::SelectGame;
  LoadLoading();
}

void GamesMainClass::LoadLoading() { Scenes::Load("Loading"); }

}  // namespace orlo
