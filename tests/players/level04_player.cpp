#include "levels/level04/general.h"
#include "levels/level04/planet_puzzle.h"
#include "players/player.h"

namespace orlo {
namespace {

using Block = ClasicPuzzle_Block;

/// Sends one stray block home: by a drag or, for every other home, by two taps.
void SwapOnePair(Player& child, const std::vector<Block*>& blocks) {
  const auto selected =
      std::ranges::find_if(blocks, [](Block* each) { return each->Selector().IsSelected(); });
  const auto stray = std::ranges::find_if(
      blocks, [](Block* each) { return each->CurrentCell() != each->HomeCell(); });
  if (stray == blocks.end()) return;

  // A selected block is half a swap. If it is at home, it is its own partner, and the tap frees it.
  Block& block = selected != blocks.end() ? **selected : **stray;
  const PuzzleCell home = block.HomeCell();
  const Node& partner = (*std::ranges::find(blocks, home, &Block::CurrentCell))->node();
  if (block.Selector().IsSelected()) {
    child.Tap(partner);
  } else if ((home.x + home.y) % 2 == 0) {
    child.Drag(block.node(), partner.Position());
  } else {
    child.Tap(block.node());
  }
}

void MakeMove(Player& child, Level_04_General& level) {
  const ClasicPuzzle_Generation& puzzle = *level.script_ClasicPuzzle;
  const std::vector<Block*> blocks = Player::Touchables<Block>();
  if (!puzzle.IsCheckBlockStop()) return;
  if (puzzle.PuzzleType() == PUZZLE_TYPE::position_mix) return SwapOnePair(child, blocks);

  for (const Block* block : blocks) {
    if (!block->IsSegmentRight() && child.Tap(block->node())) return;
  }
}

const PlayerOf<Level_04_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
