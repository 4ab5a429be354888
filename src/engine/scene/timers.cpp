/*
 * Keeps delayed calls and running routines, each entry tied to its owner by a reference. An entry
 * whose owner is gone is not run, and the tick drops it. The code that a tick runs may add or
 * cancel entries, which decides how each list is stored and walked.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <list>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/scene/component.h"

namespace orlo {
namespace {

struct Owned {
  Ref<Component> owner;
  std::string name;

  bool Matches(const Component& component, std::optional<std::string_view> wanted) const {
    return owner.get() == &component && (!wanted || name == *wanted);
  }
};

struct TimedCall : Owned {
  double dueTime;
  std::int64_t addedInTick;
  std::function<void()> call;

  bool IsDue() const {
    // A call added in this tick waits for the next one, so a call that adds itself again with no
    // delay cannot keep `Tick` looping.
    return addedInTick < Clock::TickCount() && dueTime <= Clock::Scaled() + Clock::kSlack;
  }
};

/// A routine may stop itself, so stopping only clears the owner; the tick frees it.
struct RunningRoutine : Owned {
  Routine routine;

  void Resume() {
    if (!owner) return;
    bool goesOn = false;
    Guarded(*owner, [&] { goesOn = routine.Resume(); });
    if (!goesOn) owner = nullptr;
  }
};

RunLong<std::vector<TimedCall>> calls;  // By due time, then by age.
RunLong<std::list<RunningRoutine>> routines;

}  // namespace

void TimedCalls::Add(Component& owner, std::string name, float delay, std::function<void()> call) {
  const double dueTime = Clock::Scaled() + std::max(delay, 0.0f);
  // A call due at 5.0 goes behind those already due at 5.0, which keeps the older first.
  calls->insert(std::ranges::upper_bound(*calls, dueTime, {}, &TimedCall::dueTime),
                {{owner, std::move(name)}, dueTime, Clock::TickCount(), std::move(call)});
}

void TimedCalls::Cancel(const Component& owner, std::optional<std::string_view> name) {
  std::erase_if(*calls, [&](const TimedCall& call) { return call.Matches(owner, name); });
}

bool TimedCalls::IsPending(const Component& owner, std::string_view name) {
  return std::ranges::any_of(*calls, [&](const auto& call) { return call.Matches(owner, name); });
}

void TimedCalls::Tick() {
  while (!calls->empty() && calls->front().IsDue()) {
    // Taken out of the list before it runs, because the call may add or cancel others and so shift
    // the vector.
    const TimedCall due = std::move(calls->front());
    calls->erase(calls->begin());
    if (due.owner) Guarded(*due.owner, due.call);
  }
  std::erase_if(*calls, [](const TimedCall& call) { return !call.owner; });
}

void Routines::Start(Component& owner, std::string name, Routine routine) {
  routines->push_back({{owner, std::move(name)}, std::move(routine)});
  // May run inside `Tick`'s walk: a list keeps its elements in place when another is appended.
  routines->back().Resume();
}

void Routines::Stop(const Component& owner, std::optional<std::string_view> name) {
  for (RunningRoutine& running : *routines) {
    // A routine that stops itself still runs on to its next wait.
    if (running.Matches(owner, name)) running.owner = nullptr;
  }
}

void Routines::Tick() {
  for (RunningRoutine& running : *routines) running.Resume();
  routines->remove_if([](const RunningRoutine& running) { return !running.owner; });
}

}  // namespace orlo
