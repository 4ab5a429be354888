#pragma once

#include <memory>
#include <vector>

#include "engine/base/run_long.h"
#include "levels/common/game_list.h"
#include "levels/common/scene_root.h"

namespace orlo {

class ButtonsMain;
class Label;
class Loading_Buttons;
class Loading_Story;
class Loading_TimerController;
class SceneLoad;

/// The scene "Loading", through which every change that needs new pictures passes. It releases the
/// old atlases, and loads the target's atlases and scene while it tells that target's story, or
/// shows the facts on the way back from a level. It leaves once all is loaded and the story is
/// over or skipped. A target that cannot be loaded is an error, and leads to the level select.
class Loading_General : public GamesMainTouchableController {
 public:
  static void Describe(TypeBuilder<Loading_General>& type);

  /// Where it leads: set this, then load the scene. `NONE` at launch.
  static inline RunLong<GAME_LIST> loadingScene{GAME_LIST::NONE};
  /// Where it led last time. `NONE` at launch.
  static inline RunLong<GAME_LIST> prevLoadingScene{GAME_LIST::NONE};

  Ref<Loading_Story> script_Story;
  /// Its label shows the percentage.
  Ref<Loading_TimerController> script_TimerController;
  Ref<Loading_Buttons> script_ButtonSkip;
  /// Switches the narration on or off, once a visit; `textHelp` says which it is.
  Ref<ButtonsMain> script_DelayButton;
  Ref<Label> textHelp;
  /// Pictures of the hero, all inactive; one is shown.
  std::vector<Ref<Node>> list_BoyImg;
  /// The least time for reading a story that is narrated in a language other than the voiced ones.
  float settingsDelayTime = 40;

  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowStoryOrFacts();
  void OnStoryComplete();
  void SetNarrationCaption();
  void OnNarrationClick(ButtonsMain& button);

  void ShowButtonSkip();
  void SetButtonActive();
  void OnSkipClick(ButtonsMain& button);

  // The way out, in order.
  void Loading();
  void LoadingDelay();
  Routine LoadTextures();
  Routine LoadScene();
  /// Decides, whenever the story or a load has ended, whether and when to leave.
  void ChangeScene();
  float LeavingDelay() const;
  void OnChangeSceneStart();
  void ActivateScene();
  /// Lets go of the pictures that the next scene does not show.
  void ReleaseOwnPictures();

  /// The target as it was asked for: launch and the end of the game have stories of their own.
  GAME_LIST storyTarget = GAME_LIST::NONE;
  std::shared_ptr<SceneLoad> operation;
  bool isTextureLoad = false;
  bool isSceneLoad = false;
  bool isSceneChange = false;
  bool isVoiceEnd = false;
  bool isButtonActive = false;
  float sceneStartTime = 0;
};

}  // namespace orlo
