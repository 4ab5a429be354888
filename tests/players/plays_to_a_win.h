#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "levels/common/difficulty_analysis.h"
#include "players/player.h"
#include "support/temporary_folder.h"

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

/// One way a child meets a level: a language, with its voices or without, on a screen.
struct WayToPlay {
  std::string language;
  bool isVoiceOn;
  glm::ivec2 size;
};

/// Calls `play(way, seed, dataFolder)` for English and Russian with voices, Japanese (which has no
/// recordings) and English with the voices off, on a 4:3 and a 16:9 screen; for as many seeds of
/// each as `ORLO_SEEDS` asks, one by default, counted from 1; each with a fresh data folder whose
/// settings hold the language and the voice switch.
template <typename Play>
void ForEveryWayToPlay(Play play) {
  static const WayToPlay ways[] = {{"en", true, {1024, 768}},
                                   {"ru", true, {1920, 1080}},
                                   {"ja", true, {1024, 768}},
                                   {"en", false, {1920, 1080}}};
  const char* asked = std::getenv("ORLO_SEEDS");
  const int runs = asked ? std::max(1, std::atoi(asked)) : 1;
  std::uint64_t seed = 0;
  for (int run = 0; run < runs; ++run) {
    for (const WayToPlay& way : ways) {
      SCOPED_TRACE(testing::Message() << way.language << " seed " << ++seed);
      TemporaryFolder data;
      data.Write("settings.json", R"({"currentLanguage": ")" + way.language +
                                      R"(", "isPlayVoice": )" + (way.isVoiceOn ? "1}" : "0}"));
      play(way, seed, data.path());
    }
  }
}

}  // namespace orlo
