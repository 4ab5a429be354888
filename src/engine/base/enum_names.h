#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orlo {

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

namespace detail {

/// The compiler spells an enumerator by its name, and any other number as a cast.
template <auto value>
consteval std::string_view SpelledName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? "" : text;
}

}  // namespace detail

/// The enumerators of `E` in order. Those from 0 to 63 are found by the compiler; an enumeration
/// with other values specialises this function.
template <class E>
const std::vector<Enumerator<E>>& Enumerators() {
  static const auto found = []<int... i>(std::integer_sequence<int, i...>) {
    std::vector<Enumerator<E>> all{
        {static_cast<E>(i), detail::SpelledName<static_cast<E>(i)>()}...};
    std::erase_if(all, [](const Enumerator<E>& each) { return each.name.empty(); });
    return all;
  }
  (std::make_integer_sequence<int, 64>());
  return found;
}

/// "" for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& each : Enumerators<E>()) {
    if (each.value == value) return each.name;
  }
  return "";
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& each : Enumerators<E>()) {
    if (each.name == name) return each.value;
  }
  return std::nullopt;
}

}  // namespace orlo
