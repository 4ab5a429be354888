/*
 * Makes the level known to the rest of the program: its component types, the function that fills
 * in its task voices, and the name of a further atlas. AddTasks is handed over as a pointer, so
 * its row enters the table when the voice controller calls it, not during registration.
 */
#include "levels/level03/module.h"

#include "levels/common/task_voices.h"
#include "levels/level03/display.h"
#include "levels/level03/garbage_controller.h"
#include "levels/level03/garbage_particles.h"
#include "levels/level03/general.h"
#include "levels/level03/parallax_controller.h"
#include "levels/level03/ship.h"
#include "levels/level03/station.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  // The tutorial shares its recording with the first of the two task voices, so replacing that
  // entry in one list leaves the other as it was.
  table.AddTask(Level_03, 1, 1,
                {.list_Voice = {V::LEVEL_03_TASK_1_1, V::LEVEL_03_TASK_1_2},
                 .list_PopUpTutorialVoice = {V::LEVEL_03_TASK_1_1}});
}

}  // namespace

void RegisterLevel03() {
  Types::Add<Level_03_General, Level_03_Display, Level_03_GarbagePattern>();
  Types::Add<Level_03_GarbageController, Level_03_GarbageItem, Level_03_GarbageItemPhysics,
             Level_03_GarbageParticles>();
  Types::Add<Level_03_Ship, Level_03_ShipFire, Level_03_ShipShield>();
  Types::Add<Level_03_Station, Level_03_StationAsteroid, Level_03_StationAsteroidController>();
  Types::Add<Level_03_ParalaxController, Level_03_ParalaxLayerBack, Level_03_ParalaxLayerFront,
             Level_03_BGStars>();
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_03, &AddTasks);
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_03, {"Level_03_Space"});
}

}  // namespace orlo
