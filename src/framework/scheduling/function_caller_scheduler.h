#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/value.h"
#include "framework/scheduling/time_scheduler.h"

namespace orlo {

struct TypeInfo;

/// A function of any signature, called with a list of values for its arguments. Each value must
/// fit its parameter, else the call throws.
///
///     FunctionPointer save = [] { KeyStore::Save(); };
///     FunctionPointer check = [this](PanelStateEnum state) { CheckFocus(state); };
class FunctionPointer {
 public:
  FunctionPointer() = default;
  FunctionPointer(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionPointer> &&
           requires { std::function{std::declval<F>()}; }) FunctionPointer(F function)
      : call_(Wrap(std::function{std::move(function)})) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(std::span<const Value> arguments) const { call_(arguments); }

 private:
  template <class Result, class... Args>
  static std::function<void(std::span<const Value>)> Wrap(std::function<Result(Args...)> f) {
    return [f = std::move(f)](std::span<const Value> values) {
      if constexpr (sizeof...(Args) == 1 &&
                    (std::is_same_v<std::remove_cvref_t<Args>, std::span<const Value>> && ...)) {
        f(values);
      } else {
        if (values.size() != sizeof...(Args)) throw std::invalid_argument("wrong argument count");
        [&]<std::size_t... i>(std::index_sequence<i...>) {
          f(Take<std::remove_cvref_t<Args>>(values[i])...);
        }
        (std::index_sequence_for<Args...>{});
      }
    };
  }
  template <class T>
  static T Take(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
      return value;
    } else {
      const auto taken = value.As<T>();
      if (!taken) throw std::invalid_argument("argument of the wrong kind");
      return *taken;
    }
  }

  std::function<void(std::span<const Value>)> call_;
};

/// A call to be made later: a function, or a method named by data on a target or a type.
class FunctionAndParameters {
 public:
  Object* Target() const { return m_target.get(); }
  /// Whether a target was given, which may since have gone.
  bool HasTarget() const { return m_hasTarget; }
  void SetTarget(Object* value) {
    m_target = value;
    m_hasTarget = value != nullptr;
  }
  const TypeInfo* FunctionType() const { return m_functionType; }
  void SetFunctionType(const TypeInfo* value) { m_functionType = value; }
  const std::string& StringFunctionName() const { return m_stringFunctionName; }
  void SetStringFunctionName(std::string value) { m_stringFunctionName = std::move(value); }
  const FunctionPointer& DelegatePointer() const { return m_delegatePointer; }
  void SetDelegatePointer(FunctionPointer value) { m_delegatePointer = std::move(value); }
  std::vector<Value>& Params() { return m_params; }
  void SetParams(std::vector<Value> value) { m_params = std::move(value); }

  /// False when there is nothing to call, or the call failed.
  bool CallFunction();
  bool CallDelegateFunction();

 private:
  Ref<Object> m_target;
  bool m_hasTarget = false;
  const TypeInfo* m_functionType = nullptr;
  std::string m_stringFunctionName;
  FunctionPointer m_delegatePointer;
  std::vector<Value> m_params;
};

/// A one-shot timer on the delayed-call host that makes its call when its ping ends, if the node
/// that it was registered for is still there.
class FunctionCallerScheduler : public TimeScheduler {
 public:
  static void Describe(TypeBuilder<FunctionCallerScheduler>& type);

  FunctionCallerScheduler();

  const FunctionPointer& FunctionToCall() const { return m_functionToCall; }
  void SetFunctionToCall(FunctionPointer value) { m_functionToCall = std::move(value); }
  std::vector<Value>& Parameters() { return m_parameters; }
  void SetParameters(std::vector<Value> value) { m_parameters = std::move(value); }
  bool ClearFunctionWhenFinish() const { return m_clearFunctionWhenFinish; }
  void SetClearFunctionWhenFinish(bool value) { m_clearFunctionWhenFinish = value; }

  void CallFunction();

 protected:
  void OnPingFinish() override;

 private:
  FunctionPointer m_functionToCall;
  std::vector<Value> m_parameters;
  bool m_clearFunctionWhenFinish = false;
};

}  // namespace orlo
