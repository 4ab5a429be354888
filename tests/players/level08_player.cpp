#include "levels/level08/frog.h"
#include "levels/level08/general.h"
#include "levels/level08/room.h"
#include "players/player.h"

namespace orlo {
namespace {

/// Taps the frogs in the order they sang, once they listen and the next one has finished its
/// croak; the rooms, the doors and the hero's rides need nothing of the child.
void MakeMove(Player& child, Level_08_General& level) {
  auto* room = dynamic_cast<Level_08_Room_Frog*>(level.currentRoom.get());
  if (!room || !room->script_FrogController) return;
  const Level_08_FrogController& frogs = *room->script_FrogController;
  const std::size_t next = frogs.list_Answer.size();
  if (next >= frogs.list_Task.size()) return;
  for (Level_08_Frog* frog : Player::Touchables<Level_08_Frog>()) {
    if (frog->frogId != frogs.list_Task[next]) continue;
    if (frog->isAcceptTapReaction && !frog->IsBusy()) child.Tap(frog->node());
    return;
  }
}

const PlayerOf<Level_08_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
