#pragma once

#include <vector>

#include "levels/common/game_list.h"
#include "levels/common/scene_root.h"
#include "media/play_sound_class.h"

namespace orlo {

class BackGroundController;
class MegaWin_General;
class PopUp_Buttons;
class PopUp_MainContainer;

/// The base of a level's root controller. It fades in, speaks the task, counts the rounds, repeats
/// the task for a child who hesitates, and after the last round celebrates and leads on.
///
/// A level prepares in `Init`, sets up each round in `StartLevel`, and ends it with the praise:
///
///     AudioController::Instance().PlayVoice(
///         VOICE_TYPE::WELL_DONE, {.callback = {this, &GamesMainClass::OnRoundAudioComplete}});
class GamesMainClass : public GamesMainTouchableController {
 public:
  static void Describe(TypeBuilder<GamesMainClass>& type);

  Template<PopUp_Buttons> prefab_ButtonBack;
  Template<PopUp_Buttons> prefab_ButtonTutorial;
  /// Without one, the level has no tutorial and no rating prompt.
  Ref<PopUp_MainContainer> script_PopUp_MainContainer;
  /// Optional.
  Ref<MegaWin_General> script_MegaWin;
  /// Watched for touches for the whole level.
  std::vector<Ref<GamesTouchableObject>> list_DecorationItems;
  GAME_LIST currentGame = GAME_LIST::Level_01;
  int ROUND_PLAY_COUNT = 4;

  /// The callback for `WELL_DONE`. It starts the hero's joy, and the round closes shortly after
  /// both have ended.
  void OnRoundAudioComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  /// The hero's joy has ended. A level that brings its own hero binds this itself.
  void OnRoundAnimationComplete();

  /// Starts anew the quiet spell after which the task is repeated. Levels stop it while the child
  /// is busy, and start it when the action ends.
  void TaskHelpTimerStart();
  void TaskHelpTimerStop();

  /// Its star is stored.
  bool IsWon() const { return isWon_; }

  Ref<PopUp_Buttons> BtnTutor() const { return btnTutor; }
  /// Leaves for the level select.
  void OnButtonBackClick();
  void OnButtonInfoClick();

  void OnEscapeClick() override { OnButtonBackClick(); }
  void OnStart() override;
  void OnDestroy() override { instance = nullptr; }

 protected:
  // The course of a level, in order. An override calls its base unless it means to replace the
  // step.

  /// Puts the hero and the decorations under watch.
  virtual void InitDecorationObject();
  /// The level's own set-up, before the fade-in.
  virtual void Init() {}
  virtual void PlayStartVoice();
  /// The start voice's callback; at its end, it calls the form without arguments.
  virtual void OnStartVoicPlayComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  virtual void OnStartVoicPlayComplete() { StartLevel(); }
  /// Begins a round.
  virtual void StartLevel() { TaskHelpTimerStart(); }
  virtual void OnTaskHelpRepeate();
  virtual void BoyHappyAnimation();
  /// Closes a round, then begins the next or wins the level.
  virtual void OnRoundComplete();
  virtual void GamesDifficultyAnalysisRoundComplete();
  /// Speaks the task before each round but the first.
  virtual void OnRoundCompleteTutorialVoice();
  /// Stores the star, celebrates, and leads to the next level.
  virtual void OnGameComplete();

  void PlayBgMusic();
  /// There is nothing left to explain: the tutorial button goes dead.
  void OnGamePlayComplete();
  void ShowRate();
  void OnLoadNextLevel();
  void OnButtonBackClickComplete();
  static void LoadLoading();

  Ref<BackGroundController> backGroundController;
  Ref<PopUp_Buttons> btnBack;
  Ref<PopUp_Buttons> btnTutor;
  /// The level is being left.
  bool isButtonBackClick = false;
  /// Each holds until the round closes.
  bool isRoundAudioComplete = false;
  bool isRoundAnimComplete = false;

 private:
  PopUp_Buttons& AddCornerButton(const PopUp_Buttons& prefab, void (GamesMainClass::*onClick)());
  bool HasAnimatedHero() const;
  void BeginPraise();
  void CloseRoundSoon();

  /// The praise that is under way has asked for the hero's joy.
  bool hasPraiseBegun_ = false;
  bool isWon_ = false;
};

}  // namespace orlo
