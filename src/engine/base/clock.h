#pragma once

#include <chrono>
#include <cstdint>

namespace orlo {

/// The game's clocks, in seconds. All of them count ticks, so a run can be repeated exactly.
class Clock {
 public:
  static constexpr int kTicksPerSecond = 60;
  static constexpr float kTick = 1.0f / kTicksPerSecond;
  /// Sums of ticks miss round figures by a hair: a wait that is this near its end is over.
  static constexpr float kSlack = 1e-4f;

  using Date = std::chrono::system_clock::time_point;

  /// The length of this tick in game time: 0 while the game is paused.
  static float Delta();
  static float UnscaledDelta() { return kTick; }

  /// How fast game time runs, from the next tick on.
  static float Scale();
  static void SetScale(float scale);

  /// Ticks since launch; 0 before the first.
  static std::int64_t TickCount();
  /// Game time since launch.
  static double Scaled();
  /// Time since launch, pauses included. This is also the game's real time.
  static double Unscaled();
  /// Game time in whole physics steps.
  static double Fixed();
  /// Game time since the present scene was loaded.
  static float SinceSceneLoad();
  /// The calendar: the date given at launch plus `Unscaled`.
  static Date Now();

  // For the engine's loop.
  static void SetLaunchDate(Date date);
  static void BeginTick();
  /// Takes one physics step off the game time that has passed; false when none is due.
  static bool TakeFixedStep();
  static void MarkSceneLoad();
};

}  // namespace orlo
