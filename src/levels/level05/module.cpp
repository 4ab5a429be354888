/*
 * Enters level 5 in the shared tables: its component types, the source of its task voices and its
 * further atlases. Nothing of the level is created here, so the entries have to be made before a
 * scene that uses them is read.
 */
#include "levels/level05/module.h"

#include "levels/common/task_voices.h"
#include "levels/level05/battery.h"
#include "levels/level05/breakings.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/decoration.h"
#include "levels/level05/doors.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The pop-up voice of a row is also one of the row's own voices: the second of four here, the
  // first of two in the next row.
  table.AddTask(Level_05, 1, 1,
                {.list_Voice = {V::LEVEL_05_TASK_1_1, V::LEVEL_05_TASK_1_2, V::LEVEL_05_TASK_1_3,
                                V::LEVEL_05_TASK_1_4},
                 .list_PopUpTutorialVoice = {V::LEVEL_05_TASK_1_2}});
  table.AddTask(Level_05, 2, 1,
                {.list_Voice = {V::LEVEL_05_TASK_2_1, V::LEVEL_05_TASK_2_2},
                 .list_PopUpTutorialVoice = {V::LEVEL_05_TASK_2_1}});
}

}  // namespace

void RegisterLevel05() {
  // A new component of the level has to join this list. Level_05_LevelConfigurator is absent
  // because it is all static and has no Describe.
  Types::Add<Level_05_Asteroid, Level_05_AsteroidMove, Level_05_Battarey, Level_05_BattareySegment,
             Level_05_BreakingsController, Level_05_BreakingsHand, Level_05_BreakingsHandFingers,
             Level_05_BreakingsItem, Level_05_BreakingsItemShadow, Level_05_BreakingsStand,
             Level_05_ControllPanel, Level_05_DecorationDisplay, Level_05_DecorationHand,
             Level_05_Door, Level_05_DoorLED, Level_05_DoorRobotLisener, Level_05_DoorsController,
             Level_05_General, Level_05_Joystick, Level_05_PanelButtons, Level_05_RepairLogo,
             Level_05_Robot, Level_05_RobotAnimation, Level_05_RobotControler,
             Level_05_RobotSkeletonPart, Level_05_StarsMove>();
  // Hands over the function itself; the rows are added when AddTasks is called with a table.
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_05, &AddTasks);
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_05,
                                                {"Level_05_Bg", "Level_05_Robots"});
}

}  // namespace orlo
