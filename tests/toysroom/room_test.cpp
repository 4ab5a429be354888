/*
 * Plays the toys room through a Driver, with taps, drags, key presses and waits in game time, and
 * checks the objects, counters, sounds and faults that result. Plain tests start their own Driver,
 * while those on AWonToy begin after the first prize, with the toy on the floor and its shelf
 * open. The tests near the end put altered scene or template text in place before the room opens,
 * then read its faults or its shelves. Times and distances build on each other: a run starts with
 * three stars, and the first box takes one and the second two.
 */
#include "room.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "players/hit_areas.h"
#include "shell/loading/loading_general.h"

namespace orlo::toysroom_test {
namespace {

using TOY_CATEGORY = ToysRoom_CabinetItem_Struct::TOY_CATEGORY;

std::vector<ToysRoom_ToyGeneral*> Prizes() { return World::FindAll<ToysRoom_ToyGeneral>(); }

TEST(ToysRoom, TheFirstBoxOfARunTakesOneStarAndItsGiftGivesThePrizeTheWheelStoppedOn) {
  Driver room("ToysRoom");
  Enter(room);
  EXPECT_EQ(StarButton().StarsCount(), 3);
  EXPECT_EQ(Slots().List_BoxStar().size(), 1u);
  // Kept from before the box is filled, so that the toy made at the end can be compared with the
  // one the room had chosen. It points at the cabinet's own record, which is why IsOpen() can be
  // asked of it later.
  const ToysRoom_CabinetItem_Struct* prize = Room().CurrentOpenToy();
  ASSERT_EQ(prize->toyCategory, TOY_CATEGORY::toy);

  FillTheBox(room);
  EXPECT_EQ(*GamesConfig::ToysRoomPoolCount, 1);
  EXPECT_EQ(StarButton().StarsCount(), 2);
  // The game's clock stands still while the gift is open, and runs again once the prize has been
  // taken.
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_EQ(room.Heard("ToysRoom/ToysRoom_ToyBoxWin"), 1);

  // Starts far outside the accepted range: if TakeThePrize finds no winning icon it leaves the
  // angle alone, and 360 then fails the check against 5.5.
  float restAngle = 360;
  ASSERT_NO_FATAL_FAILURE(TakeThePrize(room, &restAngle));
  // The wheel came to rest with the prize at the pointer.
  EXPECT_LE(std::abs(restAngle), 5.5f);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_FALSE(Room().script_TouchableObjectController->IsWait());

  room.Wait(1);
  std::vector<ToysRoom_ToyGeneral*> made = Prizes();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made.front()->toyType, prize->toyType);
  EXPECT_TRUE(prize->IsOpen());
  EXPECT_EQ(Slots().List_BoxStar().size(), 2u);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST(ToysRoom, TheBackKeyLeavesTheGiftOpenSoTheRoomIsNeverLeftWaiting) {
  Driver room("ToysRoom");
  Enter(room);
  FillTheBox(room);
  room.Wait(1);
  // Both keys are pressed while the gift is open. If either closed it, the prize could not be
  // taken and the room's touch controller would stay in its waiting state.
  room.Press(Key::Escape);
  room.Press(Key::Menu);
  room.Wait(1);
  EXPECT_TRUE(Gift().node().IsActiveSelf());
  ASSERT_NO_FATAL_FAILURE(TakeThePrize(room));
  // The next box still takes a star.
  room.Wait(1);
  TapOn(room, StarButton().node());
  room.Wait(0.2f);
  // The second box has two slots, so one star leaves 2 - 1 = 1 empty.
  EXPECT_EQ(Slots().GetEmptyStars(), 1);
  EXPECT_FALSE(Room().script_TouchableObjectController->IsWait());
}

TEST_F(AWonToy, ATrainComesForTheToyJustWonAndLeavesOnceItIsOnItsShelf) {
  ASSERT_TRUE(ToysRoom_Transport_Main::instance);
  // The child carries the toy home to its shelf; the empty train then leaves.
  Carry(Home(), 0.6f);
  room.Wait(0.5f);
  // The train was not used, yet it has to go: with the toy on its shelf there is nothing left to
  // fetch.
  EXPECT_EQ(slot->CollectToy(), toy);
  EXPECT_TRUE(room.WaitUntil([] { return !ToysRoom_Transport_Main::instance; }, 40));
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_F(AWonToy, TheTrainAtItsStopCoversNeitherTheCabinetNorTheToyThatWasWon) {
  ASSERT_TRUE(room.WaitUntil([] { return ToysRoomPlayer::WaitingTrain() != nullptr; }, 20));
  // Starts with no value rather than a zero Rect, which would stretch the union to the origin and
  // spoil the comparisons below.
  std::optional<Rect> train;
  for (const Renderer* part : ToysRoom_Transport_Main::instance->node().GetAllBelow<Renderer>()) {
    train = train ? train->Including(part->WorldBounds()) : part->WorldBounds();
  }
  ASSERT_TRUE(train);
  const Rect cabinet = room.Get<SpriteRenderer>("Room/Cabinet/Frame").WorldBounds();
  EXPECT_LT(train->Max().x, cabinet.Min().x);
  EXPECT_FALSE(train->Overlaps(toy->skeletonAnimation->WorldBounds()));
  // It stands wholly inside the 4:3 view.
  EXPECT_GT(train->Min().x, -512);
}

TEST_F(AWonToy, ACandyWonWhileAnEmptyTrainWaitsToLeaveDoesNotKeepItWaiting) {
  // Every toy is won now: the next prize is a candy.
  for (ToysRoom_CabinetItem_Struct* each :
       ToysRoom_CabinetScrollController::instance->GetCloseToys(TOY_CATEGORY::toy)) {
    // Opening the records marks the toys as won without playing a box for each.
    each->SetIsOpen(true);
  }
  // The next prize was chosen while some toys were still closed, so it has to be chosen again now
  // that none is.
  Room().InitOpenToy();
  ASSERT_EQ(Room().CurrentOpenToy()->toyCategory, TOY_CATEGORY::candy);
  ASSERT_TRUE(ToysRoom_Transport_Main::instance);

  // The toy goes home while the train still drives in; the last star is sent as its door opens, so
  // the gift opens while the empty train waits to leave.
  Carry(Home(), 0.4f);
  ASSERT_NE(slot->CollectToy(), nullptr);
  // The first of the two stars that the second box needs. The other is held back, because the gift
  // opens as soon as the box is full.
  TapOn(room, StarButton().node());
  auto* train =
      dynamic_cast<ToysRoom_Transport_Main_Train*>(ToysRoom_Transport_Main::instance.get());
  ASSERT_NE(train, nullptr);
  auto& door = *dynamic_cast<ToysRoom_Transport_Animation_Train&>(*train->script_TransportAnimation)
                    .script_Door;
  // Waits for the moment the door starts to open, so that the last star, and with it the gift,
  // falls inside the empty train's stop.
  ASSERT_TRUE(room.WaitUntil(
      [&] { return door.DoorState() == ToysRoom_Transport_Train_Door::DOOR_STATE::open_prcess; },
      20));
  TapOn(room, StarButton().node());
  ASSERT_TRUE(room.WaitUntil([] { return Clock::Scale() == 0; }, 5));
  // The gift has stopped the clock with the train still in the room, which is the situation under
  // test.
  ASSERT_TRUE(ToysRoom_Transport_Main::instance);
  ASSERT_NO_FATAL_FAILURE(TakeThePrize(room));
  room.Wait(0.5f);
  EXPECT_FALSE(World::FindAll<ToysRoom_Candy>().empty());
  EXPECT_TRUE(room.WaitUntil([] { return !ToysRoom_Transport_Main::instance; }, 15));
}

TEST(ToysRoom, StarsWonInLevelsFlyInOneByOneAndTheButtonWaitsForTheLast) {
  Driver room("");
  *GamesConfig::ToysRoomStarsCollectCount = 3;
  // Opened after the collected count is set, since the room takes that count over as it opens: 3
  // stars at the start and 3 collected make 6.
  room.Open("ToysRoom");
  room.Wait(0.65f);
  // The balance rises at once; the label catches up a star an arrival.
  EXPECT_EQ(*GamesConfig::ToysRoomStarsCount, 6);
  EXPECT_EQ(*GamesConfig::ToysRoomStarsCollectCount, 0);
  EXPECT_EQ(World::FindAll<ToysRoom_StarCollect>().size(), 3u);
  // While stars are still in flight the button offers no point to touch.
  EXPECT_FALSE(Player::PointOn(StarButton().node()));
  ASSERT_TRUE(room.WaitUntil([] { return StarButton().StarsCount() == 6; }, 5));
  EXPECT_TRUE(World::FindAll<ToysRoom_StarCollect>().empty());
  // The button becomes touchable a little after the label reaches 6, so it is given up to a
  // second.
  EXPECT_TRUE(room.WaitUntil([] { return Player::PointOn(StarButton().node()).has_value(); }, 1));
  EXPECT_EQ(room.Heard("ToysRoom/ToysRoom_StarAdd"), 3);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_F(AWonToy, AToyTakenOffItsShelfWhileItGlidesHomeStaysWithTheFinger) {
  // Dropped near the edge of the slot's reach, the toy glides home in 0.14 s.
  Carry(Home() + Vec3(-140, 0, 0));
  // The shelf holds the toy from the moment of release, while the glide is still running, so no
  // wait comes before this check.
  ASSERT_EQ(slot->CollectToy(), toy);
  // Caught again at once and pulled away, then held still.
  const Vec2 caught = Stage::ToView(toy->node().Position() + Grip());
  room.Down(caught);
  // Six steps of 12 pull the finger 72 to the left, the distance checked below with one step of
  // tolerance.
  for (int step = 1; step <= 6; ++step) room.Move(caught + Vec2(-12.0f * step, 0));
  room.Wait(0.4f);
  EXPECT_EQ(slot->CollectToy(), nullptr);
  // A toy on the loose has no parent; one still tied to its shelf would move along with the
  // column.
  EXPECT_EQ(toy->node().Parent(), nullptr);
  EXPECT_NEAR(Stage::ToView(toy->node().Position() + Grip()).x, caught.x - 72, 12);
  room.Up();
  room.Wait(1);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_F(AWonToy, AGlideHomeEndsWhenTheToyIsTakenOffMidway) {
  toy->node().SetPosition(Home() + Vec3(-140, 0, 0));
  ASSERT_TRUE(ToysRoom_CabinetScrollController::instance->AddToy(*toy));
  // One tick sets the glide going without letting it finish.
  room.Tick();
  // A drag step that a finger would make, with no touch-down before it to stop the glide.
  const Vec3 away = toy->node().Position() + Vec3(-80, 0, 0);
  // OnMovePos needs the touch controller's record for the toy. Calling it directly leaves out the
  // touch-down, so the drag step itself has to end the glide.
  WatchRecord record = Room().script_TouchableObjectController->GetWatchObject(toy->node());
  toy->node().SetPosition(toy->OnMovePos(away, *record));
  // Much longer than the 0.14 s glide: one that was still running would have drawn the toy back
  // towards its shelf by now.
  room.Wait(0.4f);
  EXPECT_EQ(slot->CollectToy(), nullptr);
  EXPECT_NEAR(toy->node().Position().x, away.x, 1);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_F(AWonToy, ItBreathesAndBlinksAtRestUnderTheOneShotsThatTapsStillPlay) {
  Skeleton& figure = *toy->skeletonAnimation;
  // Track 1 carries the endless idle and track 0 the one-shots, so both can be checked separately.
  ASSERT_NE(figure.Current(1), nullptr);
  EXPECT_EQ(figure.Current(1)->Name(), "Idle");
  // It appeared with a one-shot; once that has ended, it only breathes.
  const auto isAtRest = [&] { return !figure.Current(0) || figure.Current(0)->IsComplete(); };
  ASSERT_TRUE(room.WaitUntil(isAtRest, 3));
  std::vector<float> heights;
  bool blinked = false;
  // Runs through one whole length of the idle, so the highest and lowest breath and the blink all
  // fall within it, wherever the loop stood at the start.
  for (int tick = 0; tick < figure.DurationOf("Idle") / Clock::kTick; ++tick) {
    room.Tick();
    heights.push_back(figure.LocalBounds().height);
    blinked = blinked || !figure.PartIn("blink").empty();
  }
  EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 2);
  EXPECT_TRUE(blinked);

  // A tap on the floor plays a one-shot over the idle, which goes on beneath it.
  TapOn(room, toy->node());
  room.Wait(0.3f);
  ASSERT_NE(figure.Current(0), nullptr);
  EXPECT_FALSE(figure.Current(0)->IsComplete());
  EXPECT_EQ(figure.Current(1)->Name(), "Idle");
  // And on its shelf, after the glide home.
  ASSERT_TRUE(room.WaitUntil(isAtRest, 3));
  Carry(Home());
  room.Wait(0.5f);
  ASSERT_EQ(slot->CollectToy(), toy);
  // Lets the one-shots of the drag and the landing end first; otherwise the unfinished one found
  // below might not come from the tap.
  ASSERT_TRUE(room.WaitUntil(isAtRest, 3));
  TapOn(room, toy->node());
  room.Wait(0.3f);
  EXPECT_FALSE(figure.Current(0)->IsComplete());
  EXPECT_EQ(figure.Current(1)->Name(), "Idle");
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST_F(AWonToy, AToyOnAShelfBeyondTheWindowTakesNoTouchUntilItIsScrolledBackIntoView) {
  Carry(Home());
  room.Wait(0.5f);
  ASSERT_EQ(slot->CollectToy(), toy);
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  const Node& shelf = ShelfOf(*toy)->node();
  // A slow pull lowers the shelf just below the window, where the toy is clipped away but on
  // screen.
  const float below = scroll.borderBottom->Position().y - 60 - shelf.Position().y;
  // Beside the toy, on the cabinet.
  const Vec2 window = Stage::ToView(scroll.node().Position() + Vec3(-120, 0, 0));
  // The offset is negative and puts the shelf 60 under the window's lower border. With the border
  // at -200 and the shelf at 50, it is -200 - 60 - 50 = -310, and the shelf ends at -260. Taking
  // two seconds keeps the pull from becoming a fling that would scroll further.
  room.Drag(window, window + Vec2(0, below), 2);
  room.Wait(0.2f);
  ASSERT_LT(shelf.Position().y, scroll.borderBottom->Position().y);
  // The view is 768 high and centred on zero, so -384 is its lower edge: the toy is hidden by the
  // window, not by leaving the screen.
  ASSERT_GT(Stage::ToView(toy->node().Position() + Grip()).y, -384);
  EXPECT_FALSE(Player::PointOn(toy->node()));
  const Vec2 seen = Stage::ToView(toy->node().Position() + Grip());
  room.Down(seen);
  // Fourteen steps of 15 make 210, well past the 140 that is near the edge of the slot's reach, so
  // a toy that did take this touch would end off its shelf.
  for (int step = 1; step <= 14; ++step) room.Move(seen + Vec2(-15.0f * step, 0));
  room.Up();
  room.Wait(0.5f);
  EXPECT_EQ(slot->CollectToy(), toy) << "the hidden toy stayed on its shelf";

  // The same distance the other way brings the shelf back to where it was.
  room.Drag(window, window - Vec2(0, below), 2);
  room.Wait(0.2f);
  EXPECT_TRUE(Player::PointOn(toy->node()));
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST(ToysRoom, EveryPrizeOnTheFloorAndEveryToyOnItsShelfIsAtLeast96PixelsAcross) {
  // At this size one unit of the view is one pixel, so 96 can be passed to SmallHitAreas as it
  // stands.
  Driver room("ToysRoom", {.size = {1024, 768}});
  Enter(room);
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  for (ToysRoom_CabinetItem_Struct& record : scroll.list_CabinetItemStruct) {
    Room().script_CabinetController->ReceiveToy(record);
  }
  room.Wait(1);
  // Makes sure that each record gave an object, since a missing prize would otherwise pass the
  // size check unseen.
  ASSERT_EQ(World::FindAll<ToysRoom_ToyGeneral>().size(), scroll.list_CabinetItemStruct.size());
  EXPECT_THAT(SmallHitAreas(96), testing::IsEmpty());
  // Only toys have a place in the cabinet; the candies stay on the floor and are measured there a
  // second time.
  for (ToysRoom_Toy* toy : World::FindAll<ToysRoom_Toy>()) scroll.AddToyInstantly(*toy);
  room.Wait(1);
  EXPECT_THAT(SmallHitAreas(96), testing::IsEmpty());
}

TEST(ToysRoom, BackAndPlayLeaveThroughTheLoadingScreenOnlyAfterTheOpeningFade) {
  // Each way out gets a fresh Driver, as the first one ends in another scene.
  for (const bool isBack : {true, false}) {
    Driver room("ToysRoom");
    *Loading_General::loadingScene = GAME_LIST::Level_03;
    ToysRoom_Buttons& back =
        *Room().script_ButtonsController->GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE::back);
    room.Wait(0.3f);
    // At 0.3 s the opening fade is still running, so this tap must change nothing. After one more
    // second, 1.3 s in all, the fade has ended.
    TapOn(room, back.node());
    EXPECT_EQ(*Loading_General::loadingScene, GAME_LIST::Level_03);
    room.Wait(1);
    if (isBack) {
      TapOn(room, back.node());
    } else {
      // The play button waits above the view until a box has been filled.
      FillTheBox(room);
      ASSERT_NO_FATAL_FAILURE(TakeThePrize(room));
      room.Wait(1.5f);
      TapOn(room,
            Room()
                .script_ButtonsController->GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE::play)
                ->node());
    }
    ASSERT_TRUE(room.WaitUntil([] { return Scenes::ActiveName() == "Loading"; }, 5));
    // The back button replaces the scene to load with the game menu, while play keeps the level
    // that was set at the start.
    EXPECT_EQ(*Loading_General::loadingScene, isBack ? GAME_LIST::SelectGame : GAME_LIST::Level_03);
  }
}

TEST(ToysRoom, SceneDataThatWouldHangOrCrashTheRoomIsRefusedNamingTheField) {
  struct Case {
    std::string pattern, to, named;
  };
  // The arrays span several lines, so [\s\S] is used where a dot would stop at a line break, and
  // the lazy *? ends at the first closing bracket. The curve is an array of arrays, so its pattern
  // runs on to two closing brackets in a row.
  const Case cases[] = {
      {R"("toyCategory": "candy")", R"("toyCategory": "not_use")", "no candy record"},
      {R"("toyCategory": "toy")", R"("toyCategory": "not_use")", "no toy record"},
      {R"("startRotationCurve": \[[\s\S]*?\]\s*\])", R"("startRotationCurve": [[0, 0.5], [1, 1]])",
       "startRotationCurve"},
      {R"("list_Ico": \[[\s\S]*?\])", R"("list_Ico": ["Turning/Ico0"])", "list_Ico"},
      {R"("list_FadeSprite": \[[\s\S]*?\])", R"("list_FadeSprite": [])", "list_FadeSprite"},
      {R"("modeType": "idle")", R"("modeType": "win")", "no idle record"},

  };
  for (const Case& each : cases) {
    Driver room("");
    // ChangeResource fails when the text comes out unchanged, so a pattern that no longer matches
    // the scene cannot pass for a refusal.
    ASSERT_NO_FATAL_FAILURE(OpenChangedRoom(room, each.pattern, each.to));
    room.Wait(0.2f);
    const std::vector<std::string> faults = room.Faults();
    // One and the same fault has to name both the file and the field; two faults with half each do
    // not count.
    const bool named = std::ranges::any_of(faults, [&](const std::string& fault) {
      return fault.find("Scenes/ToysRoom.json") != std::string::npos &&
             fault.find(each.named) != std::string::npos;
    });
    EXPECT_TRUE(named) << each.named << ": " << fmt::format("{}", fmt::join(faults, "; "));
  }
}

TEST(ToysRoom, AShelfOfNoHeightIsRefusedTooForTheColumnWouldNeverFillTheWindow) {
  Driver room("");
  ASSERT_NO_FATAL_FAILURE(ChangeResource(room, "Templates/ToysRoom_Shelf.json",
                                         R"("spritesRenderArray": \[[\s\S]*?\])",
                                         R"("spritesRenderArray": [])"));
  room.Open("ToysRoom");
  room.Wait(0.2f);
  const std::vector<std::string> faults = room.Faults();
  // The template is what was changed, but the fault is expected under the scene's field that
  // refers to it.
  EXPECT_TRUE(std::ranges::any_of(faults, [](const std::string& fault) {
    return fault.find(
               "Scenes/ToysRoom.json: ToysRoom_CabinetScrollController.prefab_CabinetScrollItem") !=
           std::string::npos;
  }));
}

TEST(ToysRoom, ARecordThatIsNotInUseIsSteppedOverSoEveryShelfHasNeighbours) {
  Driver room("");
  // The first record, the alien's, is set aside.
  ASSERT_NO_FATAL_FAILURE(
      OpenChangedRoom(room, R"("toyCategory": "toy")", R"("toyCategory": "not_use")", true));
  room.Wait(1);
  for (const auto& shelf : ToysRoom_CabinetScrollController::instance->List_CabinetScrollItem()) {
    // The record set aside must be missing from the column, and the ring must close over the gap,
    // so that each shelf still has a neighbour on both sides.
    EXPECT_NE(shelf->CabinetItemStruct()->toyType, TOY_TYPE::Alien);
    EXPECT_NE(shelf->PrevScrollItem(), nullptr);
    EXPECT_NE(shelf->NextScrollItem(), nullptr);
  }
  // Scrolling the whole ring round brings no stranger into the column.
  room.Drag({300, -200}, {300, 300}, 0.5f);
  room.Drag({300, -200}, {300, 300}, 0.5f);
  room.Wait(1);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace orlo::toysroom_test
