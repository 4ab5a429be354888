#include "shell/popups/popup_main_container.h"

#include "engine/scene/describe.h"

namespace orlo {
namespace {

bool CanShow(Ref<PopUp_Controller> popUp) { return popUp && !*PopUp_Controller::isPopUpOpen; }

}  // namespace

void PopUp_MainContainer::Describe(TypeBuilder<PopUp_MainContainer>& type) {
  using Self = PopUp_MainContainer;
  type.Field("script_PopUpRateApp", &Self::script_PopUpRateApp)
      .Field("script_PopUpTutorial", &Self::script_PopUpTutorial)
      .Field("script_GamesMainTouchableController", &Self::script_GamesMainTouchableController);
}

void PopUp_MainContainer::OnStart() {
  const Ref<PopUp_Controller> popUps[] = {script_PopUpRateApp, script_PopUpTutorial};
  for (const Ref<PopUp_Controller>& popUp : popUps) {
    if (popUp) popUp->Script_GamesMainTouchableController = script_GamesMainTouchableController;
  }
}

void PopUp_MainContainer::Rate() {
  if (!CanShow(script_PopUpRateApp)) return;
  script_PopUpRateApp->showDelay = 0;
  script_PopUpRateApp->Show();
}

void PopUp_MainContainer::Tutorial() {
  if (CanShow(script_PopUpTutorial)) script_PopUpTutorial->Show();
}

}  // namespace orlo
