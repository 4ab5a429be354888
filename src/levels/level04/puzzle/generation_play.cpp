/*
 * Scrambles the blocks, turns touches into swaps and decides when a round is over. A picture mix
 * flickers its marked blocks; a position mix swaps pairs at staggered times, then goes on with
 * single swaps, each started by the end of the one before. In play, a selected block waits until a
 * second is taken in hand, and the two trade cells. Moves report back on arrival, and the question
 * whether all blocks rest gates both the end of the mixing and CheckForEnd. The blocks must have
 * been built before any of this.
 */
#include "engine/base/random.h"
#include "framework/core/useful_features.h"
#include "levels/common/scene_root.h"
#include "levels/level04/puzzle/generation.h"

namespace orlo {
namespace {

using Self = ClasicPuzzle_Generation;
using POSITION_TYPE = ClasicPuzzle_Block::POSITION_TYPE;

/// The seconds over which the first swaps set off, and the speed of those that follow.
constexpr float startPicturesMixTime = 1.5f;
constexpr float startPositionMixSpeed = 300;
constexpr float kFlickerSeconds = 2;
constexpr float kSwapSpeed = 1000;
constexpr float kAutoCollectSpeed = 100;
// Seconds between the departures of two blocks.
constexpr float kAutoCollectStagger = 0.05f;

}  // namespace

// Mixing.

void ClasicPuzzle_Generation::StartMixBlocks(float delay, float time) {
  if (puzzleType == PUZZLE_TYPE::picture_mix) {
    MixPictures(delay);
  } else {
    MixPosition(ChangeCellCount, delay, time, startPicturesMixTime);
  }
}

void ClasicPuzzle_Generation::MixPictures(float delay) {
  for (const Ref<Block>& block : list_PuzzleBlock) {
    if (!block->isCanChange) continue;
    block->MixPictures(delay, kFlickerSeconds, {this, &Self::OnBlockMixComplete});
  }
}

void ClasicPuzzle_Generation::MixPosition(int count, float delay, float speed, float timeTotalMix) {
  secondStepChangeCell = 0;
  const int blocks = static_cast<int>(list_PuzzleBlock.size());
  const std::vector<int> order = UsefulFeatures::GenerateRandomList(0, blocks, blocks);
  for (int k = 0; k < count; ++k) {
    // Pair k takes entries k and count + k, so no entry serves twice: with a count of 3 the pairs
    // are 0 and 3, 1 and 4, 2 and 5. Spread over 1.5 seconds, they leave 0, 0.5 and 1 second after
    // the delay. A count above half the blocks makes at() throw.
    ChangeBlockPosition(*list_PuzzleBlock[order.at(k)], *list_PuzzleBlock[order.at(count + k)],
                        speed, delay + timeTotalMix / count * k,
                        {this, &Self::MixPositionSecondStep});
  }
}

void ClasicPuzzle_Generation::MixPositionSecondStep(Block& block) {
  if (!IsCheckBlockStop()) return;  // The last to arrive goes on.

  // A block's first visit was to its home, so no swap of this step sends a candidate there.
  std::vector<Ref<Block>> candidates = list_PuzzleBlock;
  // This drops `block` too, since it was sent to the cell where it now stands.
  std::erase_if(candidates,
                [&](const Ref<Block>& other) { return other->HasVisited(block.CurrentCell()); });
  if (secondStepChangeCell == ChangeCellCountSecondStep || candidates.empty()) {
    return OnBlockMixComplete(block);
  }
  ++secondStepChangeCell;
  // This method is also the handler of the swap that it starts, which keeps the chain going until
  // the count is reached or no candidate is left.
  ChangeBlockPosition(block, *Random::Pick(candidates), startPositionMixSpeed, 0,
                      {this, &Self::MixPositionSecondStep});
}

void ClasicPuzzle_Generation::OnBlockMixComplete(Block&) {
  // The callback is taken out before it runs, so its handler can set one for the next mixing
  // without losing it.
  if (IsCheckBlockStop()) std::exchange(OnPuzzleGenerationMixComplete, nullptr)();
}

void ClasicPuzzle_Generation::ChangeBlockPosition(Block& block1, Block& block2, float speed,
                                                  float delay,
                                                  const Block::actionPuzzleBlock& oncomplete) {
  GamesMainTouchableController::SceneTouches().ClearMoovingList();
  // Both cells are read before either block is sent, because SetLocalPos changes CurrentCell to
  // the destination.
  const PuzzleCell cell1 = block1.CurrentCell(), cell2 = block2.CurrentCell();
  block1.SetIntersectBlock(&block2);
  block1.SetLocalPos(cell2, speed, delay, oncomplete);
  block2.SetIntersectBlock(&block1);
  block2.SetLocalPos(cell1, speed, delay, oncomplete);
  // As CurrentCell already names the destination, a solving swap is recognised when it sets off.
  // Touches end here, so the child can't undo it on the way; the notice waits for the arrival.
  if (IsCheckCollect()) RemoveBlockFromTouch();
}

// Touches.

void ClasicPuzzle_Generation::AddBlockToWatchList() {
  for (const Ref<Block>& block : list_PuzzleBlock) {
    GamesMainTouchableController::SceneTouches().AddWatchObject(
        block->node(), block.get(), block->selfTouchType, puzzleType == PUZZLE_TYPE::position_mix);
  }
}

void ClasicPuzzle_Generation::RemoveBlockFromTouch() {
  for (const Ref<Block>& block : list_PuzzleBlock)
    GamesMainTouchableController::SceneTouches().RemoveWatchObject(block->node());
}

void ClasicPuzzle_Generation::OnPuzzleTouchDown(Block& block) {
  block.moveDistance = 0;
  block.IsAtRest() ? block.OnBlockTouchDown()
                   : GamesMainTouchableController::SceneTouches().ClearMoovingList();
}

void ClasicPuzzle_Generation::OnPuzzleBlockChange(Block&) {
  // A solved picture mix is noticed at the change itself. Touches are removed before the notice,
  // so no further tap can spoil the result.
  if (!IsCheckCollect()) return;
  RemoveBlockFromTouch();
  OnCollectComplete();
}

void ClasicPuzzle_Generation::OnPuzzleBlockSelect(Block& block) {
  for (const Ref<Block>& other : list_PuzzleBlock) {
    // With no other block selected, nothing is swapped yet, and the release decides about the
    // selection.
    if (other.get() == &block || !other->Selector().IsSelected()) continue;
    other->Selector().OnDeSelect();
    block.Selector().OnDeSelect();
    return ChangeBlockPosition(*other, block, kSwapSpeed, 0, {this, &Self::OnBlockPosComplete});
  }
}

Vec3 ClasicPuzzle_Generation::OnPuzzleMoveObjectToPosition(Vec3 pos, Block& block,
                                                           const Node& puzzleContainer) const {
  const Vec2 center = puzzleContainer.Position();
  // Half of the room that the block leaves: in a picture 300 wide, a block 100 wide may have its
  // centre up to 100 from the middle.
  const Vec2 reach = (Vec2(imageSize) - block.Box().size) / 2.0f;
  const Vec2 inside = glm::clamp(Vec2(pos), center - reach, center + reach);
  // Adds up the path, not the distance from the start, so a drag out and back still counts as one.
  // Pushing on against the edge adds nothing.
  block.moveDistance += glm::distance(Vec2(block.node().Position()), inside);
  return {inside, pos.z};
}

void ClasicPuzzle_Generation::OnPuzzleTouchUp(Block& block) {
  // A touch-down that completed a pair has already sent this block off, so its release must
  // neither select it nor send it back.
  const bool isTravelling = !block.IsAtRest() && block.PositionType() != POSITION_TYPE::move_manual;
  if (puzzleType != PUZZLE_TYPE::position_mix || isTravelling) return;

  for (const Ref<Block>& target : list_PuzzleBlock) {
    if (target.get() == &block || !target->IsAtRest()) continue;
    if (!target->Box().Bounds().Contains(block.node().Position())) continue;
    // A drop is a tap on each of the two.
    block.Selector().OnSelect();
    // The dropped block is now the selected one that OnPuzzleBlockSelect looks for, so taking the
    // target in hand starts the swap.
    return target->OnBlockTouchDown();
  }

  ReturnToCell(block);
  // For a box 100 wide, a path of 49 is still a tap and toggles the selection, while 50 is a drag
  // that missed and clears it.
  const bool isTap = block.moveDistance < block.Box().Bounds().width / 2;
  isTap ? block.Selector().ChangeSelection() : block.Selector().OnDeSelect();
}

void ClasicPuzzle_Generation::OnLateUpdate() {
  // The size is read again at each step, because ReturnToCell can end the round within the call,
  // and the owner may then destroy the blocks.
  for (std::size_t i = 0; i < list_PuzzleBlock.size(); ++i) {
    Block& block = *list_PuzzleBlock[i];
    if (block.PositionType() != POSITION_TYPE::move_manual) continue;
    if (!GamesMainTouchableController::SceneTouches().IsDragging(block.node())) ReturnToCell(block);
  }
}

void ClasicPuzzle_Generation::ReturnToCell(Block& block) {
  // Reports through CheckForEnd as any move does, so a time-out that waited for this block takes
  // effect now.
  block.SetLocalPos(block.CurrentCell(), Block::kAtOnce, 0, {this, &Self::OnBlockPosComplete});
}

// The end.

int ClasicPuzzle_Generation::GetWrongBlockCount() const {
  // A travelling block is judged by the cell it is bound for.
  return std::ranges::count_if(list_PuzzleBlock, [this](const Ref<Block>& block) {
    return puzzleType == PUZZLE_TYPE::position_mix ? block->CurrentCell() != block->HomeCell()
                                                   : !block->IsSegmentRight();
  });
}

bool ClasicPuzzle_Generation::IsCheckBlockStop() const {
  return std::ranges::all_of(list_PuzzleBlock,
                             [](const Ref<Block>& block) { return block->IsAtRest(); });
}

void ClasicPuzzle_Generation::CheckForEnd() {
  if (!IsCheckBlockStop()) return;
  // Asked before the time-out, so a puzzle whose last swap lands after the time ran out still
  // counts as collected.
  if (IsCheckCollect()) {
    OnCollectComplete();
  } else if (isTimeOut) {
    RemoveBlockFromTouch();
    OnTimeOutComplete();
  }
}

void ClasicPuzzle_Generation::SetTimeOut() {
  // If a block is still moving or held, the flag stays set and that block's arrival asks again.
  isTimeOut = true;
  CheckForEnd();
}

void ClasicPuzzle_Generation::OnTimeOutComplete() {
  // Counted before the notice, so that its handler can read WrongSegmentCount.
  wrongSegmentCount = GetWrongBlockCount();
  OnPuzzleGenerationTimeOut();
}

void ClasicPuzzle_Generation::AutoCollect(float delay) {
  if (puzzleType == PUZZLE_TYPE::position_mix) {
    CallAfter("AutoCollectMixPosition", delay, &Self::AutoCollectMixPosition);
  } else {
    CallAfter("AutoCollectMixPictures", delay, &Self::AutoCollectMixPictures);
  }
}

void ClasicPuzzle_Generation::AutoCollectMixPosition() {
  int sent = 0;
  for (const Ref<Block>& block : list_PuzzleBlock) {
    if (block->CurrentCell() == block->HomeCell()) continue;
    // `sent` counts only the blocks that have to travel, so the third of them leaves after 0.1
    // seconds wherever it is in the list.
    block->SetLocalPos(block->HomeCell(), kAutoCollectSpeed, kAutoCollectStagger * sent++,
                       {this, &Self::OnBlockPosComplete});
  }
}

void ClasicPuzzle_Generation::AutoCollectMixPictures() {
  // Each step comes back through OnPuzzleBlockChange, which ends the round when the last wrong
  // segment is gone.
  for (const Ref<Block>& block : list_PuzzleBlock) block->MixPictureAutoCollect();
}

}  // namespace orlo
