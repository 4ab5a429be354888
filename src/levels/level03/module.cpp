#include "levels/level03/module.h"

#include "levels/level03/display.h"
#include "levels/level03/garbage_controller.h"
#include "levels/level03/garbage_particles.h"
#include "levels/level03/general.h"
#include "levels/level03/parallax_controller.h"
#include "levels/level03/ship.h"
#include "levels/level03/station.h"

namespace orlo {

void RegisterLevel03() {
  Types::Add<Level_03_General, Level_03_Display, Level_03_GarbagePattern>();
  Types::Add<Level_03_GarbageController, Level_03_GarbageItem, Level_03_GarbageItemPhysics,
             Level_03_GarbageParticles>();
  Types::Add<Level_03_Ship, Level_03_ShipFire, Level_03_ShipShield>();
  Types::Add<Level_03_Station, Level_03_StationAsteroid, Level_03_StationAsteroidController>();
  Types::Add<Level_03_ParalaxController, Level_03_ParalaxLayerBack, Level_03_ParalaxLayerFront,
             Level_03_BGStars>();
}

}  // namespace orlo
