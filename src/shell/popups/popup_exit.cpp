/*
 * Adds a question with a yes and a no button to the common pop-up; both answers hide it, and yes
 * also leaves a handler to run afterwards.
 */
#include "shell/popups/popup_exit.h"

#include "engine/scene/describe.h"
#include "media/localization.h"

namespace orlo {

void PopUp_Exit::Describe(TypeBuilder<PopUp_Exit>& type) {
  type.Base<PopUp_Controller>()
      .Field("descriptionTxt", &PopUp_Exit::descriptionTxt)
      .Field("yesBtnTxt", &PopUp_Exit::yesBtnTxt)
      .Field("noBtnTxt", &PopUp_Exit::noBtnTxt)
      .Field("yesBtn", &PopUp_Exit::yesBtn)
      .Field("noBtn", &PopUp_Exit::noBtn);
}

void PopUp_Exit::Init() {
  Bind(*yesBtn, &PopUp_Exit::OnYes);
  Bind(*noBtn, &PopUp_Exit::OnNo);
}

void PopUp_Exit::ShowStart() {
  PopUp_Controller::ShowStart();
  // Looked up at each show and not once in Init, so the texts follow the language in force at that
  // time.
  descriptionTxt->text = Localization::getLocalizedString("PopUpExit_Caption");
  yesBtnTxt->text = Localization::getLocalizedString("PopUpExit_Yes");
  noBtnTxt->text = Localization::getLocalizedString("PopUpExit_No");
}

void PopUp_Exit::AddButtonEvent() {
  PopUp_Controller::AddButtonEvent();
  Watch({yesBtn, noBtn});
}

void PopUp_Exit::OnYes() {
  // Set at this point because ShowStart clears it; a no leaves it empty.
  OnPopUpHide = OnPopUpExitYes;
  Hide();
}

}  // namespace orlo
