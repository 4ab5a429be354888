#pragma once

#include "levels/common/game_list.h"

namespace orlo {

/// Counts the rounds and mistakes of the level in play, and makes each round a step harder than the
/// one before while the child makes few mistakes. It never gets easier within a level.
class GamesDifficultyAnalysis {
 public:
  /// The most mistakes in a round that still let the difficulty rise above `EASY`.
  static constexpr int MISTAKE_ROUND_MAX = 3;

  /// Also clears the stored counters of the level that was started before this one.
  static void LevelStart(GAME_LIST level);
  static void AddMistake();
  static void RoundComplete();
  /// Stores the counters of a won level.
  static void LevelComplete();

  static GAME_DIFFICULTY GetLevelDifficulty();
  /// The rounds completed, which is the number of the round in play, from 0.
  static int GetRoundPlayCount();
  static int RoundCurrentPlay() { return GetRoundPlayCount(); }
  static int RoundMistakeCount();
};

}  // namespace orlo
