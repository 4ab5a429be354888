/*
 * Checks the tasks of Level_10 in the small two-pot garden: planting seeds, watering, and
 * squashing insects. Each test opens the garden or plays up to its task, then acts by touch or
 * calls a controller directly where a touch could not time the step exactly. Results are read from
 * the controllers' lists and flags and from the sounds heard since the last TakeEvents.
 */
#include <set>

#include "small_garden.h"

namespace orlo {
namespace {

TEST_F(Garden, ASeedDroppedBesideAnEmptyPotGoesBackToTheHandSilently) {
  Open();
  ASSERT_TRUE(Wait([&] { return !Player::Touchables<Level_10_SeedsController>().empty(); }));
  Level_10_SeedsController& seeds = *level->script_SeedsController;
  const Vec2 hand = *Player::PointOn(seeds.spriteHandOpen->node());
  const Ref<Level_10_Seed> taken = seeds.list_Seeds[0];
  const Vec3 home = taken->node().LocalPosition();
  // Forgets the sounds made so far, so that the counts below cover the drags alone.
  game.TakeEvents();
  game.Drag(hand, {0, 300});
  EXPECT_EQ(taken->node().LocalPosition(), home);
  EXPECT_EQ(seeds.list_Seeds.size(), 2u);
  EXPECT_EQ(game.Heard("Level_10_Seed_True"), 0);

  // Dropped on a pot, it plants there; a second seed on the same pot comes back.
  Level_10_PlantPotController& pot = *level->script_GardenController->list_PotController[0];
  // The finger ends as far from the pot's centre as it began from the seed, so the seed itself
  // lands on the centre. With the hand 10 to the right of the seed, the finger ends 10 to the
  // right of the centre.
  game.Drag(hand, pot.growRect.Center() + (hand - Vec2(taken->node().Position())));
  ASSERT_TRUE(pot.script_Plant);
  EXPECT_EQ(seeds.list_Seeds.size(), 1u);
  const Ref<Level_10_Seed> next = seeds.list_Seeds[0];
  game.Drag(hand, pot.growRect.Center() + (hand - Vec2(next->node().Position())));
  EXPECT_TRUE(next);
  EXPECT_EQ(seeds.list_Seeds.size(), 1u);
  // The events were not cleared between the two drops, so a count of one means that the second was
  // silent.
  EXPECT_EQ(game.Heard("Level_10_Seed_True"), 1);
}

TEST_F(Garden, TheCanPoursOnlyOnceTiltedAndMovedOverAPot) {
  PlayUntilTask(2);
  ASSERT_TRUE(Wait([&] { return !Player::Touchables<Level_10_WateringPot>().empty(); }));
  Level_10_WateringPot& can = *level->script_WaterController->script_WateringPot;
  Level_10_WateringPotWatering& spout = *can.script_WateringPotWatering;
  const auto& pots = level->script_GardenController->list_PotController;
  Vec2 finger = *Player::PointOn(can.node());
  const auto moveCanTo = [&](Vec2 to) { MoveCanTo(game, can.node(), finger, to); };
  game.Down(finger);
  moveCanTo(pots[0]->wateringRect.Center());
  EXPECT_FALSE(spout.isWatering) << "still tilting";
  game.Wait(0.6f);
  EXPECT_FALSE(spout.isWatering) << "held still after the tilt";
  // A move of 5 is enough: pouring starts on a movement over the pot, not when the tilt ends.
  moveCanTo(pots[0]->wateringRect.Center() + Vec2(5, 0));
  EXPECT_TRUE(spout.isWatering);
  EXPECT_EQ(spout.wateringPlantPot.get(), pots[0].get());

  // The holes still to use in this round of the shuffle are all different.
  for (int drop = 0; drop < 6; ++drop) {
    // A set drops duplicates, so equal sizes mean that no hole is listed twice.
    const std::set<int> left(spout.list_rnd_hole.begin(), spout.list_rnd_hole.end());
    EXPECT_EQ(left.size(), spout.list_rnd_hole.size());
    EXPECT_LT(left.size(), 3u);
    game.Wait(0.15f);
  }

  // Straight into the next pot's area: the drops turn there and the sound goes on.
  game.TakeEvents();
  // Called directly, since a moved can could cross a gap between the areas and stop the sound. No
  // new start may be heard, because the loop is already running.
  spout.StartWatering(pots[1].get());
  EXPECT_EQ(spout.wateringPlantPot.get(), pots[1].get());
  game.Wait(0.2f);
  EXPECT_EQ(game.Heard("Level_10_Watering"), 0);
  moveCanTo({0, 300});
  EXPECT_FALSE(spout.isWatering);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
  game.Up();
}

TEST_F(Garden, TheWateringEndsOnlyOnceTheReleasedCanIsBackInTheHand) {
  PlayUntilTask(2);
  ASSERT_TRUE(Wait([&] { return !Player::Touchables<Level_10_WateringPot>().empty(); }));
  Level_10_WaterController& water = *level->script_WaterController;
  game.Down(*Player::PointOn(water.script_WateringPot->node()));
  for (const Ref<Level_10_PlantPotController>& pot :
       level->script_GardenController->list_PotController) {
    Level_10_Plant& plant = *pot->script_Plant;
    ASSERT_TRUE(Wait([&] {
      // Grows the plant without water by asking again at each check until it reaches phase 4; the
      // can stays held throughout.
      pot->OnGrow();
      return plant.curAnimPhase == 4;
    }));
  }
  ASSERT_TRUE(level->script_GardenController->IsGrow());
  // Gives the task time to end too early, which it must not do while the finger is down.
  game.Wait(2);
  EXPECT_EQ(GamesTaskMeneger::GetTask(), 2) << "the child still holds the can";
  EXPECT_FALSE(water.isHideComplete);
  game.Up();
  ASSERT_TRUE(Wait([] { return GamesTaskMeneger::GetTask() == 3; }));
  EXPECT_TRUE(water.isWateringPotInHand);
}

class Insects : public Garden, public testing::WithParamInterface<std::uint64_t> {
 protected:
  // The parameter seeds the game's random choices, so each run meets another set of insects.
  Insects() : Garden(GetParam()) {}
};

TEST_P(Insects, FourToSevenSettleApartAndEachTapMarksALogoOfItsKind) {
  PlayUntilTask(3);
  // This is a copy, so it keeps its order even if the controller changes its own list after the
  // tap.
  const auto insects = level->script_InsectsController->list_Insects;
  ASSERT_GE(insects.size(), 4u);
  ASSERT_LE(insects.size(), 7u);
  std::set<std::pair<float, float>> places;
  int bugs = 0;
  for (const Ref<Level_10_InsectMain>& insect : insects) {
    places.emplace(insect->centerPoint.x, insect->centerPoint.y);
    // The comparison adds one for a bug and zero for another kind.
    bugs += insect->selfInsecrType == Level_10_InsectMain::INSECT_TYPE::Bug;
  }
  EXPECT_EQ(places.size(), insects.size()) << "no two share a place";
  EXPECT_GE(bugs, 1);
  EXPECT_LE(bugs, 2);
  ASSERT_EQ(level->script_TaskController->list_Tasks.size(), insects.size());

  // An insect still flying in is squashed at once, and marks a logo of its own kind.
  Level_10_InsectMain& first = *insects[0];
  game.Tap(Stage::ToView(first.node().Position()));
  const auto& logos = level->script_TaskController->list_Tasks;
  const auto marked =
      std::ranges::find_if(logos, [](const auto& logo) { return logo->IsComplete(); });
  ASSERT_NE(marked, logos.end());
  EXPECT_EQ((*marked)->insectType, first.selfInsecrType);
  // One tap may mark one logo only, even where several logos show the same kind.
  EXPECT_EQ(std::ranges::count_if(logos, [](const auto& logo) { return logo->IsComplete(); }), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Insects, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace orlo
