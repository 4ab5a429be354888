#pragma once

#include "shell/popups/popup_controller.h"

namespace orlo {

class PopUp_Exit;
class PopUp_ParentLock;
class PopUp_RateApp;
class PopUp_Settings;
class PopUp_Tutorial;

/// Holds a scene's pop-ups and opens them, one at a time. A request while one is open, or for one
/// that the scene does not carry, is dropped.
///
/// The template `PopUps` has the rating prompt and its gate; `MenuPopUps` adds the settings, and
/// `LevelPopUps` the tutorial:
///
///     {"template": "LevelPopUps",
///      "PopUp_MainContainer": {"script_GamesMainTouchableController": "/Level"},
///      "overrides": {"TutorialAnimation": {"Skeleton": {"rig": "Level_01_Tutorial"}}}}
class PopUp_MainContainer : public Component {
 public:
  static void Describe(TypeBuilder<PopUp_MainContainer>& type);

  Ref<PopUp_Exit> script_PopUpExit;
  Ref<PopUp_ParentLock> script_PopUpParentLock;
  Ref<PopUp_RateApp> script_PopUpRateApp;
  Ref<PopUp_Settings> script_PopUpSettings;
  Ref<PopUp_Tutorial> script_PopUpTutorial;
  /// The toys room's gift, whose class lies above the shell.
  Ref<PopUp_Controller> script_PopUpToysRoom;
  /// The scene's root, which each pop-up is told of.
  Ref<GamesMainTouchableController> script_GamesMainTouchableController;

  /// Its rate button leads to the gate, and only the gate to the store.
  void Rate();
  void Settings();
  void Tutorial();
  void ToysRoom();
  /// The handler runs once a right answer has hidden the gate.
  void ParentLock(PopUp_Controller::actionPopUpEvent delegateEventApply);
  /// Opens nothing: a small hand on the back key must not be offered a way out of the game.
  void Exit() {}
  /// Quits. For the exit pop-up's event of this name, should `Exit` ever open it.
  void OnPopUpExitYes(PopUp_Controller&);

  void OnStart() override;

 private:
  void OnPopUpRateApply(PopUp_Controller&);
  void OnParentLock_RateApply(PopUp_Controller&);
};

}  // namespace orlo
