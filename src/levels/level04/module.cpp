#include "levels/level04/module.h"

#include "levels/level04/decoration.h"
#include "levels/level04/display_center.h"
#include "levels/level04/general.h"
#include "levels/level04/planet_capture.h"
#include "levels/level04/planet_puzzle.h"
#include "levels/level04/planet_rope.h"
#include "levels/level04/planet_trailer.h"

namespace orlo {

void RegisterLevel04() {
  Types::Add<ClasicPuzzle_Animation, ClasicPuzzle_Block, ClasicPuzzle_BlockSelector,
             ClasicPuzzle_Generation, ClasicPuzzle_ImageCapture, Level_04_ClasicPuzzleGeneral,
             Level_04_Decoration, Level_04_DisplayCenter, Level_04_General, Level_04_PlanetCapture,
             Level_04_PlanetRope, Level_04_PlanetTrailer>();
}

}  // namespace orlo
