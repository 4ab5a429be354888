#include "framework/scheduling/global_scheduler.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/base/run_long.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

struct CallsOverTime {
  std::vector<GlobalScheduler::TimedCall> calls;
  Clock::Date lastCheckedTime = Clock::Now();
  /// A call of the list is being made: one that it registers waits for the next processing.
  int callDepth = 0;
  /// A host is going, and its calls are being made: what they register waits in the list.
  int droppingDepth = 0;
};

RunLong<CallsOverTime> overTime;

/// A call to keep in the list until it is due; `target`, when given, must still be there then.
std::shared_ptr<FunctionAndParameters> ListedCall(FunctionPointer function,
                                                  std::vector<Value> params,
                                                  Node* target = nullptr) {
  auto record = std::make_shared<FunctionAndParameters>();
  record->SetDelegatePointer(std::move(function));
  record->SetParams(std::move(params));
  if (target) record->SetTarget(target);
  return record;
}

float SecondsBetween(Clock::Date from, Clock::Date to) {
  return std::chrono::duration<float>(to - from).count();
}

bool CallFromList(FunctionAndParameters& record) {
  // A call for a target that has gone since is not made.
  if (record.HasTarget() && !record.Target()) return false;
  ++overTime->callDepth;
  const bool called = record.CallFunction();
  --overTime->callDepth;
  return called;
}

}  // namespace

bool FunctionAndParameters::CallFunction() {
  if (m_delegatePointer) return CallDelegateFunction();
  if (m_stringFunctionName.empty()) return false;
  if (m_hasTarget) {
    return m_functionType ? VeskUtils::CallFunction(m_target.get(), m_functionType,
                                                    m_stringFunctionName, m_params)
                          : VeskUtils::CallFunction(m_target.get(), m_stringFunctionName, m_params);
  }
  return VeskUtils::CallStaticFunction(m_functionType, m_stringFunctionName, m_params);
}

bool FunctionAndParameters::CallDelegateFunction() {
  if (!m_delegatePointer) return false;
  try {
    m_delegatePointer(m_params);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void FunctionCallerScheduler::Describe(TypeBuilder<FunctionCallerScheduler>& type) {
  type.Base<TimeScheduler>().Field("m_clearFunctionWhenFinish",
                                   &FunctionCallerScheduler::m_clearFunctionWhenFinish);
}

FunctionCallerScheduler::FunctionCallerScheduler() {
  SetMaxTime(2);
  SetTimerStyle(TimerStyle::OneTimeOnly);
  SetLoop(false);
}

void FunctionCallerScheduler::OnPingFinish() {
  if (OwnerIfSet()) CallFunction();
}

void FunctionCallerScheduler::CallFunction() {
  _isSettled = true;
  const FunctionPointer function = m_functionToCall;
  const std::vector<Value> arguments = m_parameters;
  if (m_clearFunctionWhenFinish) {
    m_functionToCall = nullptr;
    m_parameters.clear();
  }
  if (!function) return;
  try {
    function(arguments);
  } catch (const std::exception&) {
    m_functionToCall = nullptr;
    m_parameters.clear();
  }
}

void FunctionCallerScheduler::OnDestroy() {
  // A call that belongs to no scene node is made before its host goes, at a scene change or at
  // exit, so that nothing that it was to write is lost.
  if (_isSettled || OwnerIfSet() != &node()) return;
  ++overTime->droppingDepth;
  CallFunction();
  --overTime->droppingDepth;
}

void GlobalScheduler::SetInstance(GlobalScheduler* value) { m_instance = value; }

GlobalScheduler* GlobalScheduler::GetInstance(bool p_canCreateANewOne) {
  // The host that is going takes no more calls, and no other is made meanwhile.
  if (overTime->droppingDepth > 0) return nullptr;
  // A new one is a plain root: the next scene change takes it, with every call that still waits.
  return World::FindOrMake(m_instance, "GlobalScheduler", p_canCreateANewOne);
}

void GlobalScheduler::CallFunction(Node* p_owner, FunctionPointer p_functionPointer,
                                   std::vector<Value> p_params, float p_time,
                                   bool p_canCreateNewOne) {
  if (!p_owner) return;
  GlobalScheduler* host = GetInstance(p_canCreateNewOne);
  if (!host) {
    RegisterInCallerOverTime(ListedCall(std::move(p_functionPointer), std::move(p_params), p_owner),
                             p_time);
    return;
  }
  FunctionCallerScheduler* caller = host->RegisterScheduler<FunctionCallerScheduler>(p_owner);
  caller->SetDestroyOptionWhenStop(WhenStopDestroyEnum::DestroyScript);
  caller->SetFunctionToCall(std::move(p_functionPointer));
  caller->SetParameters(std::move(p_params));
  caller->SetMaxTime(p_time);
  caller->SetOwner(p_owner);
  caller->StartTimer(true, false);
}

void GlobalScheduler::CallStaticFunction(FunctionPointer p_functionPointer,
                                         std::vector<Value> p_params, float p_time,
                                         bool p_canCreateNewOne) {
  GlobalScheduler* host = GetInstance(p_canCreateNewOne);
  if (!host) {
    RegisterInCallerOverTime(ListedCall(std::move(p_functionPointer), std::move(p_params)), p_time);
    return;
  }
  CallFunction(&host->node(), std::move(p_functionPointer), std::move(p_params), p_time, false);
}

void GlobalScheduler::CallFunctionWhenOutOfMainThread(FunctionPointer p_functionPointer,
                                                      std::vector<Value> p_params, float p_time) {
  RegisterInCallerOverTime(ListedCall(std::move(p_functionPointer), std::move(p_params)),
                           p_time > 0 ? p_time : 0.001f);
}

void GlobalScheduler::RegisterInCallerOverTime(std::shared_ptr<FunctionAndParameters> p_struct,
                                               float p_time) {
  if (!p_struct) return;
  // A call that registers itself again from within the list waits for the next processing, so
  // that it cannot hold up the tick.
  if (p_time <= 0 && overTime->callDepth == 0) {
    CallFromList(*p_struct);
    return;
  }
  std::vector<TimedCall>& calls = overTime->calls;
  const bool isListed = std::ranges::any_of(
      calls, [&](const TimedCall& call) { return call.value == p_struct && call.key == p_time; });
  // Its wait counts from now, not from the last processing.
  if (!isListed) calls.push_back({std::max(p_time, 0.0f), std::move(p_struct), Clock::Now()});
}

void GlobalScheduler::ProcessStaticTime() {
  const Clock::Date now = Clock::Now();
  overTime->lastCheckedTime = now;
  std::vector<TimedCall>& calls = overTime->calls;
  bool needsCleanUp = false;
  // Only the calls listed now: those that the calls register wait for the next processing.
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count && i < calls.size(); ++i) {
    if (!calls[i].value) {
      needsCleanUp = true;
      continue;
    }
    calls[i].key -= SecondsBetween(calls[i].countedTo, now);
    calls[i].countedTo = now;
    if (calls[i].key > Clock::kSlack) continue;
    const std::shared_ptr<FunctionAndParameters> record = std::exchange(calls[i].value, nullptr);
    needsCleanUp = true;
    CallFromList(*record);
  }
  if (needsCleanUp) std::erase_if(calls, [](const TimedCall& call) { return !call.value; });
}

void GlobalScheduler::Init() { overTime->lastCheckedTime = Clock::Now(); }

const std::vector<GlobalScheduler::TimedCall>& GlobalScheduler::FunctionsToCallOverTime() {
  return overTime->calls;
}

void GlobalScheduler::RemoveScheduler(TimeScheduler* p_scheduler) {
  if (!p_scheduler) return;
  std::erase(m_schedulersList, Ref<TimeScheduler>(p_scheduler));
  if (auto* caller = dynamic_cast<FunctionCallerScheduler*>(p_scheduler)) caller->Cancel();
  Destroy(p_scheduler);
}

void GlobalScheduler::RemoveSchedulers(const std::vector<TimeScheduler*>& p_schedulers) {
  for (TimeScheduler* scheduler : p_schedulers) RemoveScheduler(scheduler);
}

std::vector<TimeScheduler*> GlobalScheduler::FindUselessSchedulers() const {
  std::vector<TimeScheduler*> useless;
  for (const Ref<TimeScheduler>& each : m_schedulersList) {
    TimeScheduler* scheduler = each.get();
    if (!scheduler) continue;
    Node* owner = scheduler->OwnerIfSet();
    if (!owner || owner == &node()) useless.push_back(scheduler);
  }
  return useless;
}

void GlobalScheduler::OnSceneLoaded() {
  if (m_instance && m_instance != this) {
    Destroy(&node());
    return;
  }
  m_instance = this;
  const std::vector<TimeScheduler*> useless = FindUselessSchedulers();
  for (TimeScheduler* scheduler : useless) {
    // A call that belongs to no scene node is made now rather than lost.
    auto* caller = dynamic_cast<FunctionCallerScheduler*>(scheduler);
    if (caller && caller->OwnerIfSet() == &node() && !caller->IsSettled()) caller->CallFunction();
  }
  RemoveSchedulers(useless);
}

void GlobalScheduler::OnUpdate() { ProcessStaticTime(); }

}  // namespace orlo
