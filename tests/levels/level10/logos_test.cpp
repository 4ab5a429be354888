/*
 * Checks the row of logos that shows how far a task has come: where Init places them, which logo
 * is marked, unmarked or dropped, and what a tap on one shows. Expected places are computed here
 * with Row and Join, independently of the controller. The first two tests wait for the first task,
 * then hide the row and fill it again with the number of logos they need.
 */
#include "small_garden.h"

namespace orlo {
namespace {

/// The plate of a logo in the small garden is 60 wide.
constexpr float kPlate = 60;

// Keeps the order of the list, so the comparison also checks which logo stands where.
std::vector<Vec2> Places(const Level_10_TaskController& row) {
  std::vector<Vec2> places;
  for (const Ref<Level_10_TaskGeneral>& logo : row.list_Tasks)
    places.emplace_back(logo->node().Position());
  return places;
}

/// Centres of `count` plates in a row at `y`, `gap` apart, centred on x 0.
std::vector<Vec2> Row(int count, float gap, float y) {
  std::vector<Vec2> places;
  // The first centre lies half a plate inside the row's left end. Four plates with gaps of 70 are
  // 4 * 60 + 3 * 70 = 450 wide, so x starts at -225 + 30 = -195 and goes on in steps of 130 to
  // 195.
  float x = -(count * kPlate + (count - 1) * gap) / 2 + kPlate / 2;
  for (int i = 0; i < count; ++i, x += kPlate + gap) places.emplace_back(x, y);
  return places;
}

std::vector<Vec2> Join(std::vector<Vec2> first, const std::vector<Vec2>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST_F(Garden, LogosStandInOneOrTwoCentredRows) {
  Open();
  ASSERT_TRUE(Wait([] { return GamesTaskMeneger::GetTask() == 1; }));
  Level_10_TaskController& row = *level->script_TaskController;
  // Six logos still stand in one row with gaps of 20. Seven and nine are split into two rows 50
  // apart with gaps of 70, the upper one holding 4: 7 is 4 + 3 and 9 is 4 + 5.
  const struct {
    int asked;
    std::vector<Vec2> places;
  } cases[] = {
      {0, {}},
      {1, Row(1, 20, 300)},
      {6, Row(6, 20, 300)},
      {7, Join(Row(4, 70, 300), Row(3, 70, 250))},
      {9, Join(Row(4, 70, 300), Row(5, 70, 250))},
      // One a pot: two pots make a first row of two.
      {-1, Row(2, 70, 300)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.asked);
    // Clears the logos of the previous case, which would otherwise be counted with the new ones.
    row.Hide();
    row.Init(each.asked, false);
    const std::vector<Vec2> places = Places(row);
    // Stops here on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(places.size(), each.places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_NEAR(places[i].x, each.places[i].x, 0.01f) << i;
      EXPECT_NEAR(places[i].y, each.places[i].y, 0.01f) << i;
    }
  }
}

TEST_F(Garden, LogosAreMarkedAndDroppedByWhatTheyStandFor) {
  Open();
  ASSERT_TRUE(Wait([] { return GamesTaskMeneger::GetTask() == 1; }));
  Level_10_TaskController& row = *level->script_TaskController;
  row.Hide();
  row.Init(3, false);
  // Bare nodes are enough, since a logo is found again by the node that completed it.
  Node& first = Node::Create("First");
  Node& second = Node::Create("Second");
  row.Complete(first);
  row.Complete(second);
  // A copy in the original order: dropping logos shifts the row's own list.
  const auto logos = row.list_Tasks;
  EXPECT_TRUE(logos[0]->IsComplete());
  EXPECT_EQ(logos[1]->completeGO.get(), &second);

  row.UnComplete(first);
  EXPECT_FALSE(logos[0]->IsComplete());
  EXPECT_TRUE(logos[1]->IsComplete());
  row.UnComplete(first);  // no logo stands for it now: nothing changes
  EXPECT_TRUE(logos[1]->IsComplete());

  // The last logo not yet done goes first.
  row.RemoveUncompleteTasck();
  ASSERT_EQ(row.list_Tasks.size(), 2u);
  EXPECT_EQ(row.list_Tasks[0].get(), logos[0].get());
  // Of logos 0 and 1 only 0 is not done, so it goes although it stands first.
  row.RemoveUncompleteTasck();
  ASSERT_EQ(row.list_Tasks.size(), 1u);
  EXPECT_EQ(row.list_Tasks[0].get(), logos[1].get());
  // Only a finished logo remains, and the call must leave it alone.
  row.RemoveUncompleteTasck();
  EXPECT_EQ(row.list_Tasks.size(), 1u);
  game.Wait(1);
  // The copied reference does not keep the logo alive; it turns empty once the logo is destroyed.
  EXPECT_FALSE(logos[2]) << "a dropped logo fades and is gone";
}

TEST_F(Garden, APotLogoTappedShowsItsCopyAboveThePotOnceAtATime) {
  Open();
  ASSERT_TRUE(Wait([&] { return !Player::Touchables<Level_10_SeedsController>().empty(); }));
  Level_10_TaskGeneral& logo = *level->script_TaskController->list_Tasks[0];
  Level_10_PlantPotController& pot = *level->script_GardenController->list_PotController[0];
  // Discards the sounds of the opening, so the counts below cover the two taps alone.
  game.TakeEvents();
  game.Tap(Stage::ToView(logo.node().Position()));
  ASSERT_TRUE(pot.script_CurTask);
  const Level_10_TaskGeneral& copy = *pot.script_CurTask;
  EXPECT_TRUE(copy.node().IsActiveSelf());
  EXPECT_NEAR(copy.node().Position().y, pot.node().Position().y + 100, 5) << "it starts to rise";
  game.Wait(0.5f);
  // Comes while the first copy is still rising: the tap sounds again, but the task is not told a
  // second time.
  game.Tap(Stage::ToView(logo.node().Position()));
  EXPECT_EQ(game.Heard("Level_10_Icon_Tap_Uncomplete"), 2);
  EXPECT_EQ(game.Heard("Level_10_Task_1-1"), 1) << "the task is told again once";
  game.Wait(3);
  EXPECT_FALSE(copy.node().IsActiveSelf()) << "it rises, fades and goes";
}

}  // namespace
}  // namespace orlo
