#pragma once

namespace orlo {

/// The levels and the other scenes. The values are stored, so they never change.
enum class GAME_LIST {
  Level_01,
  Level_02,
  Level_03,
  Level_04,
  Level_05,
  Level_06,
  Level_07,
  Level_08,
  Level_09,
  Level_10,
  /// The number of levels.
  COUNT,
  MainMenu,
  SelectGame,
  Loading,
  /// What follows the last level: the epilogue, then the first level again.
  GameComplete,
  NONE,
};

constexpr bool IsLevel(GAME_LIST game) {
  return game >= GAME_LIST::Level_01 && game < GAME_LIST::COUNT;
}

/// How hard a round is. Play reaches `HARD` at most.
enum class GAME_DIFFICULTY { FIRST, EASY, NORMAL, HARD, EXPERT, PROFESSIONAL };

}  // namespace orlo
