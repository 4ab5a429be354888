#include "levels/level01/module.h"

#include "levels/common/task_voices.h"
#include "levels/level01/animals.h"
#include "levels/level01/back_tree.h"
#include "levels/level01/cart.h"
#include "levels/level01/cart_shine.h"
#include "levels/level01/falling_star.h"
#include "levels/level01/general.h"
#include "levels/level01/house.h"
#include "levels/level01/moon.h"
#include "levels/level01/moon_trajectory.h"
#include "levels/level01/rabbit.h"
#include "levels/level01/star.h"
#include "levels/level01/star_controller.h"
#include "levels/level01/telescope.h"
#include "levels/level01/ufo.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  table.AddTask(Level_01, 1, 1,
                {.list_Voice = {V::LEVEL_01_TASK_1_1_1, V::LEVEL_01_TASK_1_1_2,
                                V::LEVEL_01_TASK_1_1_3, V::LEVEL_01_TASK_1_1_4},
                 .list_PopUpTutorialVoice = {V::LEVEL_01_TASK_1_1_1}});
  // The numbers one to five, a subtask each.
  table.AddTask(Level_01, 2, 1, V::LEVEL_01_TASK_2_1);
  table.AddTask(Level_01, 2, 2, V::LEVEL_01_TASK_2_2);
  table.AddTask(Level_01, 2, 3, V::LEVEL_01_TASK_2_3);
  table.AddTask(Level_01, 2, 4, V::LEVEL_01_TASK_2_4);
  table.AddTask(Level_01, 2, 5, V::LEVEL_01_TASK_2_5);
}

}  // namespace

void RegisterLevel01() {
  // The task.
  Types::Add<Level_01_General, Level_01_StarController, Level_01_Star, Level_01_StarNumber,
             Level_01_StarShine, Level_01_Cart, Level_01_CartShineController>();
  // The scenery.
  Types::Add<Level_01_Animals, Level_01_AnimalsController, Level_01_BackTree,
             Level_01_BackTreeController, Level_01_FallingStar, Level_01_House, Level_01_Moon,
             Level_01_MoonTraectoryController, Level_01_Rabbit, Level_01_Telescope, Level_01_Ufo,
             Level_01_UfoController>();
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_01, &AddTasks);
  // The hills and the meadow are an atlas of their own. A picture is held twice while it goes to
  // the driver, and the level's, loaded on the way from a first launch, is the largest then.
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_01, {"Level_01_Farm"});
}

}  // namespace orlo
