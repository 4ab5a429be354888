#include "engine/base/run_long.h"

#include <vector>

namespace orlo {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void detail::OnNextReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunLongState() {
  // A destructor may use, and so remake, a value that was already dropped.
  while (!Resets().empty()) {
    const auto reset = std::move(Resets().back());
    Resets().pop_back();
    reset();
  }
}

}  // namespace orlo
