/*
 * Wires the panel's opening and closing events to PauseManager and, when asked, PauseManager's
 * events back to the panel. The two directions do not chase each other: Pause raises OnPause only
 * while the clock runs, and Resume raises OnResume only while it stands.
 */
#include "framework/scheduling/paused_stage_panel.h"

#include "engine/scene/describe.h"
#include "framework/scheduling/pause_manager.h"

namespace orlo {

void PausedStagePanel::Describe(TypeBuilder<PausedStagePanel>& type) {
  type.Base<ScheduledContainer>()
      .Field("m_selectLevelButton", &PausedStagePanel::m_selectLevelButton)
      .Field("m_resumeButton", &PausedStagePanel::m_resumeButton)
      .Field("m_registerPauseManagerEvents", &PausedStagePanel::m_registerPauseManagerEvents);
}

void PausedStagePanel::OnCreate() {
  ScheduledContainer::OnCreate();
  InitEvents();
}

void PausedStagePanel::OnDestroy() { RemoveEvents(); }

void PausedStagePanel::InitEvents() {
  // Lets InitEvents run again without adding a handler twice.
  RemoveEvents();
  if (m_registerPauseManagerEvents) {
    PauseManager::OnPause->Add(this, &PausedStagePanel::HandleOnPause);
    PauseManager::OnResume->Add(this, &PausedStagePanel::HandleOnResume);
  }
  OnClosed.Add(this, &PausedStagePanel::HandleOnClosed);
  OnOpening.Add(this, &PausedStagePanel::HandleOnOpening);
  OnOpened.Add(this, &PausedStagePanel::HandleOnOpened);
}

void PausedStagePanel::RemoveEvents() {
  // Removed whatever the flag says, since it may have been cleared after the handlers were added.
  PauseManager::OnPause->Remove(this, &PausedStagePanel::HandleOnPause);
  PauseManager::OnResume->Remove(this, &PausedStagePanel::HandleOnResume);
  OnClosed.Remove(this, &PausedStagePanel::HandleOnClosed);
  OnOpening.Remove(this, &PausedStagePanel::HandleOnOpening);
  OnOpened.Remove(this, &PausedStagePanel::HandleOnOpened);
}

void PausedStagePanel::HandleOnOpening() { PauseManager::Pause(); }
void PausedStagePanel::HandleOnOpened() { PauseManager::Pause(); }
// Forced, because one opening can ask at Opening and again at Opened: a plain Resume would take a
// count of 2 to 1 and leave the game paused.
void PausedStagePanel::HandleOnClosed() { PauseManager::Resume(true); }

}  // namespace orlo
