#pragma once

#include "levels/common/puzzle_general.h"
#include "players/player.h"
#include "support/stage.h"

namespace orlo {

/// The parts on the strip that a touch could hit now, in view or not.
std::vector<Node*> PartsOnStrip();

/// Where the part's own position must be dropped; none if no free slot takes it.
std::optional<Vec2> PlaceOf(const Node& part, Puzzle_Object& object);

/// The move of every assembly level: drags one part from the strip into its place. False if there
/// is none to take now.
bool PlaceAPart(Player& child, Puzzle_General& level);

/// For tests: drags a part clear of the strip and drops its middle at `to`, in the world.
void CarryPart(Stage& game, Node& part, Vec2 to);

}  // namespace orlo
