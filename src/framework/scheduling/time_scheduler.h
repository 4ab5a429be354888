#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/key_curve.h"
#include "engine/scene/node.h"

namespace orlo {

enum class TimerStyle { OneTimeOnly, PingPong };

/// What a start request does to a timer or panel that is running.
enum class RestartEnum {
  DontRestartIfRunning,
  OnlyForceFinishIfRunning,
  RestartIfRunning,
  SafeRestartIfRunning
};

enum class WhenStopDestroyEnum { DontDestroy, DestroyScript, DestroySceneObject };

/// What a scheduler tells its listeners at each of its moments.
class CycleEventArgs {
 public:
  CycleEventArgs(orlo::TimerStyle p_timerStyle, bool p_isPing, bool p_isLoop, bool p_finished)
      : m_timerStyle(p_timerStyle),
        m_isPing(p_isPing),
        m_isLoop(p_isLoop),
        m_finished(p_finished) {}

  orlo::TimerStyle TimerStyle() const { return m_timerStyle; }
  bool IsPing() const { return m_isPing; }
  bool IsLoop() const { return m_isLoop; }
  bool Finished() const { return m_finished; }

 private:
  orlo::TimerStyle m_timerStyle;
  bool m_isPing = true;
  bool m_isLoop = true;
  bool m_finished = true;
};

using CycleEvent = Event<const CycleEventArgs&>;

/// A timer on a node that runs one phase at a time: a ping forward or a pong back, each a delay and
/// then `MaxTime` seconds, by default of unscaled time. Its enabled flag is its running flag: it
/// switches itself off when a run stops, and switching an idle one on starts it. Subclasses animate
/// their `Owner` in the hooks.
///
///     scheduler.SetTimerStyle(TimerStyle::PingPong);
///     scheduler.OnStop.AddOnce(this, &Panel::HandleStop);
///     scheduler.StartTimer(true, false);
class TimeScheduler : public Component {
 public:
  static void Describe(TypeBuilder<TimeScheduler>& type);

  CycleEvent OnFirstStart;
  CycleEvent OnStop;
  CycleEvent OnCycleFinishedExecution;
  CycleEvent OnCycleStartedExecution;

  float PingDelayTime() const { return m_pingDelayTime; }
  void SetPingDelayTime(float value) { m_pingDelayTime = value; }
  float PongDelayTime() const { return m_pongDelayTime; }
  void SetPongDelayTime(float value) { m_pongDelayTime = value; }
  float InitialDelay() const { return m_initialDelay; }
  /// Also the delay still to wait.
  void SetInitialDelay(float value) { m_initialDelay = m_currentDelay = value; }
  float CurrentDelay() const { return m_currentDelay; }
  void SetCurrentDelay(float value) { m_currentDelay = value; }
  float MaxTime() const { return m_maxTime; }
  void SetMaxTime(float value) { m_maxTime = value; }
  /// Time left in the phase; above 0 while one is armed or running.
  float CurrentTime() const { return m_currentTime; }
  void SetCurrentTime(float value) { m_currentTime = value; }
  const std::optional<KeyCurve>& AnimationCurve() const { return m_animationCurve; }
  void SetAnimationCurve(std::optional<KeyCurve> value) { m_animationCurve = std::move(value); }
  orlo::TimerStyle TimerStyle() const { return m_timerStyle; }
  void SetTimerStyle(orlo::TimerStyle value) { m_timerStyle = value; }
  orlo::RestartEnum RestartOption() const { return m_restartOption; }
  void SetRestartOption(orlo::RestartEnum value) { m_restartOption = value; }
  WhenStopDestroyEnum DestroyOptionWhenStop() const { return m_destroyOptionWhenStop; }
  void SetDestroyOptionWhenStop(WhenStopDestroyEnum value) { m_destroyOptionWhenStop = value; }
  bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool value) { m_ignoreTimeScale = value; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool value) { m_loop = value; }
  bool IsPing() const { return m_isPing; }
  void SetIsPing(bool value) { m_isPing = value; }
  bool CancelOnClick() const { return m_cancelOnClick; }
  void SetCancelOnClick(bool value) { m_cancelOnClick = value; }
  bool ForceFinishOnDisable() const { return m_forceFinishOnDisable; }
  void SetForceFinishOnDisable(bool value) { m_forceFinishOnDisable = value; }
  /// The node that subclasses animate: the one set, or while there is none, this one's own.
  Node* Owner();
  void SetOwner(Node* value) { m_owner = value; }
  /// The owner that was set, without the fallback: null once it is gone.
  Node* OwnerIfSet() const { return m_owner.get(); }
  const std::string& CallFunctionWithNameWhenFinished() const {
    return m_callFunctionWithNameWhenFinished;
  }
  void SetCallFunctionWithNameWhenFinished(std::string value) {
    m_callFunctionWithNameWhenFinished = std::move(value);
  }
  const std::string& CallFunctionWithNameWhenStop() const { return m_callFunctionWithNameWhenStop; }
  void SetCallFunctionWithNameWhenStop(std::string value) {
    m_callFunctionWithNameWhenStop = std::move(value);
  }
  Node* EventReceiverObject() const { return m_eventReceiverObject.get(); }
  void SetEventReceiverObject(Node* value) { m_eventReceiverObject = value; }

  void StartTimer(bool p_isPing, bool p_forceEnable, orlo::RestartEnum p_restartOption,
                  bool p_forceRefreshInitialDelay);
  void StartTimer(bool p_forceEnable, bool p_forceRefreshInitialDelay) {
    StartTimer(m_isPing, p_forceEnable, m_restartOption, p_forceRefreshInitialDelay);
  }
  /// Ends the phase at once, and the loop with it.
  void ForceFinish(bool p_forceCallFinalAction);
  void ForceFinish(bool p_isPing, bool p_forceCallFinalAction) {
    m_isPing = p_isPing;
    ForceFinish(p_forceCallFinalAction);
  }
  /// Switched off, or no time left.
  bool Finished() const { return !IsEnabled() || m_currentTime <= 0; }

  /// The progress of the phase, through the curve: 0 to 1 in a ping, 1 to 0 in a pong.
  float GetTimeScale() const { return GetTimeScale(true); }
  float GetTimeScale(bool p_useCurve) const;
  float GetDeltaTime() const;

  void StartPing();
  void StartPong();
  void FinishPing(bool p_needStart);
  void FinishPong(bool p_needStart);
  void Stop(bool p_isPing);

  void CallFirstStartEvents(bool p_isPing);
  void CallStartEvents(bool p_isPing);
  void CallFinishEvents(bool p_isPing);
  void CallStopEvents(bool p_isPing);

  void OnDisable() override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  virtual void OnPingStart() {}
  virtual void OnPongStart() {}
  virtual void OnPingUpdate() {}
  virtual void OnPongUpdate() {}
  virtual void OnBeforePingFinish() {}
  virtual void OnBeforePongFinish() {}
  virtual void OnPingFinish() {}
  virtual void OnPongFinish() {}

  /// In a pong's update hook: true only for the pong that a force-finish runs for a ping-pong
  /// timer that was still in its ping.
  bool IsFinishingWholeCycle() const { return m_isPing && m_timerStyle == TimerStyle::PingPong; }

 private:
  void Raise(const CycleEvent& event, bool p_isPing, bool p_finished);
  void Message(const std::string& name);
  /// Ends the phase with its hooks and events; for a force-finish and for a disable.
  void FinishRunningPhase();

  float m_pingDelayTime = 0;
  float m_pongDelayTime = 0;
  float m_initialDelay = 0;
  float m_currentDelay = 0;
  float m_maxTime = 0.6f;
  float m_currentTime = 0;
  std::optional<KeyCurve> m_animationCurve = KeyCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
  orlo::TimerStyle m_timerStyle = TimerStyle::OneTimeOnly;
  orlo::RestartEnum m_restartOption = RestartEnum::RestartIfRunning;
  WhenStopDestroyEnum m_destroyOptionWhenStop = WhenStopDestroyEnum::DontDestroy;
  bool m_ignoreTimeScale = true;
  bool m_loop = false;
  bool m_isPing = true;
  bool m_cancelOnClick = false;
  bool m_forceFinishOnDisable = false;
  Ref<Node> m_owner;
  std::string m_callFunctionWithNameWhenFinished;
  std::string m_callFunctionWithNameWhenStop;
  Ref<Node> m_eventReceiverObject;
};

}  // namespace orlo
