/*
 * Gives each pop-up of the scene its root and turns requests into shows. Every request passes the
 * same test, so one made while a pop-up is open is dropped and not queued. Rating takes two steps:
 * the prompt's event opens the parent gate, and the gate's event calls the rating itself.
 */
#include "shell/popups/popup_main_container.h"

#include "engine/engine.h"
#include "engine/scene/describe.h"
#include "media/config_main.h"
#include "shell/popups/popup_exit.h"
#include "shell/popups/popup_parent_lock.h"
#include "shell/popups/popup_rate_app.h"
#include "shell/popups/popup_settings.h"
#include "shell/popups/popup_tutorial.h"

namespace orlo {
namespace {

// The flag is shared by all pop-ups, so any open one blocks the rest, including itself.
bool CanShow(Ref<PopUp_Controller> popUp) { return popUp && !*PopUp_Controller::isPopUpOpen; }

}  // namespace

void PopUp_MainContainer::Describe(TypeBuilder<PopUp_MainContainer>& type) {
  using Self = PopUp_MainContainer;
  type.Field("script_PopUpExit", &Self::script_PopUpExit)
      .Field("script_PopUpParentLock", &Self::script_PopUpParentLock)
      .Field("script_PopUpRateApp", &Self::script_PopUpRateApp)
      .Field("script_PopUpSettings", &Self::script_PopUpSettings)
      .Field("script_PopUpTutorial", &Self::script_PopUpTutorial)
      .Field("script_PopUpToysRoom", &Self::script_PopUpToysRoom)
      .Field("script_GamesMainTouchableController", &Self::script_GamesMainTouchableController);
}

void PopUp_MainContainer::OnStart() {
  const Ref<PopUp_Controller> popUps[] = {script_PopUpExit,     script_PopUpParentLock,
                                          script_PopUpRateApp,  script_PopUpSettings,
                                          script_PopUpTutorial, script_PopUpToysRoom};
  for (const Ref<PopUp_Controller>& popUp : popUps) {
    // A pop-up reaches the scene's touches through this reference when it shows and hides, so it
    // must be set before either happens.
    if (popUp) popUp->Script_GamesMainTouchableController = script_GamesMainTouchableController;
  }
  if (script_PopUpRateApp) {
    script_PopUpRateApp->OnPopUpRateApply = {this, &PopUp_MainContainer::OnPopUpRateApply};
  }
}

void PopUp_MainContainer::Rate() {
  if (!CanShow(script_PopUpRateApp)) return;
  // Clears any delay set on the prompt earlier, so that it answers a request without waiting.
  script_PopUpRateApp->showDelay = 0;
  script_PopUpRateApp->Show();
}

void PopUp_MainContainer::Settings() {
  if (CanShow(script_PopUpSettings)) script_PopUpSettings->Show();
}

void PopUp_MainContainer::Tutorial() {
  if (CanShow(script_PopUpTutorial)) script_PopUpTutorial->Show();
}

void PopUp_MainContainer::ToysRoom() {
  if (CanShow(script_PopUpToysRoom)) script_PopUpToysRoom->Show();
}

void PopUp_MainContainer::ParentLock(PopUp_Controller::actionPopUpEvent delegateEventApply) {
  if (!CanShow(script_PopUpParentLock)) return;
  // Stored only after the test, so a dropped request cannot replace the handler of a gate that is
  // already open.
  script_PopUpParentLock->OnPopUpParentLockApply = std::move(delegateEventApply);
  script_PopUpParentLock->Show();
}

void PopUp_MainContainer::OnPopUpExitYes(PopUp_Controller&) { Engine::Quit(); }

void PopUp_MainContainer::OnPopUpRateApply(PopUp_Controller&) {
  // ParentLock refuses while the open flag is set, so this works only once the prompt has hidden
  // and let the game go on.
  ParentLock({this, &PopUp_MainContainer::OnParentLock_RateApply});
}

void PopUp_MainContainer::OnParentLock_RateApply(PopUp_Controller&) { ConfigMain::RateApp(); }

}  // namespace orlo
