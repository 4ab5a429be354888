/*
 * Plays one fixed list of commands on the first level three times, twice with the same seed and
 * once with another, and compares the text answers and the recorded sound. Equal seeds must agree
 * in both, and a different seed must change the answers.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/commands.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

/// A child's play of level 1: a few taps at things and beside them, then the player wins it.
const std::vector<std::string> kPlay = {
    "wait 2",  "down 0 120", "up",        "down -300 -200", "move -200 -150", "up",
    "objects", "wait 1.5",   "solve 240", "tree",           "wait 1",
};

struct Played {
  std::string answers;
  std::string sound;
};

Played Play(std::uint64_t seed, const TemporaryFolder& folder, std::string_view name) {
  const auto record = folder.path() / (std::string(name) + ".wav");
  Played run;
  {
    // The inner block ends the game before the recording is opened, so the file is read only after
    // the driver has let go of it.
    Driver game("Level_01", {.seed = seed, .recordFile = record});
    for (const std::string& line : kPlay) run.answers += RunCommand(game, line) + "\n";
  }
  std::ifstream wav(record, std::ios::binary);
  run.sound = (std::ostringstream() << wav.rdbuf()).str();
  return run;
}

TEST(Determinism, TheSameSeedAndTouchesGiveTheSameGameAndSound) {
  TemporaryFolder folder;
  // Each run records under its own name, so none overwrites another's file.
  const Played first = Play(7, folder, "first");
  const Played again = Play(7, folder, "again");
  const Played other = Play(8, folder, "other");

  // Stops here if the play was not won, since two runs that failed alike would compare as equal.
  ASSERT_NE(first.answers.find("\"won\":true"), std::string::npos) << first.answers;
  EXPECT_EQ(first.answers.find("\"fault\""), std::string::npos) << first.answers;
  // Likewise keeps two empty or unreadable recordings from passing as the same sound.
  ASSERT_GT(first.sound.size(), 44u * 100);
  EXPECT_EQ(first.answers, again.answers);
  // Compared inside EXPECT_TRUE, so a mismatch does not print the binary data.
  EXPECT_TRUE(first.sound == again.sound) << "the recorded sound differs";
  EXPECT_NE(first.answers, other.answers) << "the seed changes nothing";
}

}  // namespace
}  // namespace orlo
