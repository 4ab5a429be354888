/*
 * Connects level 8 to the engine and to the voice system: it registers the component types, so
 * that scenes can create them by type, and hands over the function that fills in the level's task
 * voices.
 */
#include "levels/level08/module.h"

#include "levels/common/task_voices.h"
#include "levels/level08/decoration.h"
#include "levels/level08/door.h"
#include "levels/level08/frog.h"
#include "levels/level08/general.h"
#include "levels/level08/room.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The pair 1, 1 is what Level_08_Room_Frog::Init passes to SetTask; change both together, or the
  // room's tutorial voice will not be found under this row.
  table.AddTask(Level_08, 1, 1,
                {.list_Voice = {V::LEVEL_08_TASK_1_FROG},
                 .bPlayFirstVoiceOneTime = true,
                 .bNotPlayDouble = false,
                 .list_PopUpTutorialVoice = {V::LEVEL_08_TASK_1_FROG, V::LEVEL_08_TASK_1_TAP}});
}

}  // namespace

void RegisterLevel08() {
  Types::Add<Level_08_ColbaController, Level_08_DecorationBear, Level_08_DecorationBucketFrog,
             Level_08_DecorationMain, Level_08_DecorationSnake, Level_08_DecorationTV,
             Level_08_Door, Level_08_DoorLED, Level_08_Frog, Level_08_FrogController,
             Level_08_FrogEye, Level_08_General, Level_08_Room_Frog, Level_08_RoomMain,
             Level_08_Triangle, Level_08_TriangleController>();
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_08, &AddTasks);
}

}  // namespace orlo
