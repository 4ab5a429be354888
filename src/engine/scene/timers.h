#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace orlo {

class Component;

// The lists behind `Component::CallAfter` and `Component::StartRoutine`. No name means all names.

class TimedCalls {
 public:
  static void Add(Component& owner, std::string name, float delay, std::function<void()> call);
  static void Cancel(const Component& owner, std::optional<std::string_view> name);
  static bool IsPending(const Component& owner, std::string_view name);
  /// Makes the calls that are due, the earliest first.
  static void Tick();
};

class Routines {
 public:
  static void Start(Component& owner, std::string name, Routine routine);
  static void Stop(const Component& owner, std::optional<std::string_view> name);
  static void Tick();
};

}  // namespace orlo
