#pragma once

#include "framework/scheduling/scheduled_container.h"

namespace orlo {

/// A panel that pauses the game while it opens and is open, and resumes it when it closes. With
/// `m_registerPauseManagerEvents` it also opens when the game is paused through `PauseManager`,
/// and closes at once when it is resumed.
class PausedStagePanel : public ScheduledContainer {
 public:
  static void Describe(TypeBuilder<PausedStagePanel>& type);

  Node* SelectLevelButton() const { return m_selectLevelButton.get(); }
  void SetSelectLevelButton(Node* value) { m_selectLevelButton = value; }
  Node* ResumeButton() const { return m_resumeButton.get(); }
  void SetResumeButton(Node* value) { m_resumeButton = value; }
  bool RegisterPauseManagerEvents() const { return m_registerPauseManagerEvents; }
  void SetRegisterPauseManagerEvents(bool value) { m_registerPauseManagerEvents = value; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitEvents();
  void RemoveEvents();
  void HandleOnPause() { Show(); }
  void HandleOnResume() { Hide(true); }
  void HandleOnOpening();
  void HandleOnOpened();
  void HandleOnClosed();

  Ref<Node> m_selectLevelButton;
  Ref<Node> m_resumeButton;
  bool m_registerPauseManagerEvents = false;
};

}  // namespace orlo
