#pragma once

#include "shell/popups/popup_rate_app.h"

namespace orlo {

/// Holds a scene's pop-ups and opens them, one at a time. A request while one is open, or for one
/// that the scene does not carry, is dropped.
class PopUp_MainContainer : public Component {
 public:
  static void Describe(TypeBuilder<PopUp_MainContainer>& type);

  Ref<PopUp_RateApp> script_PopUpRateApp;
  Ref<PopUp_Controller> script_PopUpTutorial;
  /// The scene's root, which each pop-up is told of.
  Ref<GamesMainTouchableController> script_GamesMainTouchableController;

  void Rate();
  void Tutorial();

  void OnStart() override;
};

}  // namespace orlo
