#pragma once

#include <vector>

#include "levels/common/level_controller.h"

namespace orlo {

class Level_07_AsteroidController;
class Level_07_DroneController;

/// Draws each round's answers and hands them to the asteroids and the drones.
class Level_07_ExerciseController : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_ExerciseController>& type);

  /// The round's answers, by the level's difficulty, for both controllers.
  void Generate();
  /// `count` different answers from the range, which is widened to hold them.
  static std::vector<int> GetExersise(int count, Vec2 valueRange);
  /// The asteroids are in place: the drones come.
  void OnAsteroidShowComplete();
  void MoveToStartPos();

  Ref<Level_07_AsteroidController> script_AsteroidController;
  Ref<Level_07_DroneController> script_DroneController;
};

/// Level 7: each round shows asteroids with sums and as many drones with numbers; the child drags
/// each drone onto the asteroid whose sum it shows, and the drone carries it away.
class Level_07_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_07_General>& type);
  /// The level in play, or null.
  static Level_07_General* Instance();

  void OnMoveObject() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

  void OnDroneControllerComplete();

  Ref<Level_07_ExerciseController> script_ExerciseController;

 protected:
  void StartLevel() override;
  void Init() override;
};

}  // namespace orlo
