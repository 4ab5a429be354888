/*
 * Registers the component types of level 6 so that scenes can use them, then sets two things for
 * the level: the function that fills its task voice table and one further atlas. AddTasks is
 * handed over by address and not called here.
 */
#include "levels/level06/module.h"

#include "levels/common/task_voices.h"
#include "levels/level06/constellation.h"
#include "levels/level06/decoration.h"
#include "levels/level06/general.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The third voice stands in two lists: last among the task's own voices, and alone as the pop-up
  // tutorial voice.
  table.AddTask(Level_06, 1, 1,
                {.list_Voice = {V::LEVEL_06_TASK_1_1, V::LEVEL_06_TASK_1_2, V::LEVEL_06_TASK_1_3},
                 .bPlayFirstVoiceOneTime = true,
                 .list_PopUpTutorialVoice = {V::LEVEL_06_TASK_1_3}});
}

}  // namespace

void RegisterLevel06() {
  // The task.
  Types::Add<Level_06_General, Level_06_ConstellationsController, Level_06_ConstellationsHelper,
             Level_06_ConstellationsAnim, Level_06_Star, Level_06_StarSelect, Level_06_Line,
             Level_06_LineTray>();
  // The sky.
  Types::Add<Level_06_Asteroid, Level_06_Decoration>();
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_06, &AddTasks);
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_06, {"Level_06_Constellations"});
}

}  // namespace orlo
