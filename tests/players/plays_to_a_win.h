#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "levels/common/difficulty_analysis.h"
#include "players/player.h"

namespace orlo {

/// The level's player wins from the present state, and no fault has been recorded.
///
///     Driver game("Level_01");
///     EXPECT_TRUE(PlaysToAWin(game));
inline testing::AssertionResult PlaysToAWin(Stage& game, float mostSeconds = 600) {
  const bool isWon = Player::Solve(game, mostSeconds);
  if (!game.Faults().empty()) {
    return testing::AssertionFailure() << "faults: " << testing::PrintToString(game.Faults());
  }
  if (isWon) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "stalled in " << Scenes::ActiveName() << " after "
                                     << GamesDifficultyAnalysis::GetRoundPlayCount() << " rounds";
}

}  // namespace orlo
