/*
 * Makes level 4 available to the rest of the game: its component types, its task voices and its
 * extra atlas. RegisterLevel04 has to run before a scene of this level is read, since scene files
 * refer to the types registered here.
 */
#include "levels/level04/module.h"

#include "levels/common/task_voices.h"
#include "levels/level04/decoration.h"
#include "levels/level04/display_center.h"
#include "levels/level04/general.h"
#include "levels/level04/planet_capture.h"
#include "levels/level04/planet_puzzle.h"
#include "levels/level04/planet_rope.h"
#include "levels/level04/planet_trailer.h"
#include "shell/loading/level_resources.h"

namespace orlo {
namespace {

/// The level's rows of the task voices.
void AddTasks(GamesTaskVoiceController& table) {
  using enum GAME_LIST;
  using V = VOICE_TYPE;
  table.AddTask(Level_04, 1, 1,
                {.list_Voice = {V::LEVEL_04_TASK_1_1, V::LEVEL_04_TASK_1_2},
                 .bNotPlayDouble = false,
                 .list_PopUpTutorialVoice = {V::LEVEL_04_TASK_1_2}});
}

}  // namespace

void RegisterLevel04() {
  // A new component of this level must be added to this list, base classes of the puzzle included.
  Types::Add<ClasicPuzzle_Animation, ClasicPuzzle_Block, ClasicPuzzle_BlockSelector,
             ClasicPuzzle_Generation, ClasicPuzzle_ImageCapture, Level_04_ClasicPuzzleGeneral,
             Level_04_Decoration, Level_04_DisplayCenter, Level_04_General, Level_04_PlanetCapture,
             Level_04_PlanetRope, Level_04_PlanetTrailer>();
  // Passes the function itself, not its result; the rows are added when it is called with a table.
  GamesTaskVoiceController::SetLevelTasks(GAME_LIST::Level_04, &AddTasks);
  LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST::Level_04, {"Level_04_Planets"});
}

}  // namespace orlo
