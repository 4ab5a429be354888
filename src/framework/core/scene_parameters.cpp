#include "framework/core/scene_parameters.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace orlo::Vesk::Core {

SceneParameters::PairList::iterator SceneParameters::Find(std::string_view name) {
  return std::ranges::find_if(m_parameters,
                              [name](const Pair& pair) { return pair.first == name; });
}

bool SceneParameters::AddParameter(std::string_view p_parameterName, Value p_value,
                                   bool p_replaceOldValues) {
  const auto found = Find(p_parameterName);
  if (found == m_parameters.end()) {
    m_parameters.emplace_back(p_parameterName, std::move(p_value));
    return true;
  }
  if (!p_replaceOldValues) return false;
  found->second = std::move(p_value);
  return true;
}

bool SceneParameters::ContainsParameterName(std::string_view p_parameterName) const {
  return std::ranges::any_of(m_parameters,
                             [&](const Pair& pair) { return pair.first == p_parameterName; });
}

bool SceneParameters::RemoveParameterByName(std::string_view p_parameterName) {
  const auto found = Find(p_parameterName);
  if (found == m_parameters.end()) return false;
  m_parameters.erase(found);
  return true;
}

Value SceneParameters::GetParameterValue(std::string_view p_parameterName) const {
  for (const auto& [name, value] : m_parameters) {
    if (name == p_parameterName) return value;
  }
  return {};
}

void GenericSceneParameter::Describe(TypeBuilder<GenericSceneParameter>& type) {
  type.Field("m_parameterName", &GenericSceneParameter::m_parameterName)
      .Field("m_objectParameterValue", &GenericSceneParameter::m_objectParameterValue)
      .Field("m_whenAdd", &GenericSceneParameter::m_whenAdd)
      .Field("m_replaceOldParameterWithSameName",
             &GenericSceneParameter::m_replaceOldParameterWithSameName);
}

template <class T>
void SceneParameter<T>::Describe(TypeBuilder<SceneParameter>& type) {
  type.template Base<GenericSceneParameter>().Field("m_parameterValue",
                                                    &SceneParameter::m_parameterValue);
}

template class SceneParameter<std::string>;

void SceneStringParameter::Describe(TypeBuilder<SceneStringParameter>& type) {
  type.Base<SceneParameter<std::string>>();
}

}  // namespace orlo::Vesk::Core
