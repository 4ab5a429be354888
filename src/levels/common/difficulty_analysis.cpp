/*
 * Keeps one record for the level in play and mirrors its totals in the settings, under keys that
 * begin with the level's name. `LevelStart` must come first, as it fills the record that the other
 * calls change or read. Mistakes then collect until `RoundComplete` weighs them and moves the
 * difficulty, and `LevelComplete` writes the totals.
 */
#include "levels/common/difficulty_analysis.h"

#include "levels/common/games_config.h"
#include "levels/common/stored_values.h"

namespace orlo {
namespace {

using enum GAME_DIFFICULTY;

struct Analysis {
  int roundMistakeCount = 0;
  int levelMistakeCurrentCount = 0;
  // These three are as they were stored when the level started.
  int levelMistakeTotalCount = 0;
  int levelPlayCount = 0;
  GAME_DIFFICULTY levelDifficultyBase = FIRST;
  GAME_DIFFICULTY levelDifficultyCurrent = FIRST;
  GAME_LIST levelCurrentPlay = GAME_LIST::Level_01;
  std::string strLevelCurrentPlay;
  int roundCurrentPlay = 0;

  std::string MistakesKey() const { return strLevelCurrentPlay + "_MistakeTotalCount"; }
  std::string PlaysKey() const { return strLevelCurrentPlay + "_PlayCount"; }
  std::string BaseKey() const { return strLevelCurrentPlay + "_DifficultyBase"; }

  void Store(int mistakes, int plays, GAME_DIFFICULTY base) const {
    ConfigMain::SetInt(MistakesKey(), mistakes);
    ConfigMain::SetInt(PlaysKey(), plays);
    ConfigMain::SetInt(BaseKey(), static_cast<int>(base));
  }
};

RunLong<Analysis> state;

}  // namespace

void GamesDifficultyAnalysis::LevelStart(GAME_LIST level) {
  // The record still names the previous level here, so this must run before it is replaced. When
  // the same level is started twice in a row, the zeros are written before the counters are read
  // back.
  state->Store(0, 0, FIRST);

  state = Analysis{};
  state->levelCurrentPlay = level;
  state->strLevelCurrentPlay = GamesConfig::GetStringByGameList(level);
  state->levelMistakeTotalCount = StoredCount(state->MistakesKey());
  state->levelPlayCount = StoredCount(state->PlaysKey());
  state->levelDifficultyBase = StoredEnum(state->BaseKey(), EXPERT, FIRST);
  state->levelDifficultyCurrent = state->levelDifficultyBase;
}

void GamesDifficultyAnalysis::AddMistake() {
  ++state->levelMistakeCurrentCount;
  ++state->roundMistakeCount;
}

void GamesDifficultyAnalysis::RoundComplete() {
  if (state->levelDifficultyBase == FIRST) {
    ConfigMain::SetInt(state->BaseKey(), static_cast<int>(EASY));
  }
  GAME_DIFFICULTY& difficulty = state->levelDifficultyCurrent;
  // `FIRST` is left after one round, whatever the mistakes. From `EASY`, 3 mistakes lead to
  // `NORMAL` and 4 repeat `EASY`; at `HARD` the step stops.
  if (difficulty == FIRST || (difficulty < HARD && state->roundMistakeCount <= MISTAKE_ROUND_MAX)) {
    difficulty = static_cast<GAME_DIFFICULTY>(static_cast<int>(difficulty) + 1);
  }
  ++state->roundCurrentPlay;
  // Cleared only after the comparison above, which needs the count of the round just ended.
  state->roundMistakeCount = 0;
}

void GamesDifficultyAnalysis::LevelComplete() {
  // Adds to the values read at the start, which stay unchanged, so a second call stores the same
  // totals: 5 stored and 2 new mistakes give 7 both times.
  state->Store(state->levelMistakeTotalCount + state->levelMistakeCurrentCount,
               state->levelPlayCount + 1, state->levelDifficultyBase);
}

GAME_DIFFICULTY GamesDifficultyAnalysis::GetLevelDifficulty() {
  return state->levelDifficultyCurrent;
}

int GamesDifficultyAnalysis::GetRoundPlayCount() { return state->roundCurrentPlay; }

int GamesDifficultyAnalysis::RoundMistakeCount() { return state->roundMistakeCount; }

}  // namespace orlo
