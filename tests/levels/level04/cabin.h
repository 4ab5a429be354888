#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/level04/display_center.h"
#include "levels/level04/general.h"
#include "levels/level04/planet_capture.h"
#include "levels/level04/planet_puzzle.h"
#include "levels/level04/planet_trailer.h"
#include "players/player.h"

namespace orlo {

using Block = ClasicPuzzle_Block;

/// The real level 4, before its first round is built.
class Cabin : public Driver {
 public:
  /// With a kind, every round is of that kind.
  explicit Cabin(const Options& options = {}, PUZZLE_TYPE kind = PUZZLE_TYPE::RANDOM)
      : Driver("Level_04", options) {
    Puzzle().generationPuzzleType = kind;
  }
  ~Cabin() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_04_General& Level() {
    return dynamic_cast<Level_04_General&>(*GamesMainTouchableController::instance);
  }
  static Level_04_ClasicPuzzleGeneral& Puzzle() { return *Level().script_ClasicPuzzle; }
  static Skeleton& Display() { return *Level().script_DisplayCenter->node().Get<Skeleton>(); }
  static Skeleton& Trailer() { return *Level().script_PlanetTrailer->node().Get<Skeleton>(); }
  static Level_04_PlanetCapture& RoundPlanet() {
    return dynamic_cast<Level_04_PlanetCapture&>(
        *Puzzle().CurrentRightCollectImg().script_PuzzleImageCapture);
  }

  /// Those that can be touched now.
  static std::vector<Block*> Blocks() { return Player::Touchables<Block>(); }
  static Block& BlockAt(PuzzleCell cell) {
    for (const Ref<Block>& block : Puzzle().Blocks()) {
      if (block->CurrentCell() == cell) return *block;
    }
    throw std::logic_error("no block there");
  }
  static Vec2 Place(const Block& block) { return block.node().Position(); }

  /// Until the mixed blocks can be touched.
  void WaitForPlay() {
    ASSERT_TRUE(WaitUntil([] { return !Blocks().empty(); }, 40));
  }
  /// Plays on until the picture is whole.
  void Solve() {
    for (int turn = 0; turn < 60 && !Blocks().empty(); ++turn) Player::Solve(*this, 0.5f);
    ASSERT_TRUE(Blocks().empty());
  }
};

}  // namespace orlo
