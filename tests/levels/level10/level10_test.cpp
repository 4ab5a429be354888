#include <algorithm>

#include "driver/driver.h"
#include "engine/physics/collider.h"
#include "levels/common/mega_win.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "levels/level10/product.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_main_container.h"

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

float Brightness(const Color& color) { return color.r + color.g + color.b; }

/// The final row of baskets and the celebration come up over a darkened garden. A rating prompt
/// opened over them darkens the rest too, the corner buttons and the row included, and once it has
/// closed the garden is as dark behind the row as it was.
TEST(Level10, ARatingPromptOverTheFinalRowDarkensAllBehindItAndLeavesTheGardenDark) {
  Driver game("Level_10", {.size = {1024, 768}});
  ASSERT_TRUE(Player::Solve(game, 600));
  game.Wait(1);
  const Level_10_General& level = *Level_10_General::Instance();
  const Vec2 help = Stage::ToView(level.BtnTutor()->node().Position());
  // The celebration's rays and confetti sweep over all: the garden is looked at without them, at
  // the hero, a pot and the plants around the row.
  World::Find<MegaWin_General>()->node().SetActive(false);
  const Vec2 garden[] = {{-430, -300}, {-300, 0}, {300, 0}, {0, -330}, {430, -300}};
  const auto gardenBrightness = [&](const Image& shot) {
    float sum = 0;
    for (Vec2 at : garden) sum += Brightness(Stage::ColorAt(shot, at));
    return sum;
  };
  const Image before = game.Shot();

  level.script_PopUp_MainContainer->Rate();
  game.Wait(1.5f);
  const Image open = game.Shot();
  EXPECT_LT(Brightness(Stage::ColorAt(open, help)), 0.4f * Brightness(Stage::ColorAt(before, help)))
      << "the help button darkens behind the prompt";

  game.Tap(Stage::ToView(game["PopUps/RateApp/Remind"].Position()));
  game.Wait(1.5f);
  ASSERT_FALSE(game["PopUps/RateApp"].IsActiveSelf());
  EXPECT_LT(gardenBrightness(game.Shot()), 1.3f * gardenBrightness(before));
  EXPECT_GT(Brightness(Stage::ColorAt(game.Shot(), help)),
            0.8f * Brightness(Stage::ColorAt(before, help)))
      << "and is bright again";
}

/// A basket piled high holds its last fruit in its upper part, well inside its walls but over the
/// four below: that fruit lies in the basket and counts.
TEST(Level10, AFruitCountsAsSoonAsItDipsIntoTheBasketBelowItsRim) {
  Driver game("Level_10", {.size = {1024, 768}});
  for (int turn = 0; GamesTaskMeneger::GetTask() < 5; ++turn) {
    ASSERT_LT(turn, 600) << "task " << GamesTaskMeneger::GetTask() << " never ends";
    Player::Solve(game, 1);
  }
  Level_10_CollectController& harvest = *Level_10_General::Instance()->script_CollectController;
  ASSERT_TRUE(game.WaitUntil([&] { return harvest.isInit && !harvest.list_Bucket.empty(); }, 30));
  game.Wait(3);  // the basket has risen
  const Level_10_Bucket& basket = *harvest.list_Bucket.back();
  float rim = basket.node().Position().y;
  for (const Collider* wall : basket.node().GetAllBelow<Collider>()) {
    if (!wall->isTrigger) rim = std::max(rim, wall->Bounds().Max().y);
  }

  Level_10_Product& fruit = *harvest.List_Products()->front();
  const auto lowestOf = [&] {
    float lowest = fruit.node().Position().y;
    for (const Ref<CircleCollider>& circle : fruit.list_selfCircle) {
      lowest = std::min(lowest, circle->Bounds().Min().y);
    }
    return lowest;
  };
  // The finger holds the fruit at the same place on it all the way.
  const Vec2 grip = Player::PointOn(fruit.node()).value();
  const Vec2 fingerToFruit = Vec2(fruit.node().Position()) - grip;
  const float lowestToFruit = fruit.node().Position().y - lowestOf();
  const auto fingerFor = [&](float lowest) {
    return Vec2(basket.node().Position().x, lowest + lowestToFruit) - fingerToFruit;
  };
  // Over the basket, then down into it, the fruit's lowest point 25 under the rim.
  game.Down(Stage::ToView({grip, 0}));
  Vec2 finger = grip;
  for (const Vec2& to : {fingerFor(rim + 100), fingerFor(rim - 25)}) {
    const Vec2 from = finger;
    for (int step = 1; step <= 20; ++step) {
      game.Move(Stage::ToView({finger = glm::mix(from, to, step / 20.0f), 0}));
    }
  }
  game.Wait(0.3f);
  EXPECT_TRUE(fruit.isInBucket) << "its lowest point is " << rim - lowestOf() << " under the rim";
  game.Up();
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo
