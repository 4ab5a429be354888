/*
 * Plays the small garden to its win by touches, first to check the order of the praise and the way
 * out, then across screen sizes, languages and voice settings. Each run must end with no loop
 * still sounding.
 */
#include "media/config_main.h"
#include "shell/loading/loading_general.h"
#include "small_garden.h"

namespace orlo {
namespace {

TEST_F(Garden, IsPlayedThroughItsFiveTasksByTouches) {
  Open();
  ASSERT_TRUE(PlaysToAWin(game));
  EXPECT_EQ(game.Heard("Level_10_GoodHurvest"), 1);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
  std::vector<std::string> voices;
  // The paths come in the order they were played, so a neighbour in this list is the voice heard
  // just before or after.
  for (const std::string& path : game.Texts("audio", "path")) {
    if (path.find("/Voice/") != std::string::npos) voices.push_back(path);
  }
  const auto harvest = std::ranges::find_if(voices, [](const std::string& path) {
    return path.find("Level_10_GoodHurvest") != std::string::npos;
  });
  ASSERT_NE(harvest, voices.end());
  // Needed before std::prev, which is undefined at the beginning.
  ASSERT_NE(harvest, voices.begin());
  EXPECT_THAT(*std::prev(harvest), testing::HasSubstr("WellDone")) << "the common praise first";

  // The last level leads to the epilogue, and from there to the first.
  ASSERT_TRUE(Wait([] { return Scenes::ActiveName() == "Loading"; }, 20));
  EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::GameComplete);
}

TEST(GardenPlay, IsWonOnEitherScreenWithAndWithoutVoicesAndInAnUnvoicedLanguage) {
  std::uint64_t seed = 0;
  // Two sizes, two languages and two voice settings make 8 runs with seeds 1 to 8. The trace names
  // the seed, so a failed run can be repeated.
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    for (const char* language : {"en", "de"}) {
      for (const bool hasVoices : {true, false}) {
        SCOPED_TRACE(testing::Message() << "seed " << ++seed << " " << language);
        Driver game("", {.size = size, .seed = seed});
        // The driver starts without a scene, so language and voices are settled before the garden
        // opens.
        ConfigMain::SetCurrentLanguage(language);
        ConfigMain::SetIsPlayVoice(hasVoices);
        game.AddResource("Scenes/Loading.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
        SpriteTexturesController::LoadTexture("Test_Level_10");
        game.Open("Test_Level_10");
        EXPECT_TRUE(PlaysToAWin(game));
        EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
      }
    }
  }
}

}  // namespace
}  // namespace orlo
