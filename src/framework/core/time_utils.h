#pragma once

#include "engine/base/clock.h"

namespace orlo {

/// The date and time, from a reference taken once plus the real time since launch, so that the
/// answers keep running with real time even when the device's clock is changed.
class TimeUtils {
 public:
  using DateTime = Clock::Date;

  /// The device's date at launch plus the real time since.
  static DateTime GetSystemTimeNow();
  /// The first answer of `GetNistTime`, carried on by the real time since.
  static DateTime GetTimeNow();
  /// The device's present local date and time.
  static DateTime GetNistTime();
};

}  // namespace orlo
