/*
 * Makes the level known to the game: `RegisterLevel07` adds its component types to the type
 * registry and gives the voice controller the function that fills in the level's task voices.
 */
#include "levels/level07/module.h"

#include "levels/common/task_voices.h"
#include "levels/level07/asteroid.h"
#include "levels/level07/belt.h"
#include "levels/level07/dron.h"
#include "levels/level07/general.h"
#include "levels/level07/objects.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The second voice is in both lists, so the pop-up tutorial repeats a line of the task itself.
  table.AddTask(Level_07, 1, 1,
                {.list_Voice = {V::LEVEL_07_TASK_1_1, V::LEVEL_07_TASK_1_2, V::LEVEL_07_TASK_1_3},
                 .bPlayFirstVoiceOneTime = true,
                 .list_PopUpTutorialVoice = {V::LEVEL_07_TASK_1_2}});
}

}  // namespace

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
  // Hands over the function, not the rows; they are added when the voice controller calls it with
  // its table.
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_07, &AddTasks);
}

}  // namespace orlo
