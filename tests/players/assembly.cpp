/*
 * Plays assembly puzzles by matching the name of a strip part to an unfilled slot's object and
 * dragging it there, with a raw stage drag beside it for tests.
 */
#include "players/assembly.h"

#include "framework/input/object_size_getter.h"

namespace orlo {

std::vector<Node*> PartsOnStrip() {
  std::vector<Node*> parts;
  for (objectSizeGetter* part : Player::Touchables<objectSizeGetter>())
    parts.push_back(&part->node());
  return parts;
}

std::optional<Vec2> PlaceOf(const Node& part, Puzzle_Object& object) {
  for (const ObjectPartContainer& slot : object.List_ObjectsParts()) {
    if (!slot.IsInPosition && slot.SelfObj->name == part.name) {
      // The slot point less the part's offset gives the node's own position: a slot at (100, 50)
      // with an offset of (0, 20) gives (100, 30).
      return object.SlotPoint(slot) - part.Get<objectSizeGetter>()->Offset();
    }
  }
  return std::nullopt;
}

bool PlaceAPart(Player& child, Puzzle_General& level) {
  if (!level.objectToCollect) return false;
  // Those out of view come in as the strip gets shorter.
  for (Node* part : PartsOnStrip()) {
    const std::optional<Vec2> place = PlaceOf(*part, *level.objectToCollect);
    // A part whose drag fails does not end the move; the next one is tried.
    if (place && child.Drag(*part, *place)) return true;
  }
  return false;
}

void CarryPart(Stage& game, Node& part, Vec2 to) {
  const Vec2 from = part.Get<objectSizeGetter>()->ObjectRect().Center();
  game.Down(Stage::ToView({from, 0}));
  game.Move(Stage::ToView({from + Vec2(0, 60), 0}));
  game.Move(Stage::ToView({to, 0}));
  game.Up();
  game.Wait(0.6f);
}

}  // namespace orlo
