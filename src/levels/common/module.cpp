/*
 * Registers the component classes of the level framework, so that they are known when a scene is
 * read.
 */
#include "levels/common/module.h"

#include "levels/common/boy_controller.h"
#include "levels/common/decoration.h"
#include "levels/common/effect_lifetime.h"
#include "levels/common/forcefield.h"
#include "levels/common/level_controller.h"
#include "levels/common/mega_win.h"
#include "levels/common/mesh_generator.h"
#include "levels/common/object_pool.h"
#include "levels/common/polygon_mesh.h"
#include "levels/common/puzzle_hologram_controller.h"
#include "levels/common/puzzle_object_shadow.h"
#include "levels/common/puzzle_robo_station_general.h"
#include "levels/common/puzzle_skeleton_parts.h"

namespace orlo {

// Split by subject: the level core and pools, then effects, then puzzles with MeshGenerator. A new
// component class needs an entry here as well as its own Describe.
void RegisterLevelsCommon() {
  // A base need not come before its derived class: GamesMainClass stands ahead of
  // GamesMainTouchableController.
  Types::Add<BoyController, GamesMainClass, GamesMainDecoration, GamesMainTouchableController,
             MegaWin_General, ObjectPoolControllerList, ObjectPoolItemList>();
  Types::Add<AutoDestroyParticle, AutoDestroyWhenNoChildren, Forcefield, Forcefield_Mobile,
             ParticleSystemAutoDestroy, ParticleSystemController, ParticleSystemDestroy,
             PolygonMesh2D, RippleRenderer>();
  Types::Add<MeshGenerator, Puzzle_General, Puzzle_HologramController, Puzzle_Object,
             Puzzle_ObjectContainer, Puzzle_ObjectShadow, Puzzle_RoboStationGeneral,
             Puzzle_SkeletonParts>();
}

}  // namespace orlo
