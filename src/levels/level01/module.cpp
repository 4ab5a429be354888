#include "levels/level01/module.h"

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

namespace orlo {

void RegisterLevel01() {
  // The task.
  Types::Add<Level_01_General, Level_01_StarController, Level_01_Star, Level_01_StarNumber,
             Level_01_StarShine, Level_01_Cart, Level_01_CartShineController>();
  // The scenery.
  Types::Add<Level_01_Animals, Level_01_AnimalsController, Level_01_BackTree,
             Level_01_BackTreeController, Level_01_FallingStar, Level_01_House, Level_01_Moon,
             Level_01_MoonTraectoryController, Level_01_Rabbit, Level_01_Telescope, Level_01_Ufo,
             Level_01_UfoController>();
}

}  // namespace orlo
