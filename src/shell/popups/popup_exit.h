#pragma once

#include "engine/render/label.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

/// Asks whether to leave the game.
class PopUp_Exit : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_Exit>& type);

  /// Raised once a yes has hidden it.
  actionPopUpEvent OnPopUpExitYes;

 private:
  void Init() override;
  void ShowStart() override;
  void AddButtonEvent() override;

  void OnYes();
  void OnNo() { Hide(); }

  Ref<Label> descriptionTxt, yesBtnTxt, noBtnTxt;
  Ref<ButtonsMain> yesBtn, noBtn;
};

}  // namespace orlo
