#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "framework/core/aot_dictionary.h"

namespace orlo::Vesk::Core {

/// The value as a `T` if it holds exactly a `T`, with no conversion; a kind that a value never
/// holds as such, it converts.
template <class T>
std::optional<T> ExactlyOf(const Value& value) {
  if constexpr (requires { std::get_if<T>(&value.variant()); }) {
    const T* held = std::get_if<T>(&value.variant());
    return held ? std::optional<T>(*held) : std::nullopt;
  } else {
    return value.As<T>();
  }
}

/// A message and named values that one scene hands to the next, in the order they were added.
class SceneParameters {
 public:
  using Dictionary = AOTDictionaryKV<std::string, Value>;

  const std::string& Message() const { return m_message; }
  void SetMessage(std::string message) { m_message = std::move(message); }

  /// With `p_replaceOldValues` the first pair of that name takes the value; without, a name that
  /// is there already is refused.
  bool AddParameter(std::string_view p_parameterName, Value p_value, bool p_replaceOldValues);
  bool ContainsParameterName(std::string_view p_parameterName) const;
  bool RemoveParameterByName(std::string_view p_parameterName);
  /// Empty when there is none of that name.
  Value GetParameterValue(std::string_view p_parameterName) const;
  /// A copy: changing it leaves the set alone.
  Dictionary GetAllParameters() const { return Parameters(); }
  /// The pairs whose value is a `T`, or empty.
  template <class T>
  AOTDictionaryKV<std::string, T> GetAllParametersWithValueType() const {
    AOTDictionaryKV<std::string, T> typed;
    for (const auto& pair : Parameters()) {
      if (!pair) continue;
      if (pair->Value().IsEmpty()) {
        typed.Add(pair->Key(), T());
      } else if (const std::optional<T> held = ExactlyOf<T>(pair->Value())) {
        typed.Add(pair->Key(), *held);
      }
    }
    return typed;
  }
  /// The message stays.
  void ClearParameters() { Parameters().Clear(); }

 protected:
  Dictionary& Parameters() { return m_parameters; }
  const Dictionary& Parameters() const { return m_parameters; }

 private:
  std::string m_message;
  Dictionary m_parameters;
};

enum class WhenAddParameterEnum { AddInNextScene, AddInCurrentScene, AlwaysAdd };

/// A parameter that scene content declares, and which set receives it.
class GenericSceneParameter {
 public:
  static void Describe(TypeBuilder<GenericSceneParameter>& type);

  virtual ~GenericSceneParameter() = default;

  const std::string& ParameterName() const { return m_parameterName; }
  void SetParameterName(std::string name) {
    if (name != m_parameterName) m_parameterName = std::move(name);
  }
  WhenAddParameterEnum WhenAdd() const { return m_whenAdd; }
  void SetWhenAdd(WhenAddParameterEnum when) { m_whenAdd = when; }
  bool ReplaceOldParameterWithSameName() const { return m_replaceOldParameterWithSameName; }
  void SetReplaceOldParameterWithSameName(bool replace) {
    m_replaceOldParameterWithSameName = replace;
  }

  virtual Value ObjectParameterValue() const { return m_objectParameterValue; }
  virtual void SetObjectParameterValue(Value value) { m_objectParameterValue = std::move(value); }

 protected:
  bool IsDifferentFromObjectParameterValue(const Value& value) const {
    return !(value == m_objectParameterValue);
  }
  void ReplaceObjectParameterValue(Value p_valueToCheck, bool p_checkDifference) {
    if (!p_checkDifference || IsDifferentFromObjectParameterValue(p_valueToCheck)) {
      m_objectParameterValue = std::move(p_valueToCheck);
    }
  }

  std::string m_parameterName;
  Value m_objectParameterValue;
  WhenAddParameterEnum m_whenAdd = WhenAddParameterEnum::AddInNextScene;
  bool m_replaceOldParameterWithSameName = true;
};

/// A parameter whose value scene content sets as a `T`; the untyped value follows it.
template <class T>
class SceneParameter : public GenericSceneParameter {
 public:
  static void Describe(TypeBuilder<SceneParameter>& type);

  const T& ParameterValue() {
    CatchUp();
    return m_parameterValue;
  }
  void SetParameterValue(T value) {
    if (value == m_parameterValue) return;
    m_parameterValue = value;
    m_objectParameterValue = Value(std::move(value));
  }

  Value ObjectParameterValue() const override {
    return IsDifferentFromObjectParameterValue(Value(m_parameterValue)) ? Value(m_parameterValue)
                                                                        : m_objectParameterValue;
  }
  /// A value that is not a `T` is ignored.
  void SetObjectParameterValue(Value value) override {
    const std::optional<T> typed = value.IsEmpty() ? std::nullopt : ExactlyOf<T>(value);
    if (!typed) return;
    m_objectParameterValue = std::move(value);
    if (!(*typed == m_parameterValue)) m_parameterValue = *typed;
  }

 private:
  void CatchUp() {
    if (IsDifferentFromObjectParameterValue(Value(m_parameterValue))) {
      m_objectParameterValue = Value(m_parameterValue);
    }
  }

  T m_parameterValue{};
};

/// The text parameter that interactions hand on.
class SceneStringParameter : public SceneParameter<std::string> {
 public:
  static void Describe(TypeBuilder<SceneStringParameter>& type);
};

}  // namespace orlo::Vesk::Core
