/*
 * Starts level 7 for a test and reads its state from the level's singletons on each call, so a
 * lookup follows the round in play instead of a stored list. WaitForDrones comes before DropOn,
 * which needs a drone that can be touched and rests at its start. Destruction fails the test if
 * the driver has gathered faults.
 */
#pragma once

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level07/asteroid.h"
#include "levels/level07/dron.h"
#include "levels/level07/general.h"
#include "players/player.h"

namespace orlo {

/// The real level 7, and the steps that bring it to a moment of a round.
class Sums : public Driver {
 public:
  explicit Sums(const Options& options = {}) : Driver("Level_07", options) {}
  ~Sums() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_07_General& Level() { return *Level_07_General::Instance(); }
  static Level_07_ExerciseController& Exercise() { return *Level().script_ExerciseController; }
  static int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }

  static std::vector<Level_07_AsteroidExercise*> Asteroids() {
    std::vector<Level_07_AsteroidExercise*> found;
    for (const auto& each : Exercise().script_AsteroidController->List_Objects()) {
      if (auto* asteroid = each.As<Level_07_AsteroidExercise>()) found.push_back(asteroid);
    }
    return found;
  }
  static std::vector<Level_07_Dron*> Drones() {
    std::vector<Level_07_Dron*> found;
    for (const auto& each : Exercise().script_DroneController->List_Objects()) {
      if (auto* drone = each.As<Level_07_Dron>()) found.push_back(drone);
    }
    return found;
  }
  // Sorted, so sets of answers compare equal whatever order the asteroids stand in; duplicates
  // stay.
  static std::vector<int> Answers(const std::vector<Level_07_AsteroidExercise*>& asteroids) {
    std::vector<int> answers;
    for (auto* asteroid : asteroids) answers.push_back(asteroid->IAnswer());
    std::ranges::sort(answers);
    return answers;
  }
  static Level_07_AsteroidExercise* AsteroidFor(int answer, bool isRight) {
    for (auto* asteroid : Asteroids()) {
      // With asteroids answering 7 and 9, asking for 7 gives the first when isRight is true and
      // the second when it is false.
      if ((asteroid->IAnswer() == answer) == isRight) return asteroid;
    }
    return nullptr;
  }

  /// Until every drone of the round can be touched.
  bool WaitForDrones() {
    return WaitUntil(
        [] {
          const auto drones = Drones();
          // An empty list would pass both later checks, 0 touchables against 0 drones and all_of
          // over nothing, so it is ruled out first.
          return !drones.empty() && Player::Touchables<Level_07_Dron>().size() == drones.size() &&
                 std::ranges::all_of(drones, [](Level_07_Dron* drone) {
                   return Vec2(drone->node().Position()) == Vec2(drone->startPos);
                 });
        },
        30);
  }
  /// Drops the drone with its middle on that point.
  void DropOn(Level_07_Dron& drone, Vec2 at) {
    const Vec2 from = Player::PointOn(drone.node()).value();
    // Keeps the drone's middle apart from the point held: a drone at (100, 50) gripped at (110,
    // 55) has a grip of (10, 5), so a drop on (0, 0) lets go at (10, 5).
    const Vec2 grip = from - Vec2(drone.node().Position());
    Down(ToView({from, 0}));
    Move(ToView({from + Vec2(0, 40), 0}));
    Move(ToView({at + grip, 0}));
    Up();
  }
};

}  // namespace orlo
