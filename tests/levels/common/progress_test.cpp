/*
 * Checks what the game remembers and how it decides from it: stars and collected items,
 * difficulty, task voices and the rating prompt. A restart is played by ending one Stage and
 * building another on the same TemporaryFolder, which therefore has to outlive both. The classes
 * under test are reached through static calls, so each test sets up a Stage or a Driver before it
 * uses them.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/common/task_manager.h"
#include "media/config_main.h"
#include "shell/popups/popup_rate_app.h"
#include "support/stage.h"

namespace orlo {
namespace {

using enum GAME_LIST;
using enum GAME_DIFFICULTY;
using Analysis = GamesDifficultyAnalysis;
using testing::ElementsAre;

TEST(Progress, SurvivesARestartUnderItsOwnKeys) {
  const TemporaryFolder data;
  {
    // The inner block ends this Stage before the next one opens the same folder, so the values
    // read further down come from storage and not from memory.
    Stage stage({.dataFolder = data.path()});
    GamesConfig::AddGameStar(Level_03);
    // The second star raises the count to 2, but the level appears only once in the list of
    // achievements.
    GamesConfig::AddGameStar(Level_03);
    GamesConfig::SetPlayLastLevel(Level_10);
    GamesConfig::SetCollectColorType(SEGMENT_COLOR::green);
    GamesConfig::SetCollectShipType(SHIP_TYPE::ship_02, 1);
    GamesConfig::SetCollectShipType(SHIP_TYPE::NONE, 2);
    GamesConfig::SetCollectRobot(ROBOT_TYPE::robot_6, 1);
    EXPECT_THAT(*GamesConfig::list_LevelAchievementReceive, ElementsAre(Level_03));
  }
  Stage stage({.dataFolder = data.path()});
  // The settings are read by their raw keys to pin the stored names: a renamed key would lose the
  // progress saved under the old one. The default "?" would give away a key that was never
  // written.
  EXPECT_EQ(ConfigMain::GetInt("Level_03", 0), 2);
  EXPECT_EQ(ConfigMain::GetString("Level_02_Collect_ShipType_1", "?"), "ship_02");
  EXPECT_EQ(ConfigMain::GetString("Level_02_Collect_ShipType_2", "?"), "");
  EXPECT_EQ(GamesConfig::GetPlayLastLevel(), Level_10);
  EXPECT_EQ(GamesConfig::GetCollectShipColor(), SEGMENT_COLOR::green);
  // Only index 1 was set, so index 0 reads as none.
  EXPECT_THAT(GamesConfig::GetCollectRobot(2), ElementsAre(ROBOT_TYPE::none, ROBOT_TYPE::robot_6));
  // The list of achievements belongs to a single run and starts empty in the next, although the
  // stars are kept.
  EXPECT_TRUE(GamesConfig::list_LevelAchievementReceive->empty());
}

TEST(Progress, NonsenseInTheSettingsReadsAsAFreshInstall) {
  // Each entry spoils a key in its own way; the values include a negative number, the largest int
  // and a text put where some of the keys hold numbers.
  const std::function<void(const char*)> spoilers[] = {
      [](const char* key) { ConfigMain::SetInt(key, -3); },
      [](const char* key) { ConfigMain::SetInt(key, 14); },
      [](const char* key) { ConfigMain::SetInt(key, INT_MAX); },
      [](const char* key) { ConfigMain::SetString(key, "COUNT"); }};
  for (const auto& spoil : spoilers) {
    // A new Stage for each spoiler keeps the values written by one from mixing with those of
    // another.
    Stage stage;
    for (const char* key : {"Level_01", "PlayLastLevel", "Level_02_Collect_ShipColorType",
                            "Level_04_Collect_Planet", "Level_06_Collect_Constellations_Round0",
                            "Level_01_DifficultyBase", "Level_01_PlayCount", "UsesUntilPrompt"}) {
      spoil(key);
    }
    EXPECT_EQ(GamesConfig::GetPlayLastLevel(), NONE);
    EXPECT_EQ(GamesConfig::GetCollectShipColor(), SEGMENT_COLOR::NONE);
    EXPECT_EQ(GamesConfig::GetCollectPlanet(), PLANET_TYPE::none);
    EXPECT_THAT(GamesConfig::GetCollectConstellations(1), ElementsAre(CONSTELLATION_TYPE::none));
    Analysis::LevelStart(Level_01);
    EXPECT_EQ(Analysis::GetLevelDifficulty(), FIRST);

    // Counting on from a spoiled value must work too: with INT_MAX stored, a plain increment would
    // overflow, so each counter has to come out above zero.
    Analysis::LevelComplete();
    GamesConfig::AddGameStar(Level_01);
    EXPECT_GT(GamesConfig::GetGameStar(Level_01), 0);
    EXPECT_GT(ConfigMain::GetInt("Level_01_PlayCount", 0), 0);
    EXPECT_GT(PopUp_RateApp::CurUsesUntilPrompt(), 0);
  }
}

TEST(Difficulty, RisesAfterEachRoundWithFewMistakesUpToHard) {
  Stage stage;
  Analysis::LevelStart(Level_02);
  std::vector<GAME_DIFFICULTY> reached;
  // Even 10 mistakes lead from the first level of difficulty to EASY. After that 4 mistakes change
  // nothing, 3 lead to NORMAL and 0 to HARD, where another clean round has nothing higher to
  // reach. The limit thus lies between 3 and 4.
  for (const int mistakes : {10, 4, 3, 0, 0}) {
    for (int i = 0; i < mistakes; ++i) Analysis::AddMistake();
    Analysis::RoundComplete();
    reached.push_back(Analysis::GetLevelDifficulty());
  }
  EXPECT_THAT(reached, ElementsAre(EASY, EASY, NORMAL, HARD, HARD));

  Analysis::LevelComplete();
  // The total of all five rounds: 10 + 4 + 3 + 0 + 0 = 17.
  EXPECT_EQ(ConfigMain::GetInt("Level_02_MistakeTotalCount", -1), 17);
  EXPECT_EQ(ConfigMain::GetInt("Level_02_DifficultyBase", -1), 0);
  Analysis::LevelStart(Level_03);
  // The total outlives the completion of its level and is back at 0 once another level has
  // started.
  EXPECT_EQ(ConfigMain::GetInt("Level_02_MistakeTotalCount", -1), 0);
}

TEST(Difficulty, ALevelLeftAfterARoundOpensTheNextRunAtEasy) {
  const TemporaryFolder data;
  // The first pass finds an empty folder. It ends after one round without LevelComplete(), and the
  // second pass, on the same folder, must already open at EASY.
  for (const GAME_DIFFICULTY expected : {FIRST, EASY}) {
    Stage stage({.dataFolder = data.path()});
    Analysis::LevelStart(Level_02);
    EXPECT_EQ(Analysis::GetLevelDifficulty(), expected);
    Analysis::RoundComplete();
  }
}

TEST(TaskVoices, BeginWithTheFirstVariantAndThenFollowTheirRules) {
  const Driver game("");
  // The second visit shows that LevelStart() begins the order anew, with the first variant in
  // front again.
  for (int visit = 0; visit < 2; ++visit) {
    GamesTaskMeneger::LevelStart(Level_02);
    VOICE_TYPE before = GamesTaskMeneger::GetTutorialVoice();
    EXPECT_EQ(before, VOICE_TYPE::LEVEL_02_TASK_1_1);
    for (int draw = 0; draw < 20; ++draw) {
      const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
      // After the opening, a draw may repeat neither the voice just before it nor the first
      // variant. Twenty draws make a breach of either rule likely to show.
      EXPECT_THAT(voice, testing::Not(testing::AnyOf(before, VOICE_TYPE::LEVEL_02_TASK_1_1)));
      before = voice;
    }
  }
  // This level has no voice for that task, which must give NONE and an empty list and no error.
  GamesTaskMeneger::SetTask(2, 1);
  EXPECT_EQ(GamesTaskMeneger::GetTutorialVoice(), VOICE_TYPE::NONE);
  EXPECT_TRUE(GamesTaskMeneger::GetTutorialVoicePopUp().empty());

  GamesTaskMeneger::LevelStart(Level_10);
  GamesTaskMeneger::SetTask(3, 1);
  // Here the same voice comes twice running, unlike in the first task of Level_02.
  for (int draw = 0; draw < 2; ++draw) {
    EXPECT_EQ(GamesTaskMeneger::GetTutorialVoice(), VOICE_TYPE::LEVEL_10_TASK_3_1);
  }
}

TEST(TaskVoices, EveryLevelOfTheBuildRegistersATaskToSpeakAndToShow) {
  const Driver game("");
  const std::vector<std::string> built = Driver::Levels();
  for (int number = 0; IsLevel(GAME_LIST{number}); ++number) {
    const GAME_LIST level{number};
    // Levels that are not in this build are passed over, so the test also holds for a build with
    // only some of them.
    if (std::ranges::count(built, GamesConfig::GetStringByGameList(level)) == 0) continue;
    SCOPED_TRACE(GamesConfig::GetStringByGameList(level));
    GamesTaskMeneger::LevelStart(level);
    EXPECT_NE(GamesTaskMeneger::GetTutorialVoice(), VOICE_TYPE::NONE);
    EXPECT_FALSE(GamesTaskMeneger::GetTutorialVoicePopUp().empty());
  }
}

TEST(Rating, IsNeverDueInTheFirstRunThenAtTheSecondWinAndEverySixth) {
  const TemporaryFolder data;
  // The first pass is a new install, where none of thirty wins makes the prompt due. The second
  // uses the same folder: due at win 2, then six wins later at 8 and again at 14.
  for (const std::vector<int>& expected : {std::vector<int>{}, {2, 8, 14}}) {
    Stage stage({.dataFolder = data.path()});
    std::vector<int> due;
    for (int win = 1; win <= 30; ++win) {
      // Before win 15 the first run sets this to false and the second to true. That is why the
      // second list stops at 14 and has no 20 or 26.
      if (win == 15) PopUp_RateApp::SetIsRateNotShow(!expected.empty());
      PopUp_RateApp::AddEventsPrompt();
      if (PopUp_RateApp::IsRateNow()) due.push_back(win);
    }
    EXPECT_EQ(due, expected);
  }
}

TEST(Rating, AStoredThresholdOtherThanTwoIsKeptHoweverLow) {
  for (const int threshold : {6, 0, -3}) {
    Stage stage;
    // A first run would otherwise not count its wins; with this preset they count from the start.
    ConfigMain::SetInt("UsesUntilPrompt", 1);
    ConfigMain::SetInt("NeedEventsUntilPrompt", threshold);
    std::vector<int> due;
    for (int win = 1; win <= 7; ++win) {
      PopUp_RateApp::AddEventsPrompt();
      if (PopUp_RateApp::IsRateNow()) due.push_back(win);
    }
    // With a threshold of 6 only the sixth of the seven wins is due. Thresholds of 0 and -3 are
    // reached from the start, so every win is due.
    const std::vector<int> expected =
        threshold == 6 ? std::vector{6} : std::vector{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(due, expected) << threshold;
    EXPECT_EQ(PopUp_RateApp::NeedEventsUntilPrompt(), threshold);
  }
}

}  // namespace
}  // namespace orlo
