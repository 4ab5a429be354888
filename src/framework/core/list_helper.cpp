/*
 * Turns a `Value` of any kind into display text and makes a new seed for each shuffle, for the
 * list templates in the header.
 */
#include "framework/core/list_helper.h"

#include "engine/base/clock.h"
#include "engine/base/run_long.h"

namespace orlo::detail {
std::string TextOf(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        // `bool` must be tested before the arithmetic branch, which would also accept it and print
        // "true" instead of "True".
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return "NULL";
        } else if constexpr (std::is_same_v<Held, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<Held> || std::is_same_v<Held, std::string>) {
          return fmt::format("{}", held);
        } else if constexpr (std::is_same_v<Held, Vec2>) {
          return fmt::format("({}, {})", held.x, held.y);
        } else if constexpr (std::is_same_v<Held, Vec3>) {
          return fmt::format("({}, {}, {})", held.x, held.y, held.z);
        } else if constexpr (std::is_same_v<Held, Color>) {
          return fmt::format("RGBA({}, {}, {}, {})", held.r, held.g, held.b, held.a);
        } else if constexpr (std::is_same_v<Held, Ref<Object>>) {
          return held ? held->Description() : "NULL";
        } else {
          // Dereferencing inside `typeid` names the actual class of a polymorphic object, so null
          // has to be ruled out first.
          return held ? ClassName(typeid(*held)) : "NULL";
        }
      },
      value.variant());
}

std::uint64_t ShuffleSeed() {
  // Two shuffles in one tick still differ.
  static RunLong<std::uint64_t> calls{0};
  // The shift leaves the low 20 bits to the counter: at tick 3, calls 1 and 2 give 3145729 and
  // 3145730 before the run's seed is mixed in.
  return Random::RunSeed() ^ (static_cast<std::uint64_t>(Clock::TickCount()) << 20) ^ ++*calls;
}

}  // namespace orlo::detail
