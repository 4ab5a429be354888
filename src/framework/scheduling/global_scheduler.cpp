#include "framework/scheduling/global_scheduler.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/base/clock.h"
#include "engine/base/run_long.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/key_serializer.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

struct CallsOverTime {
  GlobalScheduler::FunctionsOverTime m_functionsToCallOverTime;
  /// Up to when the waits of the list have been counted.
  Clock::Date _lastCheckedTime = Clock::Now();
  /// A call of the list is being made: one that it registers waits for the next processing.
  int callDepth = 0;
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

void GlobalScheduler::SetInstance(GlobalScheduler* value) { m_instance = value; }

GlobalScheduler* GlobalScheduler::GetInstance(bool p_canCreateANewOne) {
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
  // The next processing takes off all the time since the last one, so the time that has passed
  // since then is added: the wait counts from now.
  const float key =
      std::max(p_time, 0.0f) + SecondsBetween(overTime->_lastCheckedTime, Clock::Now());
  overTime->m_functionsToCallOverTime.AddChecking(key, p_struct);
}

void GlobalScheduler::ProcessStaticTime() {
  const Clock::Date now = Clock::Now();
  const float elapsed = SecondsBetween(overTime->_lastCheckedTime, now);
  overTime->_lastCheckedTime = now;
  FunctionsOverTime& calls = overTime->m_functionsToCallOverTime;
  bool needsCleanUp = false;
  // Only the calls listed now: those that the calls register wait for the next processing.
  const int count = calls.Count();
  for (int i = 0; i < count && i < calls.Count(); ++i) {
    const std::shared_ptr<FunctionsOverTime::PairType> pair = calls[i];
    if (!pair || !pair->Value()) {
      needsCleanUp = true;
      continue;
    }
    pair->SetKey(pair->Key() - elapsed);
    if (pair->Key() > Clock::kSlack) continue;
    const std::shared_ptr<FunctionAndParameters> record = pair->Value();
    pair->SetValue(nullptr);
    needsCleanUp = true;
    CallFromList(*record);
  }
  if (needsCleanUp) calls.RemovePairsWithNullValuesOrKeys();
}

GlobalScheduler::FunctionsOverTime& GlobalScheduler::FunctionsToCallOverTime() {
  return overTime->m_functionsToCallOverTime;
}

void GlobalScheduler::RemoveScheduler(TimeScheduler* p_scheduler) {
  if (!p_scheduler) return;
  std::erase(m_schedulersList, Ref<TimeScheduler>(p_scheduler));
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
  // Of the calls that go now, the key store's save alone is made, so that no change is lost.
  KeySerializer::WritePendingSaves();
  RemoveSchedulers(FindUselessSchedulers());
}

void GlobalScheduler::OnUpdate() { ProcessStaticTime(); }

void GlobalScheduler::OnDestroy() {
  // The host goes with its calls, at a scene change or at exit; a change to the key store is
  // still written.
  KeySerializer::WritePendingSaves();
}

}  // namespace orlo
