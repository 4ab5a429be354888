#include "levels/level03/display.h"
#include "levels/level03/general.h"
#include "players/player.h"

namespace orlo {
namespace {

/// Carries a piece to the first slot that waits for one in sight.
void MakeMove(Player& child, Level_03_General& level) {
  const Level_03_Display& display = *level.script_Display;
  if (!display.IsShown()) return;
  for (const Ref<Level_03_GarbagePattern>& slot : display.List_PatternTask()) {
    if (!slot->IsTaskActive()) continue;
    for (Level_03_GarbageItem* piece : Player::Touchables<Level_03_GarbageItem>()) {
      if (piece->gStruct == slot->gStruct && child.Drag(piece->node(), slot->Center())) return;
    }
  }
}

const PlayerOf<Level_03_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
