#include "levels/level06/module.h"

#include "levels/level06/constellation.h"
#include "levels/level06/decoration.h"
#include "levels/level06/general.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"

namespace orlo {

void RegisterLevel06() {
  // The task.
  Types::Add<Level_06_General, Level_06_ConstellationsController, Level_06_ConstellationsHelper,
             Level_06_ConstellationsAnim, Level_06_Star, Level_06_StarSelect, Level_06_Line,
             Level_06_LineTray>();
  // The sky.
  Types::Add<Level_06_Asteroid, Level_06_Decoration>();
}

}  // namespace orlo
