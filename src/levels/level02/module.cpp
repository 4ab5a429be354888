#include "levels/level02/module.h"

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

void RegisterLevel02() {
  Types::Add<Level_02_Decoration, Level_02_General, Level_02_Helicopter,
             Level_02_HelicopterController, Level_02_ParalaxController, Level_02_RocketLaunch,
             Level_02_RocketSegment, Level_02_RocketSmokeGenerator, Level_02_ShipControler,
             Level_02_SmokeController, Level_02_Watch, Level_02_Whell, Level_02_WhellController>();
  LoadingSceneController::SetLevelResources(GAME_LIST::Level_02,
                                            &Level_02_LevelConfigurator::GetLoadingResources);
}

}  // namespace orlo
