/*
 * Plays rounds by touch and checks how the blocks answer to taps, drags, interrupted touches and
 * mixing. The tests wait until the mixed blocks can be touched, act through the driver's fingers,
 * and then read cells, positions and selection from the blocks themselves. A swap takes time, so
 * the cells are compared after a wait of 0.6 s, while checks of blocks under way come right after
 * the press that started them. Several tests end by playing on to a win, which shows that the
 * level was not left stuck.
 */
#include "cabin.h"
#include "engine/base/random.h"
#include "players/plays_to_a_win.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

using POSITION_TYPE = Block::POSITION_TYPE;
constexpr PUZZLE_TYPE kPositions = PUZZLE_TYPE::position_mix;
constexpr PUZZLE_TYPE kPictures = PUZZLE_TYPE::picture_mix;

Block& OtherThan(const Block& block) {
  for (Block* other : Cabin::Blocks()) {
    // Resting matters because a travelling block cannot take part in a new swap. With no such
    // block the helper throws, so a test stops there instead of going on with a bad reference.
    if (other != &block && other->IsAtRest()) return *other;
  }
  throw std::logic_error("a lone block");
}

/// Two taps that send one stray block home.
void SendHomeOneStray(Cabin& game) {
  for (Block* stray : Cabin::Blocks()) {
    if (stray->CurrentCell() == stray->HomeCell()) continue;
    // The first tap highlights the stray, the second one picks the block that stands on its home,
    // and the two swap. At least the stray is then right, and the other too if the pair stood on
    // each other's homes. With no stray left, nothing is tapped.
    game.Tap(Cabin::Place(*stray));
    game.Tap(Cabin::Place(Cabin::BlockAt(stray->HomeCell())));
    game.Wait(0.6f);
    return;
  }
}

TEST(Level04Play, AHeldBlockWhoseTouchEndsWithoutAReleaseGoesBackToItsCell) {
  for (const bool isByPopUp : {false, true}) {
    SCOPED_TRACE(isByPopUp ? "a pop-up opens" : "the touch is cancelled");
    Cabin game({}, kPositions);
    game.WaitForPlay();
    Block& block = *Cabin::Blocks()[4];
    const Vec2 place = Cabin::Place(block);
    game.Down(place);
    // The move is about 72 long, far enough for the block to leave its cell and follow the finger.
    game.Move(place + Vec2(60, 40));
    ASSERT_EQ(block.PositionType(), POSITION_TYPE::move_manual);
    if (isByPopUp) {
      Cabin::Level().OnButtonInfoClick();
      game.Wait(1);
      ASSERT_TRUE(*PopUp_Controller::isPopUpOpen);
      // The finger is lifted only after the pop-up has opened, so the block has to be let go by
      // the opening and not by a normal release.
      game.Up();
    } else {
      game.Cancel();
    }
    game.Tick();
    EXPECT_TRUE(block.IsAtRest());
    EXPECT_LT(glm::distance(Cabin::Place(block), place), 0.01f);
    // Depth is checked as well as place: a held block is raised, and one that stayed raised would
    // be drawn over its neighbours.
    EXPECT_EQ(block.node().LocalPosition().z, 0);
    EXPECT_FALSE(block.Selector().IsSelected());
    EXPECT_TRUE(PlaysToAWin(game));
  }
}

TEST(Level04Play, APositionMixSwapsThreePairsTogetherThenThreeTimesOneByOne) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Cabin game({.seed = seed}, kPositions);
    // The mixing sound marks tick 0 for the start times gathered below.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("PictureMix") > 0; }, 30));
    // When each block first leaves its home, counted in ticks from the mixing's start.
    std::map<const Block*, int> setOff;
    std::map<const Block*, Vec2> was;
    for (const Ref<Block>& block : Cabin::Puzzle().Blocks())
      was[block.get()] = Cabin::Place(*block);
    for (int tick = 1; tick < 600 && Cabin::Blocks().empty(); ++tick) {
      game.Tick();
      for (const Ref<Block>& block : Cabin::Puzzle().Blocks()) {
        // Only the first departure is kept. A block that moves again in a later swap keeps its
        // early tick, so `setOff` may hold fewer entries than there were moves.
        if (Cabin::Place(*block) != was[block.get()] && !setOff.contains(block.get())) {
          setOff[block.get()] = tick;
        }
      }
    }
    game.WaitForPlay();

    std::vector<int> starts;
    for (const auto& [block, tick] : setOff) starts.push_back(tick);
    std::ranges::sort(starts);
    ASSERT_GE(starts.size(), 6u);
    for (int pair = 0; pair < 3; ++pair) {
      // Sorted, the starts come in twos: entries 0 and 1 near tick 0, 2 and 3 near tick 30, 4 and
      // 5 near tick 60. The pairs thus leave half a second apart, without waiting for each other
      // to arrive.
      EXPECT_NEAR(starts[2 * pair], 30 * pair, 2);
      EXPECT_NEAR(starts[2 * pair + 1], 30 * pair, 2);
    }
    std::size_t moves = 0;
    for (const Ref<Block>& block : Cabin::Puzzle().Blocks()) {
      // The history begins with the cell the block started in, so a block that moved twice has
      // three entries. Six swaps of two blocks add up to 12 moves.
      moves += block->List_StartMixPositionHistory().size() - 1;
    }
    EXPECT_EQ(moves, 2u * (3 + 3)) << "two blocks a swap";
    // One block alone cannot be out of place: if a cell holds the wrong block, the block that
    // belongs there is elsewhere.
    EXPECT_GE(Cabin::Puzzle().GetWrongBlockCount(), 2);
  }
}

TEST(Level04Play, WhenNoBlockIsLeftToSwapWithTheMixingEnds) {
  Cabin game({}, kPositions);
  ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
  // These are set before the round is built, so the puzzle is made with just two blocks, one above
  // the other.
  puzzle.RowCount = 2;
  puzzle.ColCount = 1;
  puzzle.ChangeCellCount = 1;
  // After the first swap both blocks have stood at both cells.
  game.WaitForPlay();
  EXPECT_EQ(Cabin::Blocks().size(), 2u);
  EXPECT_EQ(puzzle.GetWrongBlockCount(), 2);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>()) << "the mixing sound has stopped";
  EXPECT_TRUE(PlaysToAWin(game));
}

TEST(Level04Play, EachBatchOfBlocksReportsOnce) {
  Cabin game;
  game.WaitForPlay();
  ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
  int reduced = 0, grown = 0, shown = 0, hidden = 0;
  // The level's own handlers are replaced, so each step below runs by itself and does not set off
  // the next stage of the round.
  puzzle.OnPuzzleGenerationBlocksReduceComplete = {&puzzle, [&] { ++reduced; }};
  puzzle.OnPuzzleGenerationBlocksExpandComplete = {&puzzle, [&] { ++grown; }};
  puzzle.OnPuzzleGenerationShowComplete = {&puzzle, [&] { ++shown; }};
  puzzle.OnPuzzleGenerationHideComplete = {&puzzle, [&] { ++hidden; }};

  puzzle.ExpanBlocks(0);
  game.Wait(1);
  puzzle.ReduceBlocks(0, 0.3f);
  game.Wait(1);
  // A change without duration has to report as well, so two reductions give two reports, not one
  // for each of their nine blocks.
  puzzle.ReduceBlocks(0, 0);
  game.Wait(0.5f);
  EXPECT_EQ(grown, 1);
  EXPECT_EQ(reduced, 2);
  puzzle.ShowBlocks(0.1f, 0.3f);
  game.Wait(1);
  EXPECT_EQ(shown, 1);
  puzzle.HideBlocks(0, 0.3f);
  game.Wait(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(puzzle.Blocks().empty());
}

TEST(Level04Play, TapsAndDragsOfAPositionMix) {
  Cabin game({.size = {1024, 768}}, kPositions);
  game.WaitForPlay();
  Block& block = *Cabin::Blocks()[0];
  const PuzzleCell cell = block.CurrentCell();
  const Vec2 place = Cabin::Place(block);

  // A tap on the highlighted block frees it, and swaps nothing.
  game.Tap(place);
  EXPECT_TRUE(block.Selector().IsSelected());
  game.Tap(place);
  EXPECT_FALSE(block.Selector().IsSelected());
  EXPECT_EQ(block.CurrentCell(), cell);

  // A short drag is a tap; a long one that ends over no other block snaps back and frees it.
  game.Drag(place, place + Vec2(30, -20), 0.3f);
  EXPECT_TRUE(block.Selector().IsSelected());
  EXPECT_EQ(Cabin::Place(block), place);
  game.Down(place);
  // The drag goes out 150 and comes back to about 22 from its start. That is less than the 36 of
  // the short drag above, yet it is no tap: how far the finger went counts, not where it ended.
  game.Move(place + Vec2(150, 0));
  game.Move(place + Vec2(20, 10));
  game.Up();
  EXPECT_FALSE(block.Selector().IsSelected());
  EXPECT_EQ(Cabin::Place(block), place);
  EXPECT_TRUE(block.IsAtRest());

  // A drop on another block swaps the two.
  Block& other = OtherThan(block);
  const PuzzleCell otherCell = other.CurrentCell();
  game.Drag(place, Cabin::Place(other), 0.3f);
  game.Wait(0.6f);
  EXPECT_EQ(block.CurrentCell(), otherCell);
  EXPECT_EQ(other.CurrentCell(), cell);
  EXPECT_TRUE(Cabin::Puzzle().IsCheckBlockStop());

  // A block on its way cannot be taken.
  game.Tap(Cabin::Place(block));
  // The pair has already swapped once, so this second swap brings both back to the cells they had
  // at first. The press in passing must neither stop `other` nor highlight it.
  game.Down(Cabin::Place(other));
  game.Up();
  ASSERT_FALSE(other.IsAtRest());
  const Vec2 passing = Cabin::Place(other);
  game.Down(passing);
  game.Move(passing + Vec2(0, 120));
  EXPECT_NE(other.PositionType(), POSITION_TYPE::move_manual);
  game.Up();
  game.Wait(0.6f);
  EXPECT_EQ(other.CurrentCell(), otherCell);
  EXPECT_EQ(block.CurrentCell(), cell);
  EXPECT_FALSE(other.Selector().IsSelected());
  EXPECT_TRUE(Cabin::Puzzle().IsCheckBlockStop());
}

TEST(Level04Play, ABlockThatSnapsBackStaysRaisedUntilItsSwapPartnerHasLeft) {
  Cabin game({}, kPositions);
  game.WaitForPlay();
  Block& block = *Cabin::Blocks()[4];
  Block& partner = OtherThan(block);
  const Vec2 place = Cabin::Place(block);
  // Kept before the partner is moved by hand, since the test later needs its own place to send it
  // back to.
  const Vec3 partnerHome = partner.node().Position();
  // Still overlapping, to the left, as if on its way through.
  const float width = block.Box().Bounds().width;
  // At 0.6 of a width to the left, the two still overlap by 0.4 of a width.
  partner.node().SetXY(place - Vec2(0.6f * width, 0));
  block.SetIntersectBlock(&partner);
  game.Tick();

  game.Down(place);
  game.Move(place + Vec2(20, 10));
  game.Up();
  ASSERT_EQ(Cabin::Place(block), place);
  ASSERT_TRUE(block.IsAtRest());
  // Being at rest is not enough to be lowered: the block keeps its negative depth, nearer to the
  // viewer, until the overlap is gone.
  EXPECT_LT(block.node().LocalPosition().z, 0) << "it is still drawn over its partner";

  partner.node().SetPosition(partnerHome);
  game.Tick();
  EXPECT_EQ(block.node().LocalPosition().z, 0);
}

TEST(Level04Play, TheSolvingSwapTakesTheBlocksOutOfReachAtOnceAndPraisesOnArrival) {
  Cabin game({}, kPositions);
  game.WaitForPlay();
  // With two strays left, each stands on the other's home and one swap solves the picture. Each
  // round of the loop sends at least one home, so nine tries are more than enough.
  for (int fix = 0; fix < 9 && Cabin::Puzzle().GetWrongBlockCount() > 2; ++fix) {
    SendHomeOneStray(game);
  }
  ASSERT_EQ(Cabin::Puzzle().GetWrongBlockCount(), 2);
  game.TakeEvents();
  for (Block* stray : Cabin::Blocks()) {
    if (stray->CurrentCell() == stray->HomeCell()) continue;
    game.Tap(Cabin::Place(*stray));
    // A press without a release already starts the swap. The finger stays down while the blocks
    // are checked, so nothing here depends on lifting it.
    game.Down(Cabin::Place(Cabin::BlockAt(stray->HomeCell())));
    break;
  }
  EXPECT_TRUE(Cabin::Blocks().empty());
  EXPECT_FALSE(Cabin::Puzzle().IsCheckBlockStop());
  EXPECT_EQ(game.Heard("Voice/en/True"), 0);
  game.Up();
  ASSERT_TRUE(game.WaitUntil([] { return Cabin::Puzzle().IsCheckBlockStop(); }, 1));
  // The praise is looked for one tick after the blocks have come to rest.
  game.Tick();
  EXPECT_EQ(game.Heard("Voice/en/True"), 1);
}

TEST(Level04Play, InAPictureMixOnlyAWrongPieceStepsOnWhenTapped) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Cabin game({.seed = seed}, kPictures);
    game.WaitForPlay();
    std::vector<Block*> wrong, right;
    for (Block* block : Cabin::Blocks()) (block->IsSegmentRight() ? right : wrong).push_back(block);
    EXPECT_EQ(wrong.size(), 3u) << "every scrambled block ends on a wrong piece";
    for (const Block* block : wrong) EXPECT_TRUE(block->isCanChange);

    // The address of the segment is compared, so even a change to another segment with the same
    // picture would show.
    const ClasicPuzzle_SegmentStruct* shown = &right[0]->Segment();
    game.Tap(Cabin::Place(*right[0]));
    EXPECT_EQ(&right[0]->Segment(), shown);
    EXPECT_EQ(game.Heard("SegmentWrong"), 1);
    EXPECT_EQ(game.Heard("SegmentChange"), 0);

    const int before = wrong[0]->Segment().imageID;
    game.Tap(Cabin::Place(*wrong[0]));
    EXPECT_NE(wrong[0]->Segment().imageID, before);
    EXPECT_EQ(game.Heard("SegmentChange"), 1);
    EXPECT_TRUE(PlaysToAWin(game));
  }
}

TEST(Level04Play, IsStillWonAfterMashing) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Cabin game({.size = {1024, 768}, .seed = seed}, seed % 2 ? kPositions : kPictures);
    // Seeded with the run's number, so the same gestures come again when a failing seed is
    // replayed.
    Generator paw(seed);
    // Half of the time on a block; never on the back button.
    const auto somewhere = [&]() -> Vec2 {
      const auto blocks = Cabin::Blocks();
      if (paw.Index(2) == 0 && !blocks.empty()) {
        return Cabin::Place(*blocks[paw.Index(blocks.size())]) + Vec2(paw.Range(-60, 60), 0);
      }
      return {paw.Range(-360, 510), paw.Range(-380, 250)};
    };
    for (int gesture = 0; gesture < 600 && !Cabin::Level().IsWon(); ++gesture) {
      const int finger = paw.Index(2);
      game.Down(somewhere(), finger);
      game.Move(somewhere(), finger);
      game.Wait(paw.Range(0, 0.3f));
      if (paw.Index(8) == 0) game.Cancel(finger);
      if (paw.Index(10) == 0) game.SetFocus(false), game.SetFocus(true);
      // One touch in four is left down, and the same finger may then be pressed again without
      // having been lifted. Two fingers are in use, so touches also overlap.
      if (paw.Index(4) != 0) game.Up(finger);
      // Random touches seldom solve a picture, so after every 40 gestures the player helps, and
      // the mashing gets to later stages of the level as well.
      if (gesture % 40 == 39) Player::Solve(game, 2);
      for (const Block* block : Cabin::Blocks()) {
        // The rule checked after each gesture: a block may follow a finger only while the
        // controller still counts it as dragged. Otherwise nothing would ever bring it back to its
        // cell.
        const bool isHeld = block->PositionType() == POSITION_TYPE::move_manual;
        ASSERT_TRUE(!isHeld ||
                    Cabin::Level().script_TouchableObjectController->IsDragging(block->node()))
            << "a block is stuck in mid-air";
      }
    }
    EXPECT_TRUE(PlaysToAWin(game));
  }
}

}  // namespace
}  // namespace orlo
