#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace orlo {

/// The base of records and collections that a `Value` can hold.
class Structure {
 public:
  virtual ~Structure() = default;
  virtual bool Equals(const Structure& other) const { return this == &other; }
};

/// A value whose kind is known only at run time. An enumerator is held as its number.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               Vec2, Vec3, Color, Ref<Object>, std::shared_ptr<Structure>>;

  Value() = default;
  template <class T>
  requires std::is_constructible_v<Variant, T> Value(T value) : variant_(std::move(value)) {}
  Value(std::string_view text) : variant_(std::string(text)) {}
  Value(Object& object) : variant_(Ref<Object>(object)) {}
  template <class E>
  requires std::is_enum_v<E> Value(E enumerator) : variant_(static_cast<int>(enumerator)) {}

  bool IsEmpty() const { return variant_.index() == 0; }
  const Variant& variant() const { return variant_; }

  /// The value as a `T`, if it is one or widens to one. Objects and structures are asked for as
  /// `U*`, `Ref<U>` or `std::shared_ptr<U>`, and an empty value is a null one of those.
  template <class T>
  std::optional<T> As() const {
    return Convert(std::type_identity<T>{});
  }

  /// Same kind and same content.
  bool operator==(const Value& other) const {
    const auto* mine = std::get_if<std::shared_ptr<Structure>>(&variant_);
    const auto* theirs = std::get_if<std::shared_ptr<Structure>>(&other.variant_);
    if (mine && theirs && *mine && *theirs) return (*mine)->Equals(**theirs);
    return variant_ == other.variant_;
  }

 private:
  template <class T, class... Held>
  std::optional<T> From() const {
    std::optional<T> result;
    ((std::holds_alternative<Held>(variant_) &&
      (result = static_cast<T>(std::get<Held>(variant_)))),
     ...);
    return result;
  }

  template <class T>
  std::optional<T> Convert(std::type_identity<T>) const {
    if constexpr (std::is_same_v<T, Value>) {
      return std::optional<Value>(std::in_place, *this);
    } else if constexpr (std::is_enum_v<T>) {
      return From<T, int>();
    } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, float>) {
      return From<T, T, int>();
    } else if constexpr (std::is_same_v<T, double>) {
      return From<T, double, float, int, std::int64_t>();
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      return From<T, std::string>();
    } else {
      return From<T, T>();
    }
  }
  template <class U>
  std::optional<U*> Convert(std::type_identity<U*>) const {
    const auto* held = std::get_if<Ref<Object>>(&variant_);
    if (IsEmpty() || (held && !*held)) return static_cast<U*>(nullptr);
    if (U* object = held ? held->As<U>() : nullptr) return object;
    return std::nullopt;
  }
  template <class U>
  std::optional<Ref<U>> Convert(std::type_identity<Ref<U>>) const {
    if (const auto object = As<U*>()) return Ref<U>(*object);
    return std::nullopt;
  }
  template <class U>
  std::optional<std::shared_ptr<U>> Convert(std::type_identity<std::shared_ptr<U>>) const {
    if (IsEmpty()) return std::shared_ptr<U>();
    const auto* held = std::get_if<std::shared_ptr<Structure>>(&variant_);
    if (auto structure = held ? std::dynamic_pointer_cast<U>(*held) : nullptr) return structure;
    return std::nullopt;
  }

  Variant variant_;
};

}  // namespace orlo
