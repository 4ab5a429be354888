/*
 * Derives every clock from counts of ticks, which become seconds only when read. `BeginTick`
 * raises the plain count by one and the scaled one by the scale; repeated calls of `TakeFixedStep`
 * then let physics catch up with the scaled count.
 */
#include "engine/base/clock.h"

#include <algorithm>

#include "engine/base/run_long.h"

namespace orlo {
namespace {

struct State {
  std::int64_t ticks = 0;
  std::int64_t fixedSteps = 0;
  double scaledTicks = 0;
  double sceneLoadTime = 0;
  float scale = 1;
  float delta = Clock::kTick;
  Clock::Date launchDate;
};

RunLong<State> state;

double Seconds(auto ticks) { return static_cast<double>(ticks) / Clock::kTicksPerSecond; }

}  // namespace

float Clock::Delta() { return state->delta; }
float Clock::Scale() { return state->scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Clock::SetScale(float scale) { state->scale = std::max(scale, 0.0f); }
std::int64_t Clock::TickCount() { return state->ticks; }
double Clock::Scaled() { return Seconds(state->scaledTicks); }
double Clock::Unscaled() { return Seconds(state->ticks); }
double Clock::Fixed() { return Seconds(state->fixedSteps); }
float Clock::SinceSceneLoad() { return static_cast<float>(Scaled() - state->sceneLoadTime); }

Clock::Date Clock::Now() {
  return state->launchDate +
         std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(Unscaled()));
}

void Clock::SetLaunchDate(Date date) { state->launchDate = date; }

void Clock::BeginTick() {
  ++state->ticks;
  state->scaledTicks += state->scale;
  state->delta = kTick * state->scale;
}

bool Clock::TakeFixedStep() {
  // At scale 0.5 a step falls due every second tick; at scale 2, two fall due in each.
  if (static_cast<double>(state->fixedSteps + 1) > state->scaledTicks) return false;
  ++state->fixedSteps;
  return true;
}

void Clock::MarkSceneLoad() { state->sceneLoadTime = Scaled(); }

}  // namespace orlo
