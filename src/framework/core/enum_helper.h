#pragma once

#include <cstdint>
#include <type_traits>

namespace orlo {

/// Marks an enumeration whose values combine bitwise:
///
///     template <> struct IsFlagSet<MoveTypeOptionEnum> : std::true_type {};
template <class E>
struct IsFlagSet : std::false_type {};

/// Flag tests that work for flag sets and for plain enumerations alike, on values widened to 64
/// bits.
class EnumHelper {
 public:
  template <class T>
  static constexpr bool CheckIfIsEnum(bool withFlags) {
    if constexpr (!std::is_enum_v<T>) {
      return false;
    } else {
      return !withFlags || IsFlagSet<T>::value;
    }
  }

  /// Of a flag set: whether any of `flag`'s bits is in `value`; of a plain enumeration: equality.
  template <class T>
  static constexpr bool ContainsFlag(T value, T flag) {
    if constexpr (!std::is_enum_v<T>) {
      return false;
    } else if constexpr (IsFlagSet<T>::value) {
      return (Widen(value) & Widen(flag)) != 0;
    } else {
      return value == flag;
    }
  }

  /// Of a flag set: `value` with `flags` added or taken away; otherwise `flags` when on, else
  /// `value`.
  template <class T>
  static constexpr T SetFlags(T value, T flags, bool on = true) {
    if constexpr (std::is_enum_v<T> && IsFlagSet<T>::value) {
      return static_cast<T>(SetLongFlags(Widen(value), Widen(flags), on));
    } else {
      return on ? flags : value;
    }
  }
  template <class T>
  static constexpr T ClearFlags(T value, T flags) {
    return SetFlags(value, flags, false);
  }

  static constexpr std::int64_t SetLongFlags(std::int64_t p_value, std::int64_t p_flags,
                                             bool p_on = true) {
    return p_on ? p_value | p_flags : p_value & ~p_flags;
  }
  static constexpr std::int64_t ClearLongFlags(std::int64_t p_value, std::int64_t p_flags) {
    return p_value & ~p_flags;
  }
  static constexpr bool ContainsLongFlag(std::int64_t p_value, std::int64_t p_flag,
                                         bool p_isFlagEnumType) {
    return p_isFlagEnumType ? (p_value & p_flag) != 0 : p_value == p_flag;
  }
  /// As for a value of the enumeration `T`; false when `T` is no enumeration.
  template <class T>
  static constexpr bool ContainsLongFlag(std::int64_t p_value, std::int64_t p_flag) {
    if constexpr (!std::is_enum_v<T>) {
      return false;
    } else {
      return ContainsLongFlag(p_value, p_flag, IsFlagSet<T>::value);
    }
  }

 private:
  template <class T>
  static constexpr std::int64_t Widen(T value) {
    return static_cast<std::int64_t>(value);
  }
};

}  // namespace orlo
