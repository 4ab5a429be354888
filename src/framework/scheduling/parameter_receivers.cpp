/*
 * Reacts to parameters added to the scene manager's set by showing or hiding nodes and running
 * callbacks. The base class decides when to subscribe, and an arriving parameter goes through
 * HandleOnParameterAdded to CallActions, which matches by name alone.
 */
#include "framework/scheduling/parameter_receivers.h"

#include "engine/scene/describe.h"
#include "framework/core/scene_manager.h"
#include "framework/core/vesk_utils.h"

namespace orlo {

using Vesk::Core::SceneManager;

void ParameterCallbackStruct::Describe(TypeBuilder<ParameterCallbackStruct>& type) {
  type.Field("m_parameterName", &ParameterCallbackStruct::m_parameterName)
      .Field("OnParameterReceivedCallback", &ParameterCallbackStruct::OnParameterReceivedCallback);
}

void ParameterNameReceiver::Describe(TypeBuilder<ParameterNameReceiver>& type) {
  type.Base<GenericReceiver<ShowObjectByParameterNameStruct>>().Field(
      "m_parametersCallback", &ParameterNameReceiver::m_parametersCallback);
}

void ParameterNameReceiver::RegisterEvents() {
  // Removing first keeps a single subscription, since with EnableDisable both OnCreate and
  // OnEnable register and a doubled handler would run the actions twice.
  UnregisterEvents();
  SceneManager::OnParameterAdded->Add(this, &ParameterNameReceiver::HandleOnParameterAdded);
}

void ParameterNameReceiver::UnregisterEvents() {
  SceneManager::OnParameterAdded->Remove(this, &ParameterNameReceiver::HandleOnParameterAdded);
}

void ParameterNameReceiver::HandleOnParameterAdded(std::string p_name, Value p_value) {
  CallActions(p_name, p_value);
}

void ParameterNameReceiver::CallActions(const std::string& p_name, const Value&) {
  // By index: an action may change what the lists hold.
  for (std::size_t i = 0; i < m_objectsToEnableOrDisable.size(); ++i) {
    ShowObjectByParameterNameStruct& record = m_objectsToEnableOrDisable[i];
    Node* object = record.ObjectToApply();
    if (!object) continue;
    for (const ParameterNameStateAction& action : record.StateActionsList()) {
      // An action without a name is skipped, even for a parameter whose name is empty.
      if (action.StateToMakeAction().empty() || action.StateToMakeAction() != p_name) continue;
      VeskUtils::SetContainerVisibility(object, action.Action(), action.DelayToCallAction(), true);
      // Only the first match counts, and leaving at once means the list is not walked further
      // after the call may have changed it.
      break;
    }
  }
  for (std::size_t i = 0; i < m_parametersCallback.size(); ++i) {
    // Unlike the actions of a record, every callback with this name runs.
    if (m_parametersCallback[i].ParameterName() == p_name) {
      m_parametersCallback[i].OnParameterReceivedCallback.Invoke();
    }
  }
}

}  // namespace orlo
