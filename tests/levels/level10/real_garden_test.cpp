/*
 * Plays the real Level_10 with scripted touches and measures what then stands on the screen, first
 * for the watering can and then for the basket. Both tests play up to the task they need, wait
 * until its objects can be touched, and compare node positions, collider bounds and picture
 * bounds. The basket test also reads colours from screenshots, since those alone show what is
 * drawn over what. TearDown fails either test if the game has reported a fault on the way.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "small_garden.h"

namespace orlo {
namespace {

/// The level's own garden of four pots, as a child sees it.
class RealGarden : public testing::Test {
 protected:
  RealGarden() : game("Level_10", {.size = {1024, 768}, .seed = 1}) {}

  // The level is fetched only after the task has begun, so the tests may follow its controllers
  // straight afterwards.
  void PlayUntilTask(int task) {
    ASSERT_TRUE(PlaysUntilTask(game, task));
    level = game.Get<Level_10_General>("Level");
  }

  void TearDown() override { EXPECT_THAT(game.Faults(), testing::IsEmpty()); }

  Driver game;
  Ref<Level_10_General> level;
};

TEST_F(RealGarden, TheTiltedCanPoursIntoThePotFromJustAboveItsRim) {
  PlayUntilTask(2);
  ASSERT_TRUE(
      game.WaitUntil([] { return !Player::Touchables<Level_10_WateringPot>().empty(); }, 10));
  Level_10_WateringPot& can = *level->script_WaterController->script_WateringPot;
  // The finger need not touch the can at its own position, so MoveCanTo shifts the finger by the
  // distance the can still has to go and keeps this variable up to date.
  Vec2 finger = *Player::PointOn(can.node());
  const auto moveCanTo = [&](Vec2 to) { MoveCanTo(game, can.node(), finger, to); };
  game.Down(finger);
  // The can needs this time to tilt; the next line makes sure that it has before any pouring is
  // measured.
  game.Wait(0.6f);
  ASSERT_EQ(can.potRotateStatus, Level_10_WateringPot::POT_ROTATE_STATUS::down);

  for (const Ref<Level_10_PlantPotController>& pot :
       level->script_GardenController->list_PotController) {
    const Rect box = pot->node().Get<BoxCollider>()->Bounds();
    const Rect& area = pot->wateringRect;
    SCOPED_TRACE(testing::Message() << "the pot at " << box.Center().x);
    // Wherever in its watering area the can is held, every hole lies over the pot, above its rim.
    for (const Vec2& within : {Vec2(0.5f, 0.5f), Vec2(0.01f, 0.01f), Vec2(0.99f, 0.01f),
                               Vec2(0.99f, 0.99f), Vec2(0.01f, 0.99f)}) {
      // The fractions 0.01 and 0.99 stay just inside the corners. In an area 200 wide starting at
      // x = 100, they give x = 102 and x = 298.
      moveCanTo(area.Min() + area.Size() * within);
      ASSERT_EQ(can.wateringPlant.get(), pot.get());
      for (const Ref<Node>& hole : can.script_WateringPotWatering->list_Holes) {
        const Vec2 at = hole->Position();
        EXPECT_GT(at.x, box.x);
        EXPECT_LT(at.x, box.Max().x);
        EXPECT_GT(at.y, box.Max().y);
        // The middle must pour from less than 90 above the rim, the corners from less than 150.
        // Comparing floats with == works here because the 0.5 is the very literal from the list.
        EXPECT_LT(at.y, box.Max().y + (within.y == 0.5f ? 90 : 150)) << "poured from too high";
      }
    }
    // Held at the middle, its drops fall onto the pot and go no lower.
    moveCanTo(area.Center());
    game.Wait(0.7f);  // Those poured elsewhere have gone.
    // Twenty looks 0.05 s apart follow the drops for a whole second, so they are seen at many
    // heights and not at one lucky moment.
    for (int look = 0; look < 20; ++look) {
      game.Wait(0.05f);
      for (Node* drop : can.script_WateringPotWatering->node().Children()) {
        if (!drop->IsActiveInHierarchy() || !drop->Get<Level_10_WaterDrop>()) continue;
        EXPECT_GE(drop->Position().y, box.Max().y - 1);
        EXPECT_GT(drop->Position().x, box.x);
      }
    }
  }
  game.Up();
}

TEST_F(RealGarden, TheBasketStandsClearOfThePotsAndWhatItCatchesLiesInsideIt) {
  PlayUntilTask(5);
  Level_10_CollectController& harvest = *level->script_CollectController;
  ASSERT_TRUE(game.WaitUntil([] { return !Player::Touchables<Level_10_Product>().empty(); }, 10));
  const Level_10_Bucket& bucket = *harvest.list_Bucket.back();
  const Rect basket = bucket.node().Get<SpriteRenderer>()->WorldBounds();
  for (const Ref<Level_10_PlantPotController>& pot :
       level->script_GardenController->list_PotController) {
    const Rect drawn = pot->node().Get<SpriteRenderer>()->WorldBounds();
    // This is the height the two pictures share, held at zero when they are apart. A pot from 100
    // to 200 and a basket from 0 to 120 share 20, which passes.
    EXPECT_LT(std::max(0.0f, std::min(drawn.Max().y, basket.Max().y) - std::max(drawn.y, basket.y)),
              25)  // Their pictures' clear edges
        << "the basket hides the pot at " << drawn.Center().x;
  }

  // A caught strawberry that has come to rest shows over the basket's inside and under its front.
  const auto resting = [&]() -> Level_10_Product* {
    for (const Ref<Level_10_Product>& fruit : bucket.list_Product) {
      if (fruit && fruit->IsTouchUp() && fruit->SeflRigidbody2D() &&
          glm::length(fruit->SeflRigidbody2D()->velocity) < 1) {
        return fruit.get();
      }
    }
    return nullptr;
  };
  // The fruit is looked for again after each half second of play, for at most 60 turns, because a
  // strawberry may still be held, falling or rolling.
  for (int turn = 0; !resting(); ++turn) {
    ASSERT_LT(turn, 60) << "no strawberry comes to rest in the basket";
    Player::Solve(game, 0.5f);
  }
  game.Up();
  const Vec3 fruit = resting()->node().Position();
  // Green tells the two apart: the red fruit has little of it and the basket's front more. A point
  // 20 below the fruit's centre must show basket, and one 24 above it must show fruit.
  const Color under = Stage::ColorAt(game.Shot(), Stage::ToView(fruit + Vec3(0, -20, 0)));
  EXPECT_GT(under.g, 0.45f) << "the strawberry's red is drawn over the basket's front";
  const Color above = Stage::ColorAt(game.Shot(), Stage::ToView(fruit + Vec3(0, 24, 0)));
  EXPECT_LT(above.g, 0.4f) << "its top shows above the rim";

  // The full baskets come up in a row over the darkened garden.
  ASSERT_TRUE(PlaysToAWin(game));
  const Image shot = game.Shot();
  for (const Ref<Level_10_Bucket>& full : harvest.list_Bucket) {
    if (!full->node().IsActiveInHierarchy()) continue;
    const Color front =
        Stage::ColorAt(shot, Stage::ToView(full->node().Position() + Vec3(0, -40, 0)));
    EXPECT_GT(front.r, 0.8f) << "a basket of the row is darkened";
  }
  const Vec3 pot = level->script_GardenController->list_PotController[0]->node().Position();
  // The same screenshot must show the pot dark and the baskets bright, which proves that the
  // darkening lies over the garden but under the row.
  EXPECT_LT(Stage::ColorAt(shot, Stage::ToView(pot + Vec3(0, -50, 0))).r, 0.5f);
}

}  // namespace
}  // namespace orlo
