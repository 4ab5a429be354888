/*
 * Drives coroutines by polling: a resume first advances the innermost awaited routine, then tests
 * the stored wait, and only then continues the body.
 */
#include "engine/scene/routine.h"

#include "engine/base/clock.h"

namespace orlo {
namespace {

Wait WaitOn(double (*clock)(), float seconds) {
  return {[clock, end = clock() + seconds - Clock::kSlack] { return clock() >= end; }};
}

}  // namespace

Wait Wait::NextTick() { return {}; }
Wait Wait::Seconds(float seconds) { return WaitOn(&Clock::Scaled, seconds); }
Wait Wait::UnscaledSeconds(float seconds) { return WaitOn(&Clock::Unscaled, seconds); }

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Resume() {
  if (!handle_ || handle_.done()) return false;
  promise_type& promise = handle_.promise();
  // An empty or ended inner routine answers false, so the outer one can go on in the same call.
  if (promise.inner.Resume() || (promise.isWaitOver && !promise.isWaitOver())) return true;

  promise.isWaitOver = nullptr;
  handle_.resume();
  if (promise.failure) std::rethrow_exception(promise.failure);
  return !handle_.done();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
  // Taking the tick count here makes even `Seconds(0)` wait for a later tick.
  isWaitOver = [isOver = wait.isOver, since = Clock::TickCount()] {
    return Clock::TickCount() > since && (!isOver || isOver());
  };
  return {{}, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& routine) {
  inner = std::move(routine);
  // An inner routine that ends without waiting does not suspend the outer one.
  return {{}, !inner.Resume()};
}

}  // namespace orlo
