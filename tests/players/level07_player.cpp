#include "levels/level07/asteroid.h"
#include "levels/level07/dron.h"
#include "levels/level07/general.h"
#include "players/player.h"

namespace orlo {
namespace {

/// Takes a waiting drone to the asteroid whose sum is its number.
void MakeMove(Player& child, Level_07_General& level) {
  auto& asteroids = level.script_ExerciseController->script_AsteroidController->List_Objects();
  for (Level_07_Dron* drone : Player::Touchables<Level_07_Dron>()) {
    for (const Ref<Level_07_ObjectMain>& asteroid : asteroids) {
      if (!asteroid || asteroid->IAnswer() != drone->IAnswer()) continue;
      if (child.Drag(drone->node(), Vec2(asteroid->node().Position()))) return;
    }
  }
}

const PlayerOf<Level_07_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
