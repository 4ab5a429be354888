#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/call_list.h"
#include "framework/core/aot_helper.h"
#include "framework/scheduling/time_scheduler.h"

namespace orlo {

class ShowObjectStruct;

enum class PanelStateEnum { Opening, Closing, Opened, Closed };

/// What a closed panel does with its node.
enum class CloseSpecialActionEnum { Nothing, Deactivate, DeactivateCollider };

/// A panel: a node that is opened and closed, animated by the first timer on it (its ping opens,
/// its pong closes). Each change of state is told to the node's components by the message
/// "OnPanelStateChanged", raises the state's event and then runs its scene-set calls.
///
///     panel.OnClosed.AddOnce(this, &Menu::HandlePanelClosed);
///     panel.Show();
class ScheduledContainer : public Component {
 public:
  static void Describe(TypeBuilder<ScheduledContainer>& type);

  ScheduledContainer();
  ~ScheduledContainer() override;

  Event<> OnOpening;
  Event<> OnOpened;
  Event<> OnClosing;
  Event<> OnClosed;

  CallList OnOpeningCallBack;
  CallList OnOpenedCallBack;
  CallList OnClosingCallBack;
  CallList OnClosedCallBack;

  /// Other nodes, and what each does in which state.
  std::vector<ShowObjectStruct>& ObjectsToEnableOrDisable() { return m_objectsToEnableOrDisable; }

  PanelStateEnum PanelState();
  void SetPanelState(PanelStateEnum value);
  CloseSpecialActionEnum CloseSpecialAction() const { return m_closeSpecialAction; }
  void SetCloseSpecialAction(CloseSpecialActionEnum value) { m_closeSpecialAction = value; }
  orlo::RestartEnum RestartOption() const { return m_restartOption; }
  void SetRestartOption(orlo::RestartEnum value) { m_restartOption = value; }
  bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool value) { m_ignoreTimeScale = value; }
  bool EnableScheduler() const { return m_enableScheduler; }
  void SetEnableScheduler(bool value) { m_enableScheduler = value; }
  /// The first timer on the panel's node, found once.
  TimeScheduler* Scheduler();

  void Show() { Show(false); }
  /// Forced, it jumps to `Opened`.
  void Show(bool p_forceFinish);
  void Hide() { Hide(false); }
  void Hide(bool p_forceFinish);

  void ForceSetPanelStateValue(PanelStateEnum p_value) {
    ForceSetPanelStateValue(p_value, true, false);
  }
  void ForceSetPanelStateValue(PanelStateEnum p_value, bool p_updateEffect,
                               bool p_underDisableOrEnable);
  bool CheckIfStateWillChange(PanelStateEnum p_value);
  void CorrectPanelState(bool p_callLogic);
  void UpdateEffect();
  void SetActiveAndEnable(bool p_active, bool p_enabled);
  void CallControlSpecialAction() { CallControlSpecialAction(true); }
  void CallControlSpecialAction(bool p_forceEnable);
  void ControlSpecialAction() { ControlSpecialAction(false); }
  void ControlSpecialAction(bool p_forceExecution);
  /// The 2D colliders of the node and its active descendants.
  void SetColliderVisibility(bool p_visible);
  void UpdateObjectsToShowOrHideByState();
  void CheckNeedActivate();
  void CorrectSchedulerEnableOnOpeningOrClosing();

  void OnEnable() override;
  void OnDisable() override;
  void OnCreate() override;
  void OnLateUpdate() override;

 protected:
  virtual void OnCycleStartedExecution(const CycleEventArgs& e);
  virtual void OnCycleFinishedExecution(const CycleEventArgs& e);
  virtual void CallEventsInternal(PanelStateEnum p_state);

 private:
  /// Opens or closes: to `p_end` at once when forced, else on its way, `p_way`. A panel already
  /// on its way is left to it unless it restarts.
  void HeadFor(PanelStateEnum p_end, PanelStateEnum p_way, bool p_forceFinish);
  bool DeactivatesWhenClosed(PanelStateEnum state) const {
    return m_closeSpecialAction == CloseSpecialActionEnum::Deactivate &&
           state == PanelStateEnum::Closed;
  }
  void WriteState(PanelStateEnum state) { _panelState = m_panelState = state; }

  std::vector<ShowObjectStruct> m_objectsToEnableOrDisable;
  PanelStateEnum _panelState = PanelStateEnum::Closed;
  PanelStateEnum m_panelState = PanelStateEnum::Closed;
  CloseSpecialActionEnum m_closeSpecialAction = CloseSpecialActionEnum::Deactivate;
  orlo::RestartEnum m_restartOption = RestartEnum::DontRestartIfRunning;
  bool m_ignoreTimeScale = true;
  bool m_enableScheduler = true;
  Ref<TimeScheduler> _scheduler;
  bool _awaked = false;
  bool _canCallControlSpecialAction = false;
  /// Key: a change of the node's activity is due; value: the activity wanted.
  AOTKeyValuePair<bool, bool> _needActivate{false, false};
};

}  // namespace orlo
