/*
 * Adds, finds and removes named values in a scene's parameter set, and registers the fields of the
 * parameters that scene content declares. The set operations copy the name view into a string,
 * since the dictionary is keyed by strings. The descriptions chain through their bases, from the
 * text parameter to the typed one to the untyped one.
 */
#include "framework/core/scene_parameters.h"

#include "engine/scene/describe.h"

namespace orlo::Vesk::Core {

bool SceneParameters::AddParameter(std::string_view p_parameterName, Value p_value,
                                   bool p_replaceOldValues) {
  const std::string name(p_parameterName);
  if (p_replaceOldValues) {
    Parameters().AddReplacing(name, p_value);
    return true;
  }
  // This test has to come before Add: a second "score" returns false and the first pair keeps its
  // value.
  if (Parameters().ContainsKey(name)) return false;
  Parameters().Add(name, p_value);
  return true;
}

bool SceneParameters::ContainsParameterName(std::string_view p_parameterName) const {
  return Parameters().ContainsKey(std::string(p_parameterName));
}

bool SceneParameters::RemoveParameterByName(std::string_view p_parameterName) {
  const std::string name(p_parameterName);
  if (!Parameters().ContainsKey(name)) return false;
  Parameters().RemoveByKey(name);
  return true;
}

Value SceneParameters::GetParameterValue(std::string_view p_parameterName) const {
  return Parameters().GetValueByKey(std::string(p_parameterName));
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

// The template's Describe is defined in this source file, so another T needs its own instantiation
// here, or linking fails where its Describe is used.
template class SceneParameter<std::string>;

void SceneStringParameter::Describe(TypeBuilder<SceneStringParameter>& type) {
  type.Base<SceneParameter<std::string>>();
}

}  // namespace orlo::Vesk::Core
