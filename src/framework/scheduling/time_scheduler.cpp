/*
 * Runs a timer's phases: StartTimer arms the time and the delay, OnUpdate counts down first the
 * delay and then the time, and FinishPing or FinishPong closes the phase and either arms the next
 * one or calls Stop. A timer is running while it is enabled and m_currentTime is above 0. OnEnable
 * and OnDisable read m_currentTime to tell an idle timer from one in a phase, so the order in
 * which time and flag change matters. Hooks and listeners may start the timer again, so the finish
 * steps look at m_currentTime once more before they stop it.
 */
#include "framework/scheduling/time_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

/// Sums of ticks miss round figures by a hair; what is left of a wait this small is nothing.
float CountDown(float left, float delta) {
  // What a tick overshoots is dropped, not carried over: with 0.01 left, a tick of 0.016 gives 0.
  left -= delta;
  return left > Clock::kSlack ? left : 0;
}

}  // namespace

void TimeScheduler::Describe(TypeBuilder<TimeScheduler>& type) {
  // StartTimer and ForceFinish are overloaded, so the casts below have to pick the form that is
  // registered.
  type.Field("m_pingDelayTime", &TimeScheduler::m_pingDelayTime)
      .Field("m_pongDelayTime", &TimeScheduler::m_pongDelayTime)
      .Field("m_initialDelay", &TimeScheduler::m_initialDelay)
      .Field("m_currentDelay", &TimeScheduler::m_currentDelay)
      .Field("m_maxTime", &TimeScheduler::m_maxTime)
      .Field("m_currentTime", &TimeScheduler::m_currentTime)
      .Field("m_animationCurve", &TimeScheduler::m_animationCurve)
      .Field("m_timerStyle", &TimeScheduler::m_timerStyle)
      .Field("m_restartOption", &TimeScheduler::m_restartOption)
      .Field("m_destroyOptionWhenStop", &TimeScheduler::m_destroyOptionWhenStop)
      .Field("m_ignoreTimeScale", &TimeScheduler::m_ignoreTimeScale)
      .Field("m_loop", &TimeScheduler::m_loop)
      .Field("m_isPing", &TimeScheduler::m_isPing)
      .Field("m_cancelOnClick", &TimeScheduler::m_cancelOnClick)
      .Field("m_forceFinishOnDisable", &TimeScheduler::m_forceFinishOnDisable)
      .Field("m_owner", &TimeScheduler::m_owner)
      .Field("m_callFunctionWithNameWhenFinished",
             &TimeScheduler::m_callFunctionWithNameWhenFinished)
      .Field("m_callFunctionWithNameWhenStop", &TimeScheduler::m_callFunctionWithNameWhenStop)
      .Field("m_eventReceiverObject", &TimeScheduler::m_eventReceiverObject)
      .Method("StartTimer",
              static_cast<void (TimeScheduler::*)(bool, bool)>(&TimeScheduler::StartTimer))
      .Method("ForceFinish",
              static_cast<void (TimeScheduler::*)(bool)>(&TimeScheduler::ForceFinish));
}

Node* TimeScheduler::Owner() {
  // The fallback is stored, so later calls return the same node until another is set or the
  // reference becomes null.
  if (!m_owner) m_owner = &node();
  return m_owner.get();
}

void TimeScheduler::StartTimer(bool p_isPing, bool p_forceEnable, orlo::RestartEnum p_restartOption,
                               bool p_forceRefreshInitialDelay) {
  // Stored before the checks, so even a request that is turned away below changes the option that
  // the next loop round or pong uses.
  m_restartOption = p_restartOption;
  // The time is already full while the delay is counted, so a phase that still waits counts as
  // running too.
  if (m_currentTime > 0 && IsEnabled()) {
    switch (p_restartOption) {
      case RestartEnum::DontRestartIfRunning:
        return;
      case RestartEnum::OnlyForceFinishIfRunning:
        ForceFinish(false);
        return;
      // The old phase is dropped without its finish hooks and events; the safe variant runs them
      // first, and through ForceFinish also clears m_loop.
      case RestartEnum::RestartIfRunning:
        break;
      case RestartEnum::SafeRestartIfRunning:
        ForceFinish(false);
        break;
    }
  }
  m_isPing = p_isPing;
  m_currentDelay = 0;
  // Must be set before SetEnabled(true): OnEnable starts a phase of its own when it finds no time
  // left.
  m_currentTime = m_maxTime;
  if (p_forceEnable && !IsEnabled()) {
    m_currentDelay = m_initialDelay;
    SetEnabled(true);
  }
  if (p_forceRefreshInitialDelay) m_currentDelay = m_initialDelay;
  // The initial delay is assigned and the phase delay added, so both flags together count it once:
  // 0.5 initial and 0.2 for the ping make 0.7.
  m_currentDelay += m_isPing ? m_pingDelayTime : m_pongDelayTime;
  // Without a delay the start hooks run inside this call; otherwise OnUpdate runs them when the
  // delay is over.
  if (IsEnabled() && m_currentDelay <= 0) m_isPing ? StartPing() : StartPong();
}

void TimeScheduler::ForceFinish(bool p_forceCallFinalAction) {
  // Cleared first, because the finish steps would otherwise arm another round.
  m_loop = false;
  if (!Finished() || p_forceCallFinalAction) {
    FinishRunningPhase();
  } else {
    SetEnabled(false);
    m_currentDelay = 0;
    m_currentTime = 0;
  }
}

void TimeScheduler::FinishRunningPhase() {
  // A phase still in its delay has not run its start hooks, so the finish step runs them first and
  // listeners get a start before each finish.
  const bool needStart = m_currentDelay > 0;
  // The times go first, so that the disable below does not see a phase to finish a second time.
  m_currentDelay = 0;
  m_currentTime = 0;
  SetEnabled(false);
  // A ping-pong timer still in its ping goes straight to FinishPong with m_isPing left true, which
  // is how IsFinishingWholeCycle() recognises the case.
  if (m_timerStyle == TimerStyle::OneTimeOnly && m_isPing) {
    FinishPing(needStart);
  } else {
    FinishPong(needStart);
  }
}

float TimeScheduler::GetTimeScale(bool p_useCurve) const {
  // With 0.15 of 0.6 left this is 0.25, so a ping stands at 0.75 and a pong at 0.25 before the
  // curve. A MaxTime of 0 gives the end of the phase: 1 for a ping, 0 for a pong.
  const float left = m_maxTime > 0 ? m_currentTime / m_maxTime : 0;
  const float progress = m_isPing ? 1 - left : left;
  return p_useCurve && m_animationCurve ? m_animationCurve->Evaluate(progress) : progress;
}

float TimeScheduler::GetDeltaTime() const {
  return m_ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
}

void TimeScheduler::StartPing() {
  CallStartEvents(true);
  OnPingStart();
}

void TimeScheduler::StartPong() {
  CallStartEvents(false);
  OnPongStart();
}

void TimeScheduler::FinishPing(bool p_needStart) {
  if (p_needStart) StartPing();
  // With no time left, the update hook below sees the phase at its very end, whatever the last
  // tick reached.
  m_currentTime = 0;
  m_currentDelay = 0;
  OnPingUpdate();
  OnBeforePingFinish();
  // Turned only after the update and before-finish hooks, which still need the old direction;
  // OnPingFinish already sees the next one.
  m_isPing = m_timerStyle != TimerStyle::PingPong;
  OnPingFinish();
  CallFinishEvents(true);
  if (m_timerStyle == TimerStyle::PingPong || m_loop) {
    // In a ping-pong m_isPing is false by now, so the pong does not force the timer on; a looping
    // one-time ping does.
    StartTimer(m_isPing, m_isPing, m_restartOption, false);
  } else if (m_currentTime <= 0) {
    Stop(true);
  }
}

void TimeScheduler::FinishPong(bool p_needStart) {
  if (p_needStart) StartPong();
  m_currentTime = 0;
  m_currentDelay = 0;
  OnPongUpdate();
  OnBeforePongFinish();
  // A ping-pong returns to its ping, while a one-time pong stays a pong, so its loop repeats the
  // pong.
  m_isPing = m_timerStyle == TimerStyle::PingPong;
  OnPongFinish();
  CallFinishEvents(false);
  if (m_loop) {
    StartTimer(m_isPing, m_isPing, m_restartOption, false);
  } else if (m_currentTime <= 0) {
    Stop(false);
  }
}

void TimeScheduler::Stop(bool p_isPing) {
  SetEnabled(false);
  // Listeners are told before the clean-up, while the component and its node have not yet been
  // handed to Destroy.
  CallStopEvents(p_isPing);
  try {
    switch (m_destroyOptionWhenStop) {
      case WhenStopDestroyEnum::DontDestroy:
        break;
      case WhenStopDestroyEnum::DestroyScript:
        VeskUtils::Destroy(this, false);
        break;
      case WhenStopDestroyEnum::DestroySceneObject:
        node().SetActive(false);
        VeskUtils::Destroy(&node(), false);
        break;
    }
  } catch (const std::exception&) {
    // Whatever stands in the way of the clean-up, the run has stopped.
  }
}

void TimeScheduler::Raise(const CycleEvent& event, bool p_isPing, bool p_finished) {
  event.Raise(CycleEventArgs(m_timerStyle, p_isPing, m_loop, p_finished));
}

void TimeScheduler::Message(const std::string& name) {
  if (!m_eventReceiverObject || name.empty()) return;
  m_eventReceiverObject->Send(name, Value(static_cast<Object&>(*this)));
}

void TimeScheduler::CallFirstStartEvents(bool p_isPing) { Raise(OnFirstStart, p_isPing, true); }

void TimeScheduler::CallStartEvents(bool p_isPing) {
  Raise(OnCycleStartedExecution, p_isPing, false);
}

void TimeScheduler::CallFinishEvents(bool p_isPing) {
  // Read after the finish hook, so the flag is false only if the timer is enabled and has been
  // given time again.
  Raise(OnCycleFinishedExecution, p_isPing, Finished());
  Message(m_callFunctionWithNameWhenFinished);
}

void TimeScheduler::CallStopEvents(bool p_isPing) {
  Raise(OnStop, p_isPing, true);
  Message(m_callFunctionWithNameWhenStop);
}

void TimeScheduler::OnEnable() {
  if (m_currentDelay != m_initialDelay) m_currentDelay = m_initialDelay;
  // A phase that StartTimer armed before switching the timer on has time left and skips this,
  // OnFirstStart included.
  if (m_currentTime <= 0) {
    StartTimer(m_isPing, m_isPing, m_restartOption, false);
    CallFirstStartEvents(m_isPing);
  }
}

void TimeScheduler::OnDisable() {
  // The component is already off here, so the phase counts as running while time is left.
  if (m_currentTime > 0 && m_forceFinishOnDisable) {
    m_loop = false;
    FinishRunningPhase();
  }
  // Disabling is no pause: the rest of the phase is lost, and the next enable starts a new one.
  m_currentTime = 0;
}

void TimeScheduler::OnUpdate() {
  if (m_cancelOnClick && Input::IsHeld(Key::MouseLeft)) {
    ForceFinish(false);
    return;
  }
  if (m_currentDelay > 0) {
    m_currentDelay = CountDown(m_currentDelay, GetDeltaTime());
    if (m_currentDelay <= 0 && IsEnabled()) m_isPing ? StartPing() : StartPong();
    // The tick that ends the delay takes nothing from the phase, which begins with its full time
    // on the next tick.
    return;
  }
  if (!IsEnabled()) return;
  if (m_currentTime > 0) {
    m_currentTime = CountDown(m_currentTime, GetDeltaTime());
    m_isPing ? OnPingUpdate() : OnPongUpdate();
    if (m_currentTime > 0) return;
  }
  // Also reached when the phase had no time to begin with, so a MaxTime of 0 finishes on the first
  // tick after the delay.
  m_isPing ? FinishPing(false) : FinishPong(false);
}

}  // namespace orlo
