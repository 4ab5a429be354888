#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/ref.h"

namespace orlo {

/// The log goes to standard error. An error is also a `fault` in the journal, which fails tests.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

 private:
  enum class Level { Info, Warning, Error };
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs game code on behalf of `owner`. If it throws, that is logged and the game goes on.
template <class Step>
void Guarded(const Object& owner, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", owner.Description(), error.what());
  }
}

}  // namespace orlo
