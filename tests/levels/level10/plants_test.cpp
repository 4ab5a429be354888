/*
 * Checks how a plant grows with drops, how its fruit ripens by the distance of the light, and what
 * happens to fruit that is flicked or lost. Growth and ripening are driven by direct calls to
 * OnGrow and OnRipen, so the moment of each step is known, while the harvest tests use real
 * touches. PlayUntilTask first brings the garden to the task in which the plants are in the state
 * needed.
 */
#include "engine/animation/skeleton.h"
#include "small_garden.h"

namespace orlo {
namespace {

TEST_F(Garden, APlantGrowsAClipADropAfterTheLastHasEndedAndBearsFruitAfterTheFourth) {
  PlayUntilTask(2);
  Level_10_PlantPotController& pot = *level->script_GardenController->list_PotController[0];
  Level_10_Plant& plant = *pot.script_Plant;
  Skeleton& skeleton = *plant.skeletonAnimation;
  ASSERT_TRUE(Wait([&] { return plant.curAnimPhase == 1; })) << "planting plays the first clip";
  game.TakeEvents();

  pot.OnGrow();
  ASSERT_EQ(skeleton.Current(0)->Name(), "Part_2");
  game.Tick();
  // Read after a tick, so that a restarted clip would show as a smaller time.
  const float into = skeleton.Current(0)->time;
  pot.OnGrow();  // a drop while the clip plays neither restarts nor hurries it
  EXPECT_EQ(skeleton.Current(0)->Name(), "Part_2");
  EXPECT_GE(skeleton.Current(0)->time, into);
  EXPECT_EQ(skeleton.Current(0)->timeScale, 1);
  // The phase rises only when a clip has ended, so each pass waits for the clip of the previous
  // drop and then adds another. The drop given in phase 4 is one too many and must do nothing.
  for (int phase = 2; phase <= 4; ++phase) {
    ASSERT_TRUE(Wait([&] { return plant.curAnimPhase == phase; }));
    // Before phase 4 there must be no fruit. In phase 4 either state passes here, and the fruit is
    // required after the wait below.
    EXPECT_TRUE(plant.list_ProductsStruct[0].script_Product == nullptr || phase == 4);
    pot.OnGrow();
  }
  game.Wait(1);
  EXPECT_EQ(plant.curAnimPhase, 4) << "a grown plant ignores drops";
  EXPECT_TRUE(plant.list_ProductsStruct[0].script_Product);
  EXPECT_TRUE(plant.list_ProductsStruct[1].script_Product);
  EXPECT_EQ(game.Heard("Common_Success"), 1);
  EXPECT_TRUE(level->script_TaskController->list_Tasks[0]->IsComplete());
  EXPECT_FALSE(level->script_GardenController->IsGrow()) << "the other plant still grows";
}

TEST_F(Garden, AFruitRipensFasterNearerTheLightAndThePotIsMarkedWithItsLastFruit) {
  PlayUntilTask(4);
  Level_10_PlantPotController& pot = *level->script_GardenController->list_PotController[0];
  Level_10_Plant& plant = *pot.script_Plant;
  Skeleton& skeleton = *plant.skeletonAnimation;
  Level_10_PlantProductStruct& first = plant.list_ProductsStruct[0];
  // The rate falls in a straight line from 2 at the light to 0 at the range of 300: a distance of
  // 75 gives 2 * (1 - 75 / 300) = 1.5. Beyond the range it stays at 0, so a clip never runs
  // backwards.
  const struct {
    float distance, rate;
  } cases[] = {{0, 2}, {150, 1}, {300, 0}, {450, 0}, {75, 1.5f}};
  for (const auto& each : cases) {
    plant.OnRipen(first, each.distance, 300);
    // Each fruit has a track of its own, which lets the fruits of one plant ripen at different
    // rates.
    EXPECT_FLOAT_EQ(skeleton.Current(first.animationTrackId)->timeScale, each.rate)
        << each.distance;
  }
  // Back to the full rate, so that the clip ends within the 2 s allowed.
  plant.OnRipen(first, 0, 300);
  ASSERT_TRUE(Wait([&] { return first.isRipenComplete; }, 2));
  EXPECT_FALSE(level->script_TaskController->list_Tasks[0]->IsComplete());
  // At this distance an unripe fruit would drop to rate 0.
  plant.OnRipen(first, 300, 300);
  EXPECT_EQ(skeleton.Current(first.animationTrackId)->timeScale, 2) << "a ripe fruit is left alone";

  Level_10_PlantProductStruct& second = plant.list_ProductsStruct[1];
  plant.OnRipen(second, 0, 300);
  ASSERT_TRUE(Wait([&] { return second.isRipenComplete; }, 2));
  EXPECT_TRUE(level->script_TaskController->list_Tasks[0]->IsComplete());
  // The fruit in the other pot has not ripened yet, so the garden as a whole is not done.
  EXPECT_FALSE(level->script_GardenController->IsRipen());
  EXPECT_EQ(Vec2(second.script_Product->node().LocalPosition()), Vec2(second.position));
}

TEST_F(Garden, AFlickedFruitLeavesAtMostAt600OnEachAxis) {
  PlayUntilTask(5);
  ASSERT_TRUE(Wait([&] { return level->script_CollectController->isInit; }));
  Level_10_Product& fruit = FirstFruit();
  Vec2 at = *Player::PointOn(fruit.node());
  game.Down(at);
  // At 60 moves a second this is 1200 to the left and 1800 up. Each axis is capped at 600 on its
  // own and keeps its sign, so the flick leaves at an even diagonal.
  for (int step = 0; step < 5; ++step) game.Move(at += Vec2(-20, 30));
  game.Up();
  EXPECT_FLOAT_EQ(fruit.SeflRigidbody2D()->velocity.x, -600);
  EXPECT_FLOAT_EQ(fruit.SeflRigidbody2D()->velocity.y, 600);
  const RigidBody* body = fruit.SeflRigidbody2D();
  // The released fruit may offer no free point to touch, and then the last place of the finger is
  // used.
  game.Down(Player::PointOn(fruit.node()).value_or(at));
  EXPECT_EQ(fruit.SeflRigidbody2D(), body) << "a second pick keeps its body";
  game.Up();
}

TEST_F(Garden, AHarvestWhoseFruitIsAllLostEndsWithPraiseAlone) {
  PlayUntilTask(5);
  ASSERT_TRUE(Wait([&] { return level->script_CollectController->isInit; }));
  for (const Ref<Level_10_Product>& fruit : *level->script_CollectController->List_Products()) {
    const std::optional<Vec2> grip = Player::PointOn(fruit->node());
    ASSERT_TRUE(grip);
    // Lets the fruit go far to the left, where it misses the bucket and is squashed.
    game.Drag(*grip, {-460, 0});
  }
  ASSERT_TRUE(Wait([&] { return level->IsWon(); }, 30));
  EXPECT_EQ(game.Heard("Level_10_Product_Squash"), 4);
  // The special praise belongs to a harvest with fruit in the bucket, so it must be absent
  // although the level is won.
  EXPECT_EQ(game.Heard("Level_10_GoodHurvest"), 0);
  EXPECT_EQ(game.Heard("Level_10_BottleLid"), 1) << "the empty bucket closes";
}

}  // namespace
}  // namespace orlo
