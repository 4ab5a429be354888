#pragma once

#include <algorithm>
#include <string>

#include "media/config_main.h"

// The settings file may hold anything. Progress is read through these, which make it safe to use.

namespace orlo {

/// A stored count: never negative, and small enough that adding to it cannot overflow.
inline int StoredCount(const std::string& key) {
  constexpr int kMost = 1'000'000'000;
  return std::clamp(ConfigMain::GetInt(key, 0), 0, kMost);
}

/// A stored enumerator from 0 up to but not including `end`; anything else reads as `fallback`.
template <class E>
E StoredEnum(const std::string& key, E end, E fallback) {
  const int value = ConfigMain::GetInt(key, -1);
  return value >= 0 && value < static_cast<int>(end) ? static_cast<E>(value) : fallback;
}

}  // namespace orlo
