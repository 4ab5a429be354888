/*
 * Registers the fields of the show and hide records by name, and picks the action that answers a
 * condition. `ApplyActionFor` walks a record's list, compares each entry's value with the
 * condition through `Matches`, and hands the node, action and delay of the match to `VeskUtils`.
 * The generic templates are instantiated here for panel states and for parameter names; the
 * concrete classes describe only their base.
 */
#include "framework/core/show_object_records.h"

#include "engine/scene/describe.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

bool Matches(PanelStateEnum state, PanelStateEnum condition) { return state == condition; }
bool Matches(const std::string& name, const std::string& condition) {
  // Without the empty test, an unnamed entry would equal an empty condition and fire for it.
  return !name.empty() && name == condition;
}

}  // namespace

void GenericStateAction::Describe(TypeBuilder<GenericStateAction>& type) {
  type.Field("m_action", &GenericStateAction::m_action)
      .Field("m_delayToCallAction", &GenericStateAction::m_delayToCallAction);
}

template <class T>
void GenericStateActionWithConditions<T>::Describe(
    TypeBuilder<GenericStateActionWithConditions>& type) {
  type.template Base<GenericStateAction>().Field(
      "m_stateToMakeAction", &GenericStateActionWithConditions::m_stateToMakeAction);
}

template <class T>
void GenericShowObjectStructWithAction<T>::Describe(
    TypeBuilder<GenericShowObjectStructWithAction>& type) {
  // The node is inherited from `GenericShowObjectStruct`, which has no `Describe` of its own, so
  // it is registered here.
  type.Field("m_objectToApply", &GenericShowObjectStructWithAction::m_objectToApply)
      .Field("m_stateActionsList", &GenericShowObjectStructWithAction::m_stateActionsList);
}

template <class T>
void GenericShowObjectStructWithAction<T>::ApplyActionFor(const Condition& condition,
                                                          bool p_canCreateNewGlobalSheduler) const {
  Node* object = ObjectToApply();
  if (!object) return;
  for (const T& action : m_stateActionsList) {
    // The entry's value type selects the overload. For the condition "b", a list of "a", "b", "b"
    // skips the first entry and runs the second; the third is not reached.
    if (!Matches(action.StateToMakeAction(), condition)) continue;
    VeskUtils::SetContainerVisibility(object, action.Action(), action.DelayToCallAction(),
                                      p_canCreateNewGlobalSheduler);
    return;
  }
}

// The template members are defined in this source, so other sources can link only to the types
// instantiated here.
template class GenericStateActionWithConditions<PanelStateEnum>;
template class GenericStateActionWithConditions<std::string>;
template class GenericShowObjectStructWithAction<StateAction>;
template class GenericShowObjectStructWithAction<ParameterNameStateAction>;

void StateAction::Describe(TypeBuilder<StateAction>& type) {
  type.Base<GenericStateActionWithConditions<PanelStateEnum>>();
}

void ShowObjectStruct::Describe(TypeBuilder<ShowObjectStruct>& type) {
  type.Base<GenericShowObjectStructWithAction<StateAction>>();
}

void ParameterNameStateAction::Describe(TypeBuilder<ParameterNameStateAction>& type) {
  type.Base<GenericStateActionWithConditions<std::string>>();
}

void ShowObjectByParameterNameStruct::Describe(TypeBuilder<ShowObjectByParameterNameStruct>& type) {
  type.Base<GenericShowObjectStructWithAction<ParameterNameStateAction>>();
}

void ObjectShowActionStruct::Describe(TypeBuilder<ObjectShowActionStruct>& type) {
  type.Field("m_objectToApply", &ObjectShowActionStruct::m_objectToApply)
      .Field("m_delayToCallAction", &ObjectShowActionStruct::m_delayToCallAction)
      .Field("m_action", &ObjectShowActionStruct::m_action);
}

}  // namespace orlo
