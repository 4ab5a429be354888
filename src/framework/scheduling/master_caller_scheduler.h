#pragma once

#include <vector>

#include "framework/scheduling/time_scheduler.h"

namespace orlo {

/// Starts the other timers of its node together, and lasts as long as the longest of them.
class MasterCallerScheduler : public TimeScheduler {
 public:
  std::vector<Ref<TimeScheduler>>& SchedulersList() { return m_schedulersList; }

  /// Every other timer of the node, in order.
  std::vector<Ref<TimeScheduler>> GetAllPossibleSlaveSchedulersInObject();
  /// Takes the longest run of the listed timers, each with its delays and without its loop.
  void UpdateMaxTime();
  void CallAllSlaveSchedulers();

  void OnEnable() override;

 protected:
  void OnPingStart() override { CallAllSlaveSchedulers(); }
  void OnPongStart() override { CallAllSlaveSchedulers(); }

 private:
  std::vector<Ref<TimeScheduler>> m_schedulersList;
};

}  // namespace orlo
