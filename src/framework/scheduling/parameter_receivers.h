#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/ui/call_list.h"
#include "framework/core/show_object_records.h"

namespace orlo {

/// When a receiver listens: from its creation to its destruction, or also only while enabled.
enum class RegisterUnregisterEventMoment { AwakeDestroy, EnableDisable };

/// The base of components that listen to an event of the framework at a chosen moment and show or
/// hide the nodes of their records of type `T`.
template <class T>
class GenericReceiver : public Component {
 public:
  static void Describe(TypeBuilder<GenericReceiver>& type) {
    type.Field("m_eventMoment", &GenericReceiver::m_eventMoment)
        .Field("m_objectsToEnableOrDisable", &GenericReceiver::m_objectsToEnableOrDisable);
  }

  RegisterUnregisterEventMoment EventMoment() const { return m_eventMoment; }
  void SetEventMoment(RegisterUnregisterEventMoment moment) { m_eventMoment = moment; }
  std::vector<T>& ObjectsToEnableOrDisable() { return m_objectsToEnableOrDisable; }

  void OnStart() override {}
  void OnCreate() override { RegisterEvents(); }
  void OnEnable() override { TryRegisterEvents(RegisterUnregisterEventMoment::EnableDisable); }
  void OnDisable() override { TryUnregisterEvents(RegisterUnregisterEventMoment::EnableDisable); }
  void OnDestroy() override { UnregisterEvents(); }

 protected:
  virtual void TryRegisterEvents(RegisterUnregisterEventMoment p_eventMoment) {
    if (p_eventMoment == m_eventMoment) RegisterEvents();
  }
  virtual void TryUnregisterEvents(RegisterUnregisterEventMoment p_eventMoment) {
    if (p_eventMoment == m_eventMoment) UnregisterEvents();
  }
  virtual void RegisterEvents() { UnregisterEvents(); }
  virtual void UnregisterEvents() {}

  RegisterUnregisterEventMoment m_eventMoment = RegisterUnregisterEventMoment::AwakeDestroy;
  std::vector<T> m_objectsToEnableOrDisable;
};

/// Calls to make when a parameter of a name arrives.
struct ParameterCallbackStruct {
  static void Describe(TypeBuilder<ParameterCallbackStruct>& type);

  const std::string& ParameterName() const { return m_parameterName; }
  void SetParameterName(std::string name) {
    if (name != m_parameterName) m_parameterName = std::move(name);
  }

  std::string m_parameterName;
  CallList OnParameterReceivedCallback;
};

/// Lets a scene react to the parameters that enter its set, as those the previous scene handed
/// over: each record shows or hides its node by the first of its actions named for the parameter,
/// and the callbacks of that name run.
class ParameterNameReceiver : public GenericReceiver<ShowObjectByParameterNameStruct> {
 public:
  static void Describe(TypeBuilder<ParameterNameReceiver>& type);

  std::vector<ParameterCallbackStruct>& ParametersCallback() { return m_parametersCallback; }

 protected:
  void RegisterEvents() override;
  void UnregisterEvents() override;
  virtual void HandleOnParameterAdded(std::string p_name, Value p_value);
  /// The value is not used.
  virtual void CallActions(const std::string& p_name, const Value& p_value);

  std::vector<ParameterCallbackStruct> m_parametersCallback;
};

}  // namespace orlo
