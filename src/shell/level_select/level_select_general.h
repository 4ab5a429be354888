#pragma once

#include "framework/input/ui_scroll_bar_controller.h"
#include "framework/input/ui_scroll_controller.h"
#include "levels/common/scene_root.h"
#include "shell/level_select/game_button.h"
#include "shell/popups/popup_buttons.h"

namespace orlo {

class PopUp_MainContainer;

/// The scene "LevelSelect": the ten levels in a scroll list with a bar, opened on the one that was
/// played last. On the way back from a level it may ask for a rating.
class LevelSelect_General : public GamesMainTouchableController {
 public:
  static void Describe(TypeBuilder<LevelSelect_General>& type);

  static inline Ref<LevelSelect_General> instance;

  Ref<UIScrollController> script_ScrollController;
  Ref<UIScrollBarController> script_UIScrollBarController;
  Template<LevelSelect_GameButton> prefab_GameButton;
  Ref<PopUp_MainContainer> script_PopUpMainContainer;
  Ref<PopUp_Buttons> buttonBack;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  Vec3 OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) override;
  /// Back to the main menu.
  void OnEscapeClick() override;

 private:
  void WatchScrollBar();
  void CreateScrollItem();
  void SetScrollToLevelPosition();
  void PlayBgMusic();
  void OnFadeOutComplete();

  // The list and the bar follow each other.
  Node& Content() const { return script_ScrollController->UIScrollView->node(); }
  /// How far the list can be scrolled.
  float ScrollRange() const;
  void SetBarFromList();
  void SetListFromBar(float percent);
  void OnSliderGrabbed();

  void OnGameButtonClick(LevelSelect_GameButton& button);
  /// Stops all touches, and fades to black.
  void Leave(Callback<> onBlack);
  void OnSelectGameComplete();
  void OnButtonBackClickComplete();
};

}  // namespace orlo
