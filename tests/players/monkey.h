#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "support/stage.h"

namespace orlo {

/// A small child at the screen, who does not play as intended: taps, drags and flings at things
/// and at nothing, with several fingers, a palm resting on the glass, touches the system cancels,
/// the app losing focus, and the tutorial opened and shut at any moment.
///
///     Monkey child(game, {.seed = 4});
///     child.Mash(2'000);
///     child.LiftAll();
///     EXPECT_TRUE(PlaysToAWin(game));
class Monkey {
 public:
  struct Options {
    std::uint64_t seed = 1;
    /// In a level the back button and the back key would end the play: leave them alone.
    bool sparesTheWayOut = true;
  };

  Monkey(Stage& stage, const Options& options);

  /// The seeds of a run: `byDefault` of them from 1, or as many as `ORLO_MONKEY_SEEDS` asks, from
  /// `ORLO_MONKEY_FIRST_SEED` on. A long run:
  ///
  ///     ORLO_MONKEY_SEEDS=200 ORLO_MONKEY_EVENTS=1300 build/test-monkey
  static std::vector<std::uint64_t> Seeds(int byDefault);
  /// How many events each seed sends: `byDefault`, or as many as `ORLO_MONKEY_EVENTS` asks.
  static long EventsPerSeed(long byDefault);

  /// Goes on until it has sent at least that many touch, key and focus events.
  void Mash(long events);
  /// Lifts every finger that is still down, and gives the app its focus back.
  void LiftAll();

  long EventsSent() const { return sent_; }

 private:
  static constexpr int kFingers = 5;
  /// The fingers of a resting palm are these, the highest ones.
  static constexpr int kFirstPalmFinger = 3;

  void Gesture();
  void Tap(Vec2 at, int finger);
  /// Down, a path through the points in that time, then up, or a cancel.
  void Stroke(Vec2 from, Vec2 to, float seconds, int finger);
  void OpenAndShutTheTutorial();
  void RestThePalm();
  void LiftThePalm();
  void Wait(float seconds);

  // Each sends one event unless it would mean nothing for that finger.
  void Down(Vec2 at, int finger);
  void Move(Vec2 to, int finger);
  void Up(int finger);
  void Cancel(int finger);

  /// In view units: half of the time on something that listens, else anywhere in the view.
  Vec2 Somewhere();
  Vec2 AnywhereInView();
  /// Whether a touch there could hit the way out of the scene.
  bool IsOnTheWayOut(Vec2 viewPoint) const;

  Stage& stage_;
  Options options_;
  Generator paw_;
  long sent_ = 0;
  std::array<bool, kFingers> isDown_{};
  std::array<Vec2, kFingers> at_{};
};

}  // namespace orlo
