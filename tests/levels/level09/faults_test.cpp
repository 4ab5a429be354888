// The level's own faults, each mended: a test here fails with the fault put back.

#include "framework/core/useful_features.h"
#include "players/plays_to_a_win.h"
#include "station.h"

namespace orlo {
namespace {

using Paths = Level_09_CollectItemPathController;

TEST(Level09Faults, AGoodDroppedFarFromTheBandStillFindsATarget) {
  Station game({.size = {1920, 1080}});
  game.Wait(0.5f);
  const Vec2 view = UsefulFeatures::CameraSize();
  // Beyond the window, as a pointer can be; no point of the band is within 500 of these.
  for (const Vec3& from : {Vec3(5000, 0, -20), Vec3(-view.x, -view.y, -20), Vec3(0, -2000, -3)}) {
    const Vec3 target = Paths::GetPos(from);
    EXPECT_TRUE(Paths::IsPosAccept(Vec2(target))) << target.x << " " << target.y;
    EXPECT_EQ(target.z, from.z);
  }
  // From within the band, every target is 100 to 500 away, as before.
  for (int draw = 0; draw < 200; ++draw) {
    const Vec3 from = Paths::GetRndPos();
    const Vec3 target = Paths::GetPos(from);
    const float distance = glm::distance(Vec2(from), Vec2(target));
    EXPECT_TRUE(distance >= 100 && distance <= 500) << distance;
    EXPECT_TRUE(Paths::IsPosAccept(Vec2(target)));
  }
}

TEST(Level09Faults, TheLastSlotLightingAfterItsGoodHasSunkStillEndsTheRound) {
  Station game;
  game.BuildStation();
  Level_09_CollectController& collect = Station::Collect();
  int completions = 0;
  collect.OnCollectControllerCollectComplete = {&Station::Level(), [&] { ++completions; }};

  // Every barrel holds two goods; the last one's third slot starts to light.
  for (const Ref<Level_09_CollectBurrel>& barrel : collect.list_Burrels) {
    Level_09_CollectBurrelSlotController& slots = *barrel->script_CollectBurrelSlotController;
    slots.collectItem = slots.showSlotId = 2;
  }
  Level_09_CollectBurrel& last = *collect.list_Burrels.back();
  for (const Ref<Level_09_CollectBurrel>& barrel : collect.list_Burrels) {
    if (barrel.get() != &last) barrel->script_CollectBurrelSlotController->collectItem = 3;
  }
  last.script_CollectBurrelSlotController->AddItem();
  // Its good's sinking ends first, in the same frame or just before.
  last.OnCollectBurrelCollectComplete();
  EXPECT_EQ(completions, 0);
  game.Wait(0.6f);
  EXPECT_EQ(completions, 1) << "the slot's own end must see every barrel full";
  // A later notice of the same barrels raises nothing again.
  last.OnCollectBurrelCollectComplete();
  EXPECT_EQ(completions, 1);
}

TEST(Level09Faults, EveryPlayOfARunNumbersItsGoodsFromZero) {
  std::optional<float> firstDepth;
  for (std::uint64_t play = 1; play <= 5; ++play) {
    SCOPED_TRACE(testing::Message() << "play " << play);
    Station game({.seed = play});
    game.BuildStation();
    Level_09_CollectItem& good = game.WaitForGood();
    EXPECT_EQ(good.BubbleID(), 0);
    const float depth = good.bezierPath->anchors.front()->node().Position().z;
    if (!firstDepth) firstDepth = depth;
    EXPECT_FLOAT_EQ(depth, *firstDepth) << "a later play's goods sink behind the station";
    ASSERT_TRUE(PlaysToAWin(game));
  }
}

}  // namespace
}  // namespace orlo
