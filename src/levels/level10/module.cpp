/*
 * Registers the level's component types and hands over the function that fills in its task voices.
 */
#include "levels/level10/module.h"

#include "levels/common/task_voices.h"
#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "levels/level10/lamp.h"
#include "levels/level10/product.h"
#include "levels/level10/seeds.h"
#include "levels/level10/water.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // Task numbers come from the order of the voices below, 1 for the first up to 5 for the last, so
  // moving an entry gives its voice to another task.
  int task = 0;
  for (V voice : {V::LEVEL_10_TASK_1_1, V::LEVEL_10_TASK_2_1, V::LEVEL_10_TASK_3_1,
                  V::LEVEL_10_TASK_4_1, V::LEVEL_10_TASK_5_1}) {
    table.AddTask(Level_10, ++task, 1, {.list_Voice = {voice}, .list_PopUpTutorialVoice = {voice}});
  }
}

}  // namespace

void RegisterLevel10() {
  // Scene files know a component of this level through this list, so a new class has to be added
  // here as well.
  Types::Add<Level_10_Bucket, Level_10_BucketCollectController, Level_10_BucketCup, Level_10_Bug,
             Level_10_CollectController, Level_10_Fly, Level_10_GardenController, Level_10_General,
             Level_10_InsectMain, Level_10_InsectsController, Level_10_Lamp,
             Level_10_LightController, Level_10_Plant, Level_10_PlantPotController,
             Level_10_PotLogo, Level_10_Product, Level_10_Seed, Level_10_SeedsController,
             Level_10_TaskController, Level_10_TaskGeneral, Level_10_TaskManager,
             Level_10_WaterController, Level_10_WaterDrop, Level_10_WateringPot,
             Level_10_WateringPotWatering>();
  // Only the function's address is passed; the rows are not added by this line itself.
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_10, &AddTasks);
}

}  // namespace orlo
