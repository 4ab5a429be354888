#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/base/value.h"
#include "framework/core/fold_out_struct.h"

namespace orlo {

namespace aot {

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

/// Whether an item stands for nothing. Items of plain types never do.
template <class T>
bool IsNullItem(const T& item) {
  if constexpr (IsSharedPointer<T>::value || std::is_pointer_v<T>) {
    return item == nullptr;
  } else if constexpr (IsRef<T>::value) {
    return !item;
  } else if constexpr (std::is_same_v<T, Value>) {
    return item.IsEmpty();
  } else {
    return false;
  }
}

/// An item's own equality: the same kind and content for values, the class's own for shared
/// structures, and the same object for anything else.
template <class T>
bool OwnEquals(const T& a, const T& b) {
  if constexpr (IsSharedPointer<T>::value) {
    if (a == b) return true;
    if (!a || !b) return false;
    if constexpr (std::is_base_of_v<Structure, typename T::element_type>) {
      return a->Equals(*b);
    } else {
      return false;
    }
  } else if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return &a == &b;
  }
}

/// The item as an any-typed value, for the loose equality.
template <class T>
Value ToValue(const T& item) {
  if constexpr (std::is_same_v<T, Value>) {
    return item;
  } else if constexpr (IsSharedPointer<T>::value) {
    if (!item) return Value();
    return Value(std::shared_ptr<Structure>(item));
  } else if constexpr (std::is_same_v<T, const char*>) {
    return Value(std::string_view(item));
  } else {
    return Value(item);
  }
}

template <class T>
inline constexpr bool kIsSharedStructure = false;
template <class T>
inline constexpr bool kIsSharedStructure<std::shared_ptr<T>> = std::is_base_of_v<Structure, T>;

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Held>
struct IsAlternative<T, std::variant<Held...>> : std::disjunction<std::is_same<T, Held>...> {};
/// Whether a value holds a `T` as it is.
template <class T>
inline constexpr bool kIsAlternative = IsAlternative<T, Value::Variant>::value;

/// Items that an any-typed value can hold.
template <class T>
concept ValueLike = std::is_same_v<T, Value> || std::is_enum_v<T> || kIsSharedStructure<T> ||
    (!std::is_same_v<T, const char*> && std::is_constructible_v<Value::Variant, T>);

/// An item's default text form; "null" for nothing.
template <class T>
std::string ToText(const T& item) {
  if (IsNullItem(item)) return "null";
  if constexpr (std::is_same_v<T, std::string>) {
    return item;
  } else if constexpr (std::is_same_v<T, bool>) {
    return item ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", item);
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(item));
  } else if constexpr (IsSharedPointer<T>::value) {
    return ClassName(typeid(*item));
  } else if constexpr (std::is_same_v<T, Value>) {
    return std::visit(
        [](const auto& held) -> std::string {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, std::string>) {
            return held;
          } else if constexpr (std::is_arithmetic_v<Held>) {
            return ToText(held);
          } else if constexpr (std::is_same_v<Held, std::shared_ptr<Structure>>) {
            return ClassName(typeid(*held));
          } else {
            return ClassName(typeid(Held));
          }
        },
        item.variant());
  } else {
    return ClassName(typeid(T));
  }
}

}  // namespace aot

/// The framework's loose equality, which all its collections share.
class AOTHelper {
 public:
  /// True exactly when the value is empty; a stored 0 or false is not.
  static bool IsNull(const Value& p_object) { return p_object.IsEmpty(); }
  /// True for an empty value and for an object reference; a plain value never is.
  static bool IsNullable(const Value& obj) {
    return obj.IsEmpty() || std::holds_alternative<Ref<Object>>(obj.variant()) ||
           std::holds_alternative<std::shared_ptr<Structure>>(obj.variant());
  }

  /// Both empty; or the first operand's own equality; or both are numbers (32 or 64-bit integers
  /// or floats) that meet as 64-bit floats. Items that no value can hold compare by their own
  /// equality, with two nothings equal.
  template <class A, class B>
  static bool Equals(const A& p_object1, const B& p_object2) {
    if constexpr (aot::ValueLike<A> && aot::ValueLike<B>) {
      return EqualValues(aot::ToValue(p_object1), aot::ToValue(p_object2));
    } else if constexpr (std::is_same_v<A, B>) {
      const bool null1 = aot::IsNullItem(p_object1), null2 = aot::IsNullItem(p_object2);
      if (null1 || null2) return null1 && null2;
      return aot::OwnEquals(p_object1, p_object2);
    } else {
      return false;
    }
  }

 private:
  static bool EqualValues(const Value& p_object1, const Value& p_object2) {
    if (p_object1.IsEmpty() || p_object2.IsEmpty()) {
      return p_object1.IsEmpty() && p_object2.IsEmpty();
    }
    if (p_object1 == p_object2) return true;
    bool number1 = false, number2 = false;
    const double value1 = ObjectToDouble(p_object1, number1);
    const double value2 = ObjectToDouble(p_object2, number2);
    return number1 && number2 && value1 == value2;
  }

  static double ObjectToDouble(const Value& p_object, bool& p_sucess) {
    p_sucess = false;
    return std::visit(
        [&](const auto& held) -> double {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, int> || std::is_same_v<Held, std::int64_t> ||
                        std::is_same_v<Held, float> || std::is_same_v<Held, double>) {
            p_sucess = true;
            return static_cast<double>(held);
          } else {
            return 0;
          }
        },
        p_object.variant());
  }
};

/// A key and a value, shared by reference: a dictionary's copies hold the same pair objects.
/// Two pairs are equal when their keys and their values are equal by their own equality.
template <class TKey, class TValue>
class AOTKeyValuePair : public FoldOutStruct {
 public:
  using KeyType = TKey;
  using ValueType = TValue;

  static void Describe(TypeBuilder<AOTKeyValuePair>& type) { type.template Base<FoldOutStruct>(); }

  AOTKeyValuePair() = default;
  AOTKeyValuePair(TKey p_key, TValue p_value)
      : m_key(std::move(p_key)), m_value(std::move(p_value)) {}

  const TKey& Key() const { return m_key; }
  void SetKey(TKey key) { m_key = std::move(key); }
  const TValue& Value() const { return m_value; }
  void SetValue(TValue value) { m_value = std::move(value); }

  /// Old names of `Key` and `Value`.
  [[deprecated("use SetKey")]] void SetComparer(TKey key) { m_key = std::move(key); }
  [[deprecated("use SetValue")]] void SetObject(TValue value) { m_value = std::move(value); }

  bool Equals(const Structure& p_value) const override {
    if (&p_value == this) return true;
    const auto* other = dynamic_cast<const AOTKeyValuePair*>(&p_value);
    if (!other) return false;
    try {
      return Matches(m_key, other->m_key) && Matches(m_value, other->m_value);
    } catch (...) {
      return false;
    }
  }
  /// The pair's identity, never its content.
  std::size_t GetHashCode() const { return std::hash<const void*>()(this); }

  void WriteMembers(SerialWriter& out) const override {
    FoldOutStruct::WriteMembers(out);
    WriteMember(out, "Key", m_key);
    WriteMember(out, "Value", m_value);
  }
  bool ReadMembers(const SerialReader& in) override {
    return FoldOutStruct::ReadMembers(in) && ReadMember(in, "Key", m_key) &&
           ReadMember(in, "Value", m_value);
  }

 protected:
  [[deprecated("use Key")]] const TKey& Comparer() const { return m_key; }
  [[deprecated("use Value")]] const TValue& Object() const { return m_value; }

 private:
  template <class T>
  static bool Matches(const T& mine, const T& theirs) {
    const bool mineNull = aot::IsNullItem(mine), theirsNull = aot::IsNullItem(theirs);
    if (mineNull || theirsNull) return mineNull && theirsNull;
    return aot::OwnEquals(theirs, mine);
  }

  TKey m_key{};
  TValue m_value{};
};

/// The same pair, with its value first.
template <class TValue, class TKey>
class AOTPair : public AOTKeyValuePair<TKey, TValue> {
 public:
  static void Describe(TypeBuilder<AOTPair>& type) {
    type.template Base<AOTKeyValuePair<TKey, TValue>>();
  }

  AOTPair() = default;
  AOTPair(TValue p_value, TKey p_key)
      : AOTKeyValuePair<TKey, TValue>(std::move(p_key), std::move(p_value)) {}
};

}  // namespace orlo
