#include "framework/core/time_utils.h"

#include "engine/base/run_long.h"

namespace orlo {
namespace {

using Seconds = std::chrono::duration<double>;

/// The real time since launch.
Clock::Date::duration SinceLaunch() {
  return std::chrono::duration_cast<Clock::Date::duration>(Seconds(Clock::Unscaled()));
}

struct State {
  bool _needGetNistTime = true;
  TimeUtils::DateTime _initialTimeSinceProgramStart{};
  // The date at launch, not at first use: added to the time since launch, a later reading would
  // run ahead of the clock by the time that passed before it.
  TimeUtils::DateTime _systemDateTimeInStartUp = Clock::Now() - SinceLaunch();
};

RunLong<State> state;

}  // namespace

TimeUtils::DateTime TimeUtils::GetSystemTimeNow() {
  return state->_systemDateTimeInStartUp + SinceLaunch();
}

TimeUtils::DateTime TimeUtils::GetTimeNow() {
  if (state->_needGetNistTime) {
    state->_needGetNistTime = false;
    const DateTime now = GetNistTime();
    state->_initialTimeSinceProgramStart = now - SinceLaunch();
    return now;
  }
  return state->_initialTimeSinceProgramStart + SinceLaunch();
}

TimeUtils::DateTime TimeUtils::GetNistTime() { return Clock::Now(); }

}  // namespace orlo
