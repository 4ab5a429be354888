#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "framework/core/aot_dictionary.h"
#include "framework/scheduling/function_caller_scheduler.h"

namespace orlo {

/// The host of the framework's delayed calls, on a node of its own that is made at first need and
/// goes with the next scene change, together with the calls that wait on it; only the key store's
/// pending save is written as it goes. Calls made while there is no host, and none may be made,
/// wait in a list that counts real seconds whenever a host runs, and survives scene changes.
///
///     GlobalScheduler::CallFunction(&node(), [this] { CheckNeedActivate(); }, 0.01f, true);
class GlobalScheduler : public Component {
 public:
  /// The list of calls waiting while there is no host: the seconds each still waits, and the
  /// call, in the order of registration.
  using FunctionsOverTime = AOTDictionaryKV<float, std::shared_ptr<FunctionAndParameters>>;

  static GlobalScheduler* Instance() { return GetInstance(true); }
  static void SetInstance(GlobalScheduler* value);
  /// The host registered or found; a new one only when `p_canCreateANewOne`.
  static GlobalScheduler* GetInstance(bool p_canCreateANewOne);
  static bool InstanceExists() { return GetInstance(false) != nullptr; }

  /// Calls `p_functionPointer` after `p_time` seconds of real time, unless `p_owner` is gone by
  /// then.
  static void CallFunction(Node* p_owner, FunctionPointer p_functionPointer,
                           std::vector<Value> p_params, float p_time, bool p_canCreateNewOne);
  static void CallFunction(Node* p_owner, FunctionPointer p_functionPointer, float p_time,
                           bool p_canCreateNewOne) {
    CallFunction(p_owner, std::move(p_functionPointer), {}, p_time, p_canCreateNewOne);
  }
  /// A call that belongs to no scene node. The host, if it goes first, makes it as it goes.
  static void CallStaticFunction(FunctionPointer p_functionPointer, std::vector<Value> p_params,
                                 float p_time, bool p_canCreateNewOne);
  static void CallStaticFunction(FunctionPointer p_functionPointer, float p_time,
                                 bool p_canCreateNewOne) {
    CallStaticFunction(std::move(p_functionPointer), {}, p_time, p_canCreateNewOne);
  }
  /// Never inside this call: at the list's next processing, on the main thread.
  static void CallFunctionWhenOutOfMainThread(FunctionPointer p_functionPointer,
                                              std::vector<Value> p_params, float p_time);
  static void CallFunctionWhenOutOfMainThread(FunctionPointer p_functionPointer, float p_time) {
    CallFunctionWhenOutOfMainThread(std::move(p_functionPointer), {}, p_time);
  }

  static void RegisterInCallerOverTime(std::shared_ptr<FunctionAndParameters> p_struct,
                                       float p_time);
  /// Counts the list down by the real time since its last processing, and makes the calls due.
  static void ProcessStaticTime();
  static FunctionsOverTime& FunctionsToCallOverTime();

  std::vector<Ref<TimeScheduler>>& SchedulersList() { return m_schedulersList; }

  template <std::derived_from<TimeScheduler> T>
  T* RegisterScheduler(Node* p_object) {
    if (!p_object) return nullptr;
    T& scheduler = node().AddComponent<T>();
    scheduler.SetOwner(p_object);
    m_schedulersList.emplace_back(&scheduler);
    return &scheduler;
  }
  template <std::derived_from<TimeScheduler> T>
  std::vector<T*> GetSchedulersByValue(Node* p_objectOwner) const {
    std::vector<T*> found;
    if (!p_objectOwner) return found;
    for (const Ref<TimeScheduler>& each : m_schedulersList) {
      T* scheduler = each.As<T>();
      if (scheduler && scheduler->OwnerIfSet() == p_objectOwner) found.push_back(scheduler);
    }
    return found;
  }
  template <std::derived_from<TimeScheduler> T>
  T* GetSchedulerByValue(Node* p_objectOwner) const {
    const std::vector<T*> found = GetSchedulersByValue<T>(p_objectOwner);
    return found.empty() ? nullptr : found.front();
  }
  template <std::derived_from<TimeScheduler> T>
  T* GetSchedulerByValueOrRegisterNew(Node* p_objectOwner) {
    T* found = GetSchedulerByValue<T>(p_objectOwner);
    return found ? found : RegisterScheduler<T>(p_objectOwner);
  }
  /// Cancels that node's pending schedulers of the kind.
  template <std::derived_from<TimeScheduler> T>
  void RemoveSchedulersByValue(Node* p_objectOwner) {
    for (T* scheduler : GetSchedulersByValue<T>(p_objectOwner)) RemoveScheduler(scheduler);
  }
  template <std::derived_from<TimeScheduler> T>
  void RemoveAllSchedulers() {
    for (T* scheduler : node().GetAll<T>()) RemoveScheduler(scheduler);
  }
  /// It leaves the list, and is destroyed at the end of the tick without making its call.
  void RemoveScheduler(TimeScheduler* p_scheduler);
  void RemoveSchedulers(const std::vector<TimeScheduler*>& p_schedulers);
  /// Those whose owner is gone, or is the host itself.
  std::vector<TimeScheduler*> FindUselessSchedulers() const;
  void RemoveUselessSchedulers() { RemoveSchedulers(FindUselessSchedulers()); }

  void OnSceneLoaded() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<TimeScheduler>> m_schedulersList;

  static inline Ref<GlobalScheduler> m_instance;
};

}  // namespace orlo
