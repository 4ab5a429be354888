#include "shell/module.h"

#include "framework/input/ui_scroll_controller.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_exit.h"
#include "shell/popups/popup_fade_controller.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_parent_lock.h"
#include "shell/popups/popup_rate_app.h"
#include "shell/popups/popup_settings.h"
#include "shell/popups/popup_tutorial.h"

namespace orlo {

void RegisterShell() {
  Types::Add<PopUp_Buttons, PopUp_Controller, PopUp_FadeController, PopUp_MainContainer, PopUp_Exit,
             PopUp_ParentLock, PopUp_ParentLock_NumButton, PopUp_RateApp, PopUp_Settings,
             PopUp_Tutorial, PopUp_TutorialAnimationController>();
  UIScrollController::isPopUpOpen = [] { return *PopUp_Controller::isPopUpOpen; };
}

}  // namespace orlo
