/*
 * Tests the puzzle generator more directly: how it cuts pictures into blocks, how it handles a
 * time-out, how it collects itself and how the finished planet fades. Two set-ups serve this.
 * `Workbench` loads a small scene without a level, where the test itself calls `PreInit`, then
 * `Generation`, then shows the blocks; `Cabin` brings the real level to a round that can be
 * played. Tests on the latter swap the generator's callbacks for counters, which also keeps the
 * level from reacting to them.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "cabin.h"
#include "engine/animation/skeleton.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr PUZZLE_TYPE kPositions = PUZZLE_TYPE::position_mix;
constexpr PUZZLE_TYPE kPictures = PUZZLE_TYPE::picture_mix;

/// The largest difference of the three channels.
float Difference(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Counts the calls of a callback without arguments.
struct Counter {
  Callback<> Count(Component& owner) {
    // The callback holds a pointer to this counter, so the counter has to stay where it is for as
    // long as the callback may be called.
    return {&owner, [this] { ++calls; }};
  }
  int calls = 0;
};

/// A puzzle on its own, cut from pictures of the planets' atlases. The first one is drawn too,
/// behind the puzzle, in its place.
class Workbench : public Driver {
 public:
  Workbench(PUZZLE_TYPE kind, bool isMixPosition) : Driver("", {.size = {1024, 768}}) {
    std::string pictures;
    for (int id = 1; id <= 4; ++id) {
      pictures += fmt::format(R"({}{{"name": "{}", "imageID": {}, "sprite": "{}"}})",
                              id == 1 ? "" : ",", kSprites[id - 1], id, kSprites[id - 1]);
    }
    // Doubled braces stand for single ones in the scene text, since `fmt::format` takes a single
    // pair as a place to fill in.
    Load(fmt::format(R"([
      {{"name": "Original", "position": [0, 0, 20], "SpriteRenderer": {{"sprite": "{}"}}}},
      {{"name": "Puzzle", "position": [0, 0, 10], "ClasicPuzzle_Generation": {{
        "prefab_Block": "Level_04_Block", "puzzleSource": "sprite",
        "generationPuzzleType": "{}", "isMixPositionWhenPictureMix": {},
        "list_PuzzleImageStruct": [{}]}}}}])",
                     kSprites[0], kind == kPictures ? "picture_mix" : "position_mix", isMixPosition,
                     pictures));
    SpriteTexturesController::ChangeAllSpriteRenderTexturesInScene();
    // A position mix has the one picture that is drawn behind it.
    if (kind == kPositions) puzzle().list_PuzzleImageStruct.resize(1);
  }

  ClasicPuzzle_Generation& puzzle() { return Get<ClasicPuzzle_Generation>("Puzzle"); }
  // Numbers the cells of a 3 by 3 puzzle row by row: x = 2, y = 1 gives 1 * 3 + 2 = 5.
  static int Index(PuzzleCell cell) { return cell.y * 3 + cell.x; }

  /// By block and picture, the cell that the block's segment of the picture was cut from.
  std::map<std::pair<int, int>, PuzzleCell> HeldCells() {
    // Each block is stepped through its four segments, one for each picture, so this suits a
    // picture mix only. Afterwards the blocks show segment 0, whatever they showed before.
    std::map<std::pair<int, int>, PuzzleCell> held;
    for (const Ref<Block>& block : puzzle().Blocks()) {
      for (int segment = 0; segment < 4; ++segment) {
        block->ChangeSegment(segment);
        held[{Index(block->HomeCell()), block->Segment().imageID}] = block->Segment().segmentCell;
      }
      block->ChangeSegment(0);
    }
    return held;
  }

  static constexpr const char* kSprites[] = {
      "Level_04_Mercury/mercury/globe", "Level_04_Venus/venus/globe", "Level_04_Earth/earth/globe",
      "Level_04_Mars/mars/globe"};
};

TEST(Level04Puzzle, ASpritePuzzleStartsAtOnceAndItsBlocksShowThePictureInPlace) {
  Workbench game(kPositions, false);
  Counter started;
  game.puzzle().OnPuzzleGenerationGenerationStart = started.Count(game.puzzle());
  // The callback is set first because the start is reported from within `PreInit` when the
  // pictures are plain sprites.
  game.puzzle().PreInit();
  EXPECT_EQ(started.calls, 1) << "no capture to wait for";

  game.puzzle().Generation();
  ASSERT_EQ(game.puzzle().Blocks().size(), 9u);
  game.puzzle().ShowBlocks();
  game.Tick();
  const Image tiles = game.Shot();
  game.puzzle().HideBlocks();
  game.Tick();
  const Image original = game.Shot();

  const Vec2 size = game["Original"].Get<SpriteRenderer>()->sprite.bounds.Size();
  int unlike = 0, points = 0;
  // The samples keep 3 units away from the border, so that soft edges do not count as differences.
  // `points` grows with each sample, and up to 3 in 100 may differ.
  for (float x = -size.x / 2 + 3; x < size.x / 2 - 3; x += 3) {
    for (float y = -size.y / 2 + 3; y < size.y / 2 - 3; y += 3, ++points) {
      unlike += Difference(Stage::ColorAt(tiles, {x, y}), Stage::ColorAt(original, {x, y})) > 0.12f;
    }
  }
  EXPECT_LT(unlike, points * 0.03f);
  // Two empty shots would agree as well. The second point lies a full width from the centre, half
  // a width beyond the picture, so it shows bare background.
  EXPECT_NE(Stage::ColorAt(original, {0, 0}), Stage::ColorAt(tiles, {size.x, 0}))
      << "the picture is not all background";
}

TEST(Level04Puzzle, OtherPicturesGiveTheirSegmentsFromRandomCellsOnlyWhenAsked) {
  for (const bool isMixPosition : {false, true}) {
    SCOPED_TRACE(isMixPosition);
    Workbench game(kPictures, isMixPosition);
    game.puzzle().PreInit();
    game.puzzle().Generation();
    const auto held = game.HeldCells();
    // Nine blocks with four pictures give 36 keys. Two segments of one block with the same picture
    // would share a key and make the map smaller.
    ASSERT_EQ(held.size(), 9u * 4);

    int away = 0;
    for (int id = 1; id <= 4; ++id) {
      std::set<int> cells;
      for (const Ref<Block>& block : game.puzzle().Blocks()) {
        const PuzzleCell cell = held.at({Workbench::Index(block->HomeCell()), id});
        cells.insert(Workbench::Index(cell));
        away += cell != block->HomeCell();
        if (id == game.puzzle().CurrentRightCollectImg().imageID) {
          EXPECT_EQ(cell, block->HomeCell()) << "the right picture";
        }
      }
      // The set drops duplicates, so nine entries mean that no cell was dealt out twice.
      EXPECT_EQ(cells.size(), 9u) << "each cell of a picture goes to one block";
    }
    if (isMixPosition) {
      // The right picture adds nothing to `away`, so at most 27 segments can come from elsewhere.
      // Chance leaves a few at home, hence the loose limit.
      EXPECT_GT(away, 9) << "most segments of the three others come from elsewhere";
    } else {
      EXPECT_EQ(away, 0);
    }
  }
}

TEST(Level04Puzzle, ATimeOutWaitsForTheBlocksToRestAndCountsTheWrongOnes) {
  Cabin game({}, kPositions);
  game.WaitForPlay();
  ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
  Counter timedOut, solved;
  puzzle.OnPuzzleGenerationTimeOut = timedOut.Count(puzzle);
  puzzle.OnPuzzleGenerationCollectComplete = solved.Count(puzzle);

  // A swap that cannot solve the picture: neither goes home.
  Block *first = nullptr, *second = nullptr;
  for (Block* one : Cabin::Blocks()) {
    for (Block* other : Cabin::Blocks()) {
      // Neither block may stand on the other's home, so the swap brings neither of them home and
      // the picture stays wrong. The loops run on, and the last pair found is used.
      if (one != other && one->HomeCell() != other->CurrentCell() &&
          other->HomeCell() != one->CurrentCell()) {
        first = one, second = other;
      }
    }
  }
  ASSERT_TRUE(first && second);
  game.Tap(Cabin::Place(*first));
  game.Tap(Cabin::Place(*second));
  ASSERT_FALSE(puzzle.IsCheckBlockStop());
  // Called in mid-swap, the time-out is put off and not lost: it is reported once, when both
  // blocks have arrived.
  puzzle.SetTimeOut();
  EXPECT_EQ(timedOut.calls, 0) << "not while blocks travel";
  ASSERT_TRUE(game.WaitUntil([&] { return puzzle.IsCheckBlockStop(); }, 1));
  EXPECT_EQ(timedOut.calls, 1);
  EXPECT_EQ(solved.calls, 0);
  EXPECT_EQ(puzzle.WrongSegmentCount(), puzzle.GetWrongBlockCount());
  EXPECT_GE(puzzle.WrongSegmentCount(), 2);
  EXPECT_TRUE(Cabin::Blocks().empty()) << "the blocks can no longer be touched";

  // Solved and at rest, a time-out counts as the solve.
  puzzle.AutoCollect(0);
  ASSERT_TRUE(game.WaitUntil([&] { return solved.calls == 1; }, 5));
  // After the automatic solve `solved` stands at 1. This time-out raises it to 2 and leaves
  // `timedOut` at 1, since no block is wrong any more.
  puzzle.SetTimeOut();
  EXPECT_EQ(solved.calls, 2);
  EXPECT_EQ(timedOut.calls, 1);
}

TEST(Level04Puzzle, APictureMixCollectsItselfStepByStepAndReportsTheSolveOnce) {
  Cabin game({}, kPictures);
  game.WaitForPlay();
  ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
  Counter solved;
  puzzle.OnPuzzleGenerationCollectComplete = solved.Count(puzzle);
  ASSERT_EQ(puzzle.GetWrongBlockCount(), 3);

  puzzle.AutoCollect(0.5f);
  // Just short of the delay of 0.5 s, so none of the three wrong blocks may have changed yet.
  game.Wait(0.45f);
  EXPECT_EQ(puzzle.GetWrongBlockCount(), 3) << "it waits out its delay";
  ASSERT_TRUE(game.WaitUntil([&] { return puzzle.IsCheckCollect(); }, 2.1f));
  // A further second gives a mistaken second report time to arrive before the count is read.
  game.Wait(1);
  EXPECT_EQ(solved.calls, 1);
  EXPECT_TRUE(Cabin::Blocks().empty());
  for (const Ref<Block>& block : puzzle.Blocks()) EXPECT_TRUE(block->IsSegmentRight());
}

TEST(Level04Puzzle, TheRightPlanetFadesOutAfterItsDelayAndThenGoesBackToItsStart) {
  Cabin game;
  game.WaitForPlay();
  ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
  ClasicPuzzle_ImageCapture& planet = Cabin::RoundPlanet();
  // Read before the planet is moved onto the puzzle. The end of the test expects this place again,
  // not the one the test put it in.
  const Vec3 start = planet.node().Position();
  const Vec2 centre = puzzle.node().Position();
  int hidden = 0;
  // While this handler stands in, the generator is not told of the end, so the planet stays faded
  // out and the last shot shows what is behind it.
  planet.OnPuzzleImageCaptureHideComplete = {&planet,
                                             [&](ClasicPuzzle_ImageCapture&) { ++hidden; }};
  puzzle.HideBlocks();
  planet.node().SetPosition(puzzle.node().Position());
  game.Tick();
  const Image shown = game.Shot();

  // A fade of 1 s after a delay of 0.5 s. The shots fall at 0.45 s, still untouched, at 1 s,
  // halfway through, and at 1.6 s, when it is over.
  puzzle.HideCollectAnimtion(1, 0.5f);
  game.Wait(0.45f);
  const Image delayed = game.Shot();
  game.Wait(0.55f);
  const Image half = game.Shot();
  game.Wait(0.6f);
  EXPECT_EQ(hidden, 1);
  const Image gone = game.Shot();

  // Where the planet differs most from what is behind it.
  Vec2 mark = centre;
  for (float x = -200; x <= 200; x += 10) {
    for (float y = -200; y <= 200; y += 10) {
      const Vec2 point = centre + Vec2(x, y);
      // Picks the grid point with the strongest contrast, because where planet and background look
      // alike a fade could not be measured.
      if (Difference(Stage::ColorAt(shown, point), Stage::ColorAt(gone, point)) >
          Difference(Stage::ColorAt(shown, mark), Stage::ColorAt(gone, mark))) {
        mark = point;
      }
    }
  }
  const Color before = Stage::ColorAt(shown, mark), after = Stage::ColorAt(gone, mark);
  // Makes sure that there is something to see fade; without it the two checks below could pass on
  // a planet that was never drawn.
  ASSERT_GT(Difference(before, after), 0.3f);
  EXPECT_LT(Difference(Stage::ColorAt(delayed, mark), before), 0.02f);
  // Halfway through, the colour should be the mean of the two: a channel going from 0.8 to 0.2
  // would read about 0.5.
  EXPECT_LT(Difference(Stage::ColorAt(half, mark), (before + after) * 0.5f), 0.1f);

  // Through the generator, the capture goes home, fully drawn and standing still.
  Counter toldOwner;
  puzzle.OnPuzzleGenerationAnimationHideComplete = toldOwner.Count(puzzle);
  // The report is now passed on to the generator's own handler, which sends the planet home and
  // then tells its owner, counted by `toldOwner`.
  planet.OnPuzzleImageCaptureHideComplete = {&puzzle, [&](ClasicPuzzle_ImageCapture& capture) {
                                               puzzle.OnPuzzleImageCaptureHideComplete(capture);
                                             }};
  puzzle.HideCollectAnimtion(0.2f, 0);
  game.Wait(0.3f);
  EXPECT_EQ(toldOwner.calls, 1);
  EXPECT_EQ(planet.node().Position(), start);
  EXPECT_EQ(planet.script_PuzzleAnimation->skeletonAnimation->Current(0), nullptr);
}

}  // namespace
}  // namespace orlo
