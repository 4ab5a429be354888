/*
 * Keeps a component's lifecycle steps in line with its flags, and hands its timed calls and
 * routines to their schedulers under a name. SetEnabled and Retire change a flag first and then
 * call Refresh, which compares the wanted state with isRunning_ and calls the step that closes the
 * gap.
 */
#include "engine/scene/component.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace orlo {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field("enabled", &Component::enabled_);
}

std::string Component::Description() const { return type_->name + " on " + node_->Path(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::CallAfter(std::string name, float delay, std::function<void()> call) {
  TimedCalls::Add(*this, std::move(name), delay, std::move(call));
}

void Component::CallAfter(std::string methodName, float delay) {
  // The method is looked up when the call falls due, so a name that the class lacks is reported
  // only then.
  CallAfter(methodName, delay, [this, methodName] {
    if (!CallByName(methodName, {})) Log::Error("{}: no method \"{}\"", Description(), methodName);
  });
}

void Component::CancelCalls(std::string_view name) { TimedCalls::Cancel(*this, name); }

bool Component::IsCallPending(std::string_view name) const {
  return TimedCalls::IsPending(*this, name);
}

void Component::StartRoutine(std::string name, Routine routine) {
  Routines::Start(*this, std::move(name), std::move(routine));
}

void Component::StartRoutine(std::string_view methodName, std::span<const Value> arguments) {
  // The call itself starts the routine: TypeBuilder::Method wraps a method that returns one and
  // passes the result to the other overload.
  if (!CallByName(methodName, arguments)) {
    Log::Error("{}: no method \"{}\" that fits", Description(), methodName);
  }
}

void Component::StopRoutines(std::string_view name) { Routines::Stop(*this, name); }
void Component::StopAllRoutines() { Routines::Stop(*this, std::nullopt); }

bool Component::CallByName(std::string_view methodName, std::span<const Value> arguments) {
  const TypeInfo::Method* method = type_->FindMethod(methodName);
  Value ignored;
  return method && !method->isStatic && method->call(this, arguments, ignored);
}

void Component::Refresh() {
  if (!isCreated_ && !isRetired_ && node_->IsActiveInHierarchy()) {
    // Set before OnCreate, so that a SetEnabled inside it cannot create the component twice.
    isCreated_ = true;
    createdInTick_ = Clock::TickCount();
    World::Enlist(*this);
    Guarded(*this, [this] { OnCreate(); });
  }

  // Read the flags anew: the step above may have changed them.
  const bool shouldRun = isCreated_ && !isRetired_ && enabled_ && node_->IsActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  isRunning_ = shouldRun;
  if (shouldRun && !isStarted_) World::QueueStart(*this);
  Guarded(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (isRetired_) return;
  // Set before Refresh, which then stops a running component, so OnDisable comes ahead of
  // OnDestroy, and no longer creates one.
  isRetired_ = true;
  Refresh();
  if (isCreated_) Guarded(*this, [this] { OnDestroy(); });
}

}  // namespace orlo
