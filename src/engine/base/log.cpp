/*
 * Formats a message, writes it to standard error through one shared spdlog logger, and passes
 * errors on to the journal.
 */
#include "engine/base/log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/base/journal.h"

namespace orlo {
namespace {

spdlog::logger MakeLogger() {
  spdlog::logger logger("orlo", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger.set_pattern("%n: %l: %v");
  return logger;
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  static spdlog::logger logger = MakeLogger();
  // Indexed by Level, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  const std::string message = fmt::vformat(format, args);
  // Passed as finished text, so braces inside the message are not formatted again.
  logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
  if (level == Level::Error) Journal::Record("fault", {{"message", message}});
}

}  // namespace orlo
