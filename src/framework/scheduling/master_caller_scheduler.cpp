/*
 * Runs the other timers on its node as one group. Enabling it gathers them, sets its own length to
 * the longest run among them, and only then lets the base timer proceed; the start of either its
 * ping or its pong starts them all.
 */
#include "framework/scheduling/master_caller_scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace orlo {

std::vector<Ref<TimeScheduler>> MasterCallerScheduler::GetAllPossibleSlaveSchedulersInObject() {
  std::vector<Ref<TimeScheduler>> slaves;
  for (TimeScheduler* scheduler : node().GetAll<TimeScheduler>()) {
    if (scheduler != this) slaves.emplace_back(scheduler);
  }
  return slaves;
}

void MasterCallerScheduler::UpdateMaxTime() {
  float longest = 0;
  for (const Ref<TimeScheduler>& each : m_schedulersList) {
    TimeScheduler* slave = each.get();
    if (!slave) continue;
    // A looping timer has no final end, so its length could not be compared.
    slave->SetLoop(false);
    const bool isPingPong = slave->TimerStyle() == TimerStyle::PingPong;
    const bool isPingOnly = slave->IsPing() && !isPingPong;
    // With initial delay 0.5, ping delay 0.2, pong delay 0.3 and time 1, a ping-pong lasts 3.0, a
    // ping 1.7 and a pong 1.8.
    const float duration = slave->InitialDelay() +
                           (slave->IsPing() || isPingPong ? slave->PingDelayTime() : 0) +
                           (isPingOnly ? 0 : slave->PongDelayTime()) +
                           (isPingPong ? 2 * slave->MaxTime() : slave->MaxTime());
    longest = std::max(longest, duration);
  }
  SetMaxTime(longest);
}

void MasterCallerScheduler::CallAllSlaveSchedulers() {
  for (const Ref<TimeScheduler>& each : m_schedulersList) {
    TimeScheduler* slave = each.get();
    if (!slave) continue;
    slave->SetIgnoreTimeScale(IgnoreTimeScale());
    slave->SetForceFinishOnDisable(ForceFinishOnDisable());
    slave->StartTimer(IsPing(), true, RestartOption(), false);
  }
}

void MasterCallerScheduler::OnEnable() {
  m_schedulersList = GetAllPossibleSlaveSchedulersInObject();
  UpdateMaxTime();
  TimeScheduler::OnEnable();
}

}  // namespace orlo
