/*
 * Registers the shell's components by type and tells the framework's scroll controller how to find
 * out whether a pop-up is open.
 */
#include "shell/module.h"

#include "framework/input/ui_scroll_controller.h"
#include "shell/level_select/level_select_general.h"
#include "shell/loading/loading_buttons.h"
#include "shell/loading/loading_general.h"
#include "shell/loading/loading_story.h"
#include "shell/loading/loading_timer.h"
#include "shell/main_menu/main_menu_general.h"
#include "shell/main_menu/parked_ship.h"
#include "shell/main_menu/passing_ships.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_exit.h"
#include "shell/popups/popup_fade_controller.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_parent_lock.h"
#include "shell/popups/popup_rate_app.h"
#include "shell/popups/popup_settings.h"
#include "shell/popups/popup_tutorial.h"

namespace orlo {

// A new shell component has to join one of these lists before a scene file can use it.
void RegisterShell() {
  Types::Add<Loading_Buttons, Loading_FactsMap, Loading_General, Loading_Story,
             Loading_TimerController, Loading_TimerCounter>();
  Types::Add<DecorationShipBgController, DecorationShipBgShip, MainMenu_Bear,
             MainMenu_BgShipController, MainMenu_Buttons, MainMenu_Frog, MainMenu_General,
             MainMenu_Ship>();
  Types::Add<LevelSelect_AchivStar, LevelSelect_GameButton, LevelSelect_General>();
  Types::Add<PopUp_Buttons, PopUp_Controller, PopUp_FadeController, PopUp_MainContainer, PopUp_Exit,
             PopUp_ParentLock, PopUp_ParentLock_NumButton, PopUp_RateApp, PopUp_Settings,
             PopUp_Tutorial, PopUp_TutorialAnimationController>();
  // The scroll controller gets a function and not a value, because the flag changes with every
  // show and hide and has to be read afresh at each question. Handing it over here also spares the
  // framework from including a shell header.
  UIScrollController::isPopUpOpen = [] { return *PopUp_Controller::isPopUpOpen; };
}

}  // namespace orlo
