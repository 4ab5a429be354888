/*
 * Connects level 2 to the rest of the game: its component types, the atlases to load for it and
 * its spoken tasks. The last two are handed over as functions, so registering draws no rocket and
 * fills no table by itself.
 */
#include "levels/level02/module.h"

#include "levels/common/task_voices.h"
#include "levels/level02/decoration.h"
#include "levels/level02/general.h"
#include "levels/level02/helicopter.h"
#include "levels/level02/parallax_controller.h"
#include "levels/level02/rocket_launch.h"
#include "levels/level02/ship_controller.h"
#include "levels/level02/smoke.h"
#include "levels/level02/watch.h"
#include "levels/level02/wheels.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  table.AddTask(Level_02, 1, 1,
                {.list_Voice = {V::LEVEL_02_TASK_1_1, V::LEVEL_02_TASK_1_2, V::LEVEL_02_TASK_1_3,
                                V::LEVEL_02_TASK_1_4},
                 .bPlayFirstVoiceOneTime = true,
                 .list_PopUpTutorialVoice = {V::LEVEL_02_TASK_1_4}});
}

}  // namespace

void RegisterLevel02() {
  // A new component of this level has to be added to this list before scene files can use it.
  // Level_02_ParalaxStruct is absent because it is no component, only a value inside one.
  Types::Add<Level_02_Decoration, Level_02_General, Level_02_Helicopter,
             Level_02_HelicopterController, Level_02_ParalaxController, Level_02_RocketLaunch,
             Level_02_RocketSegment, Level_02_RocketSmokeGenerator, Level_02_ShipControler,
             Level_02_SmokeController, Level_02_Watch, Level_02_Whell, Level_02_WhellController>();
  LoadingSceneController::SetLevelResources(GAME_LIST::Level_02,
                                            &Level_02_LevelConfigurator::GetLoadingResources);
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_02, &AddTasks);
}

}  // namespace orlo
