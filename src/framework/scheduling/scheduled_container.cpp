/*
 * Runs a panel's state machine and brings its timer, events, colliders and node activity into line
 * with the state. Show and Hide go through HeadFor to ForceSetPanelStateValue, which writes the
 * state, raises events and may start the timer; the timer's cycle events come back to the same
 * method. The state is held twice: _panelState is the described field, m_panelState the one acted
 * on, and OnLateUpdate settles a difference between them. Activity changes chosen by
 * ControlSpecialAction are queued in _needActivate and applied by CheckNeedActivate.
 */
#include "framework/scheduling/scheduled_container.h"

#include <exception>

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "framework/core/show_object_records.h"
#include "framework/scheduling/global_scheduler.h"

namespace orlo {

ScheduledContainer::ScheduledContainer() = default;
ScheduledContainer::~ScheduledContainer() = default;

void ScheduledContainer::Describe(TypeBuilder<ScheduledContainer>& type) {
  // The names given to Method are the strings that ForceSetPanelStateValue sends as messages, so
  // the two must be changed together.
  type.Field("m_objectsToEnableOrDisable", &ScheduledContainer::m_objectsToEnableOrDisable)
      .Field("_panelState", &ScheduledContainer::_panelState)
      .Field("m_closeSpecialAction", &ScheduledContainer::m_closeSpecialAction)
      .Field("m_restartOption", &ScheduledContainer::m_restartOption)
      .Field("m_ignoreTimeScale", &ScheduledContainer::m_ignoreTimeScale)
      .Field("m_enableScheduler", &ScheduledContainer::m_enableScheduler)
      .Field("OnOpeningCallBack", &ScheduledContainer::OnOpeningCallBack)
      .Field("OnOpenedCallBack", &ScheduledContainer::OnOpenedCallBack)
      .Field("OnClosingCallBack", &ScheduledContainer::OnClosingCallBack)
      .Field("OnClosedCallBack", &ScheduledContainer::OnClosedCallBack)
      .Method("Show", static_cast<void (ScheduledContainer::*)()>(&ScheduledContainer::Show))
      .Method("Hide", static_cast<void (ScheduledContainer::*)()>(&ScheduledContainer::Hide))
      .Method("CallEventsInternal", &ScheduledContainer::CallEventsInternal)
      .Method("CallControlSpecialAction", static_cast<void (ScheduledContainer::*)()>(
                                              &ScheduledContainer::CallControlSpecialAction))
      .Method("UpdateObjectsToShowOrHideByState",
              &ScheduledContainer::UpdateObjectsToShowOrHideByState);
}

PanelStateEnum ScheduledContainer::PanelState() {
  // While _awaked is false, a read also copies the described state into the working one, so this
  // is not a plain getter.
  if (!_awaked) m_panelState = _panelState;
  return m_panelState;
}

void ScheduledContainer::SetPanelState(PanelStateEnum value) {
  if (_panelState == value && m_panelState == value) return;
  WriteState(value);
  ForceSetPanelStateValue(value, false, false);
}

TimeScheduler* ScheduledContainer::Scheduler() {
  if (!_scheduler) _scheduler = node().Get<TimeScheduler>();
  return _scheduler.get();
}

void ScheduledContainer::Show(bool p_forceFinish) {
  // Set before the node can be activated, so that an OnCreate or OnEnable coming from that
  // activation does not apply the stored state on top of this opening.
  _awaked = true;
  HeadFor(PanelStateEnum::Opened, PanelStateEnum::Opening, p_forceFinish);
}

void ScheduledContainer::Hide(bool p_forceFinish) {
  _awaked = false;
  HeadFor(PanelStateEnum::Closed, PanelStateEnum::Closing, p_forceFinish);
}

void ScheduledContainer::HeadFor(PanelStateEnum p_end, PanelStateEnum p_way, bool p_forceFinish) {
  const PanelStateEnum state = PanelState();
  if (state == p_end) return;
  // With DontRestartIfRunning, an unforced Hide during Opening is dropped, not queued, and the
  // opening runs on. Hide(true) passes this test and goes to Closed.
  if (!p_forceFinish && m_restartOption == RestartEnum::DontRestartIfRunning &&
      (state == PanelStateEnum::Opening || state == PanelStateEnum::Closing)) {
    return;
  }
  ForceSetPanelStateValue(p_forceFinish ? p_end : p_way, true, false);
}

void ScheduledContainer::ForceSetPanelStateValue(PanelStateEnum p_value, bool p_updateEffect,
                                                 bool p_underDisableOrEnable) {
  using enum PanelStateEnum;
  // Without a usable timer nothing would end an Opening or Closing, so both are turned into their
  // end state below: Show() then writes Opened and raises OnOpened, not OnOpening.
  const bool animates = Scheduler() && m_enableScheduler;
  const PanelStateEnum old = PanelState();
  if (animates &&
      ((p_value == Closing && old == Closed) || (p_value == Opening && old == Opened))) {
    WriteState(p_value);
  } else {
    PanelStateEnum next = p_value;
    if (!animates && next == Opening) next = Opened;
    if (!animates && next == Closing) next = Closed;
    WriteState(next);
    // A close that deactivates the node skips this, since activating it here would work against
    // the close.
    if (old != next && !DeactivatesWhenClosed(next)) {
      if (!p_underDisableOrEnable) SetActiveAndEnable(true, true);
      node().Send("OnPanelStateChanged", Value(next));
    }
  }

  // Read back because p_value may have been replaced above, and a receiver of the message may have
  // moved the state on.
  const PanelStateEnum state = m_panelState;
  if (DeactivatesWhenClosed(state)) {
    CallEventsInternal(state);
  } else {
    node().Send("CallEventsInternal", Value(state));
  }
  if (p_updateEffect) UpdateEffect();
  if (p_underDisableOrEnable) {
    if (DeactivatesWhenClosed(state)) {
      CallControlSpecialAction(true);
      UpdateObjectsToShowOrHideByState();
    } else {
      node().Send("CallControlSpecialAction");
      node().Send("UpdateObjectsToShowOrHideByState");
    }
  } else {
    CallControlSpecialAction(true);
    UpdateObjectsToShowOrHideByState();
    if (!node().IsActiveInHierarchy()) {
      // An inactive node cannot count on a late update to apply _needActivate, so the global
      // scheduler does it shortly after. The reference is tested because the panel may be gone by
      // then.
      GlobalScheduler::CallFunction(
          &node(),
          [self = Ref<ScheduledContainer>(this)] {
            if (self) self->CheckNeedActivate();
          },
          0.01f, true);
    }
  }
}

bool ScheduledContainer::CheckIfStateWillChange(PanelStateEnum p_value) {
  using enum PanelStateEnum;
  const PanelStateEnum state = PanelState();
  return !((p_value == Closing && state == Closed) || (p_value == Opening && state == Opened) ||
           p_value == state);
}

void ScheduledContainer::CorrectPanelState(bool p_callLogic) {
  if (_panelState == m_panelState) return;
  if (p_callLogic) {
    ForceSetPanelStateValue(_panelState, true, false);
  } else {
    m_panelState = _panelState;
  }
}

void ScheduledContainer::CallEventsInternal(PanelStateEnum p_state) {
  switch (p_state) {
    case PanelStateEnum::Opening:
      OnOpening.Raise();
      OnOpeningCallBack.Invoke();
      break;
    case PanelStateEnum::Closing:
      OnClosing.Raise();
      OnClosingCallBack.Invoke();
      break;
    case PanelStateEnum::Opened:
      OnOpened.Raise();
      OnOpenedCallBack.Invoke();
      break;
    case PanelStateEnum::Closed:
      OnClosed.Raise();
      OnClosedCallBack.Invoke();
      break;
  }
}

void ScheduledContainer::UpdateEffect() {
  TimeScheduler* scheduler = Scheduler();
  if (!scheduler || !m_enableScheduler) return;
  // Set on each call, so that a timer described as looping still runs one way and stops: the panel
  // needs a single finish to reach its end state.
  scheduler->SetTimerStyle(TimerStyle::OneTimeOnly);
  scheduler->SetLoop(false);
  scheduler->SetIgnoreTimeScale(m_ignoreTimeScale);
  switch (PanelState()) {
    case PanelStateEnum::Opening:
      scheduler->StartTimer(true, true, m_restartOption, false);
      break;
    case PanelStateEnum::Closing:
      scheduler->StartTimer(false, true, m_restartOption, false);
      break;
    case PanelStateEnum::Opened:
      scheduler->ForceFinish(true, true);
      break;
    case PanelStateEnum::Closed:
      scheduler->ForceFinish(false, true);
      break;
  }
}

void ScheduledContainer::SetActiveAndEnable(bool p_active, bool p_enabled) {
  if (node().IsActiveSelf() != p_active) node().SetActive(p_active);
  if (IsEnabled() != p_enabled) SetEnabled(p_enabled);
}

void ScheduledContainer::CallControlSpecialAction(bool p_forceEnable) {
  _canCallControlSpecialAction = true;
  // OnLateUpdate cannot be counted on while the node is inactive or the panel disabled, so the
  // action runs now; otherwise it waits for the next late step.
  if (p_forceEnable && (!node().IsActiveInHierarchy() || !IsEnabled())) {
    ControlSpecialAction(false);
  }
}

void ScheduledContainer::ControlSpecialAction(bool p_forceExecution) {
  if (!_canCallControlSpecialAction && !p_forceExecution) return;
  _canCallControlSpecialAction = false;
  try {
    if (!IsEnabled()) SetEnabled(true);
    const PanelStateEnum state = PanelState();
    const bool isActive = node().IsActiveSelf();
    // A panel that is not closed must be active. Its colliders are turned on only at Opened, so on
    // the way they stay as they were.
    if (state != PanelStateEnum::Closed) {
      if (!isActive) _needActivate = {true, true};
      if (state == PanelStateEnum::Opened) SetColliderVisibility(true);
    } else if (m_closeSpecialAction != CloseSpecialActionEnum::Deactivate) {
      if (!isActive) _needActivate = {true, true};
      SetColliderVisibility(m_closeSpecialAction == CloseSpecialActionEnum::Nothing);
    } else if (isActive) {
      _needActivate = {true, false};
    }
  } catch (const std::exception&) {
    // Tried again at the next late step.
    _canCallControlSpecialAction = true;
  }
}

void ScheduledContainer::SetColliderVisibility(bool p_visible) {
  for (Collider* collider : node().GetAllBelow<Collider>()) collider->SetEnabled(p_visible);
}

void ScheduledContainer::UpdateObjectsToShowOrHideByState() {
  const PanelStateEnum state = PanelState();
  for (const ShowObjectStruct& entry : m_objectsToEnableOrDisable)
    entry.ApplyActionFor(state, true);
}

void ScheduledContainer::CheckNeedActivate() {
  if (!_needActivate.Key()) return;
  const bool active = _needActivate.Value();
  // Cleared before SetActive, so that a request queued by OnEnable or OnDisable during the change
  // is not wiped out.
  _needActivate = {false, false};
  if (node().IsActiveSelf() != active) node().SetActive(active);
}

void ScheduledContainer::CorrectSchedulerEnableOnOpeningOrClosing() {
  TimeScheduler* scheduler = Scheduler();
  const PanelStateEnum state = PanelState();
  // A disabled timer would never finish its cycle and would leave the panel on its way.
  if (m_enableScheduler && scheduler && !scheduler->IsEnabled() &&
      (state == PanelStateEnum::Opening || state == PanelStateEnum::Closing)) {
    scheduler->SetEnabled(true);
  }
}

void ScheduledContainer::OnCycleStartedExecution(const CycleEventArgs& e) {
  if (!m_enableScheduler) return;
  // The effect is not updated here: the timer is already in this cycle, and UpdateEffect would
  // start it again from its own event.
  ForceSetPanelStateValue(e.IsPing() ? PanelStateEnum::Opening : PanelStateEnum::Closing, false,
                          false);
}

void ScheduledContainer::OnCycleFinishedExecution(const CycleEventArgs& e) {
  if (!m_enableScheduler) return;
  ForceSetPanelStateValue(e.IsPing() ? PanelStateEnum::Opened : PanelStateEnum::Closed, false,
                          false);
}

void ScheduledContainer::OnCreate() {
  if (TimeScheduler* scheduler = Scheduler()) {
    scheduler->OnCycleStartedExecution.AddOnce(this, &ScheduledContainer::OnCycleStartedExecution);
    scheduler->OnCycleFinishedExecution.AddOnce(this,
                                                &ScheduledContainer::OnCycleFinishedExecution);
  }
  if (!_awaked) {
    // Must be read before _awaked is set. With a described state of Opened this gives Opened; read
    // afterwards, it could give m_panelState's default, Closed.
    const PanelStateEnum sceneState = PanelState();
    _awaked = true;
    ForceSetPanelStateValue(sceneState, true, false);
  }
}

void ScheduledContainer::OnEnable() {
  // The first enable after OnCreate or Show is passed over, as the state has just been applied.
  // The flag is then cleared, so later enables apply it again.
  if (!_awaked) ForceSetPanelStateValue(PanelState(), true, true);
  _awaked = false;
}

void ScheduledContainer::OnDisable() {
  // A panel that deactivates when closed does not stay open on an inactive node. If its parent is
  // turned off while it is Opened, it goes to Closed and raises OnClosed, and it stays closed when
  // the parent comes back.
  if (PanelState() != PanelStateEnum::Closed &&
      m_closeSpecialAction == CloseSpecialActionEnum::Deactivate &&
      (!node().IsActiveInHierarchy() || !IsEnabled())) {
    ForceSetPanelStateValue(PanelStateEnum::Closed, true, true);
  }
}

void ScheduledContainer::OnLateUpdate() {
  // The order matters: an outside write to _panelState is taken up first, the special action may
  // then queue a change of activity, and CheckNeedActivate applies it in the same step.
  if (_panelState != m_panelState) ForceSetPanelStateValue(_panelState, true, false);
  ControlSpecialAction(false);
  CorrectSchedulerEnableOnOpeningOrClosing();
  CheckNeedActivate();
}

}  // namespace orlo
