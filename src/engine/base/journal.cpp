/*
 * Hands each entry straight to one process-wide listener and stores none, so whatever is recorded
 * while nobody listens is lost.
 */
#include "engine/base/journal.h"

#include "engine/base/clock.h"

namespace orlo {
namespace {

std::function<void(const Journal::Entry&)> theListener;

}  // namespace

Value Journal::Entry::operator[](std::string_view name) const {
  // The first match wins if a name occurs twice.
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return {};
}

void Journal::Record(std::string type, Fields fields) {
  if (theListener) theListener({Clock::Unscaled(), std::move(type), std::move(fields)});
}

void Journal::Listen(std::function<void(const Entry&)> listener) {
  theListener = std::move(listener);
}

}  // namespace orlo
