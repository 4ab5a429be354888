#include "levels/common/module.h"

#include "levels/common/boy_controller.h"
#include "levels/common/decoration.h"
#include "levels/common/effect_lifetime.h"
#include "levels/common/forcefield.h"
#include "levels/common/level_controller.h"
#include "levels/common/mega_win.h"
#include "levels/common/object_pool.h"
#include "levels/common/polygon_mesh.h"

namespace orlo {

void RegisterLevelsCommon() {
  Types::Add<BoyController, GamesMainClass, GamesMainDecoration, GamesMainTouchableController,
             MegaWin_General, ObjectPoolControllerList, ObjectPoolItemList>();
  Types::Add<AutoDestroyParticle, AutoDestroyWhenNoChildren, Forcefield, Forcefield_Mobile,
             ParticleSystemAutoDestroy, ParticleSystemController, ParticleSystemDestroy,
             PolygonMesh2D, RippleRenderer>();
}

}  // namespace orlo
