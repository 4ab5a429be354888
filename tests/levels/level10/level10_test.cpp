#include "driver/driver.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

TEST(Level10, IsWonOnEitherScreenWithAndWithoutVoicesAndInAnUnvoicedLanguage) {
  std::uint64_t seed = 0;
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    for (const char* language : {"en", "de"}) {
      for (const bool hasVoices : {true, false}) {
        SCOPED_TRACE(testing::Message() << "seed " << ++seed << " " << language);
        Driver game("Level_10", {.size = size, .seed = seed});
        ConfigMain::SetCurrentLanguage(language);
        ConfigMain::SetIsPlayVoice(hasVoices);
        // A child's pace through all five tasks, in the game's own seconds.
        ASSERT_TRUE(PlaysToAWin(game, 330));
        EXPECT_EQ(game.Heard("Level_10_GoodHurvest") == 1, hasVoices && language[0] == 'e');
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      }
    }
  }
}

}  // namespace
}  // namespace orlo
