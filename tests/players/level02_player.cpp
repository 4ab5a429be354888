/*
 * Plays the level by leaving each move to the shared part placer.
 */
#include "levels/level02/general.h"
#include "players/assembly.h"

namespace orlo {
namespace {

void MakeMove(Player& child, Level_02_General& level) { PlaceAPart(child, level); }

const PlayerOf<Level_02_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
