/*
 * Makes one touch per move: while the level is loading, a star is dragged to the cart's opening;
 * otherwise a star without a number is tapped. A star that can't be moved or tapped is passed
 * over.
 */
#include "levels/level01/cart.h"
#include "levels/level01/general.h"
#include "levels/level01/star.h"
#include "players/player.h"

namespace orlo {
namespace {

/// From the cart's foot to its opening.
constexpr Vec2 kOpening{0, 180};

void MakeMove(Player& child, Level_01_General& level) {
  for (Level_01_Star* star : Player::Touchables<Level_01_Star>()) {
    if (level.IsLoading()) {
      if (child.Drag(star->node(), Vec2(level.Cart().node().Position()) + kOpening)) return;
    } else if (!star->HasNumber() && child.Tap(star->node())) {
      return;
    }
  }
}

const PlayerOf<Level_01_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
