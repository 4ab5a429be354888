#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/enum_names.h"
#include "engine/scene/describe.h"
#include "framework/core/enum_helper.h"

namespace orlo {

namespace detail {

/// The named single bits of a flag set, from 1 up to 1 << 30.
template <class E>
const std::vector<Enumerator<E>>& FlagEnumerators() {
  static const auto found = []<int... bit>(std::integer_sequence<int, bit...>) {
    std::vector<Enumerator<E>> all{
        {static_cast<E>(1 << bit), detail::SpelledName<static_cast<E>(1 << bit)>()}...};
    std::erase_if(all, [](const Enumerator<E>& each) { return each.name.empty(); });
    return all;
  }
  (std::make_integer_sequence<int, 31>());
  return found;
}

}  // namespace detail

/// A flag set as scene content writes it: a list of names, one name, or a number.
///
///     "m_lifecycleTrigger": ["OnCreated", "OnEveryFrame"]
template <class E>
requires IsFlagSet<E>::value E ReadFlags(const Data& data) {
  using Bits = std::underlying_type_t<E>;
  if (data.IsNumber()) return static_cast<E>(data.AsInt());
  const auto one = [](const Data& name) {
    for (const auto& each : detail::FlagEnumerators<E>()) {
      if (each.name == name.AsString()) return static_cast<Bits>(each.value);
    }
    name.Fail("unknown flag \"" + name.AsString() + '"');
  };
  if (data.IsString()) return static_cast<E>(one(data));
  Bits bits = 0;
  for (const Data& item : data.Items()) bits |= one(item);
  return static_cast<E>(bits);
}

/// Scene fields of flag sets read with `ReadFlags`. Include this before the `Describe` that
/// lists them.
template <class E>
requires IsFlagSet<E>::value struct FieldCodec<E> {
  static void Read(E& field, const Data& data, const ReadContext&) { field = ReadFlags<E>(data); }
  static void Redirect(E&, const CopyMap&) {}
};

}  // namespace orlo
