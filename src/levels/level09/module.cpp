/*
 * Makes level 9 known to the game's shared registries: its component types, its task voices and
 * the further atlas that its loading needs. RegisterLevel09 is the one entry from outside;
 * AddTasks has no outside name and reaches the voice table only as a function pointer.
 */
#include "levels/level09/module.h"

#include "levels/common/task_voices.h"
#include "levels/level09/building.h"
#include "levels/level09/collect.h"
#include "levels/level09/collect_item.h"
#include "levels/level09/general.h"
#include "levels/level09/platform.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The popup tutorial uses the fourth of the five task voices again, so a change to that voice is
  // heard in both places.
  table.AddTask(Level_09, 1, 1,
                {.list_Voice = {V::LEVEL_09_TASK_1_1, V::LEVEL_09_TASK_1_2, V::LEVEL_09_TASK_1_3,
                                V::LEVEL_09_TASK_1_4, V::LEVEL_09_TASK_1_5},
                 .list_PopUpTutorialVoice = {V::LEVEL_09_TASK_1_4}});
}

}  // namespace

void RegisterLevel09() {
  // A new component of the level has to join this list before scene files can use it.
  Types::Add<Level_09_Building, Level_09_BuildingAnimation, Level_09_CollectBurrel,
             Level_09_CollectBurrelSlot, Level_09_CollectBurrelSlotController,
             Level_09_CollectController, Level_09_CollectItem, Level_09_CollectItemContainer,
             Level_09_CollectItemPathController, Level_09_CollectItemPuls, Level_09_CollectProgress,
             Level_09_DecorationAlien, Level_09_DecorationCabine, Level_09_DecorationSmoke,
             Level_09_General, Level_09_ItemShadow, Level_09_Platform, Level_09_PlatformShake,
             Level_09_SkeletonParts, Level_09_StationControler, Level_09_StationPart>();
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_09, &AddTasks);
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_09, {"Level_09_Buildings"});
}

}  // namespace orlo
