#include "shell/module.h"

#include "framework/input/ui_scroll_controller.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_fade_controller.h"
#include "shell/popups/popup_main_container.h"

namespace orlo {

void RegisterShell() {
  Types::Add<PopUp_Buttons, PopUp_Controller, PopUp_FadeController, PopUp_MainContainer,
             PopUp_RateApp>();
  UIScrollController::isPopUpOpen = [] { return *PopUp_Controller::isPopUpOpen; };
}

}  // namespace orlo
