#include "levels/level07/module.h"

#include "levels/level07/asteroid.h"
#include "levels/level07/belt.h"
#include "levels/level07/dron.h"
#include "levels/level07/general.h"
#include "levels/level07/objects.h"

namespace orlo {

void RegisterLevel07() {
  // The exercise.
  Types::Add<Level_07_General, Level_07_ExerciseController, Level_07_StartPoint,
             Level_07_ObjectMain, Level_07_ObjectControllerMain, Level_07_AsteroidController,
             Level_07_DroneController>();
  Types::Add<Level_07_AsteroidExercise, Level_07_AsteroidExerciseOutline, Level_07_AsteroidShaker,
             Level_07_AsteroidAnswer>();
  Types::Add<Level_07_Dron, Level_07_DronAnimation, Level_07_DronCatcher,
             Level_07_DronLegCollider>();
  // The scenery.
  Types::Add<Level_07_AsteroidBeltController, Level_07_AsteroidBelt, Level_07_BoyMover,
             Level_07_RopeMover>();
}

}  // namespace orlo
