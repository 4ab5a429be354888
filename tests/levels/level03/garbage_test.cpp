/*
 * Checks the life of the garbage pieces: how the rows are refilled, which kind comes next, when a
 * piece leaves, and what throws, borders and taps do to it. One piece waits in each of three rows,
 * and once it is gone, however that happens, another must take its place. The field also keeps a
 * count for each kind, which has to match the pieces present and decides which kind is handed out.
 * Where the motion of one piece matters, the view is emptied around it first.
 */
#include <set>

#include "flight.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

// The middle of the view is x = 0, so half the width is the right edge and its negative the left
// one.
float RightEdge() { return UsefulFeatures::CameraSize().x / 2; }

void ExpectOneWaitingInEachRow(Flight& game) {
  // A multiset, so that two pieces waiting in one row fail just as an empty row does.
  std::multiset<float> rows;
  for (const Level_03_GarbageItem* piece : game.WaitingPieces()) rows.insert(piece->StartPos.y);
  EXPECT_EQ(rows, (std::multiset<float>{-270, -92.5f, 85}));
}

TEST(Level03Garbage, KeepsComingAndNeverPilesUp) {
  Flight game({.size = {1920, 1080}});
  for (int look = 0; look < 30; ++look) {
    game.Wait(5);
    ExpectOneWaitingInEachRow(game);
    EXPECT_LE(game.Pieces().size(), 24u);
    // The first task has one form in three colours, so its three slots are three kinds and no
    // count is added twice. Equal sums mean that each piece was counted in once and counted out
    // when it went.
    int tallied = 0;
    for (const auto& slot : game.Display().List_PatternTask()) {
      tallied += game.Field().GetLevelInfoByStruct(slot->gStruct)->countInScreen;
    }
    EXPECT_EQ(tallied, std::ssize(game.Pieces()));
  }
}

TEST(Level03Garbage, ARowIsRefilledHoweverItsWaitingPieceGoes) {
  // The ways a waiting piece can go: standing exactly on the right edge, hidden, burst, moved
  // straight into view, or moved out past the left edge.
  const std::function<void(Level_03_GarbageItem&)> kFates[] = {
      [](auto& piece) { piece.Show(RightEdge() + piece.PictureSize().x / 2); },
      [](auto& piece) { piece.Hide(); },
      [](auto& piece) { piece.Boom(piece.StartPos.z); },
      [](auto& piece) { piece.node().SetX(-300); },
      [](auto& piece) { piece.node().SetX(-RightEdge() - 200); },
  };
  for (const auto& fate : kFates) {
    Flight game;
    Level_03_GarbageItem& piece = *game.WaitingPieces().front();
    piece.SetScale(0.5f);  // A whole number wide, so that it can stand exactly on the edge.
    fate(piece);
    game.Wait(2);
    ExpectOneWaitingInEachRow(game);
  }
}

TEST(Level03Garbage, APieceLeavesOnlyOnceNoCornerOfItShows) {
  Flight game({.size = {1024, 768}});
  Level_03_GarbageItem& piece = game.LonePiece();
  const auto isWatched = [&] { return Level_03_General::Touch().GetWatchObject(piece.node()); };
  ASSERT_TRUE(isWatched());
  // Turned by 45 degrees, its corner reaches past its upright half width.
  const float half = piece.PictureSize().x / 2;
  piece.node().SetAngle(45);
  // Upright, it would be 10 units out of view. Turned, a square reaches about 1.41 times its half
  // width, so a half width of 50 still shows some 10 units. Twice the half width, as below, clears
  // any angle.
  piece.node().SetXY({-RightEdge() - half - 10, 0});
  game.Tick();
  EXPECT_TRUE(isWatched()) << "a corner is still on screen";
  piece.node().SetXY({-RightEdge() - 2 * half, 0});
  game.Tick();
  EXPECT_FALSE(isWatched());
}

TEST(Level03Garbage, ANewPieceIsOfTheScarcestKindInTheTask) {
  Flight game;
  game.Display().GenerateTask(GAME_DIFFICULTY::HARD);
  // Has to follow GenerateTask, so that the field starts the round with the new task.
  game.Field().StartRound();
  const auto& slots = game.Display().List_PatternTask();
  for (const auto& slot : slots)
    game.Field().GetLevelInfoByStruct(slot->gStruct)->countInScreen = 90;
  // Two below the rest, so the kind is still the scarcest after one more piece (89 against 90) and
  // both calls below must return it.
  game.Field().GetLevelInfoByStruct(slots[4]->gStruct)->countInScreen = 88;

  EXPECT_EQ(game.Field().GetGarbageItem()->gStruct, slots[4]->gStruct);
  EXPECT_EQ(game.Field().GetGarbageItem()->gStruct, slots[4]->gStruct);
}

TEST(Level03Garbage, AThrowIsNeitherTooFastNorTooSlow) {
  const struct {
    float fingerSpeed;
    Vec2 leavesAt;
  } kCases[] = {{800, {500, 0}}, {300, {300, 0}}, {30, {0, 100}}};
  // 800 is cut to 500 and 300 is kept, while 30 is too slow to count and gives way to a push of
  // 100 upwards.
  for (const auto& [fingerSpeed, leavesAt] : kCases) {
    Flight game;
    game.Parallax().SetParalaxSpeed(0);
    Level_03_GarbageItem& piece = game.LonePiece();
    const Vec2 grip = piece.Center() - Vec2(0, 30);
    game.Down(grip);
    // The whole move falls into one frame of a sixtieth of a second: a speed of 300 is a step of 5
    // units.
    game.Move(grip + Vec2(fingerSpeed / 60, 0));
    game.Up();
    game.Tick();

    const Ref<RigidBody> body = piece.script_ItemPhysics->selfRigidBody;
    EXPECT_LT(glm::distance(body->velocity, leavesAt), 20) << fingerSpeed;
    EXPECT_EQ(piece.node().ChildCount(), 1) << "its trail";
    game.Wait(1.1f);
    // Whatever the throw was, after a second the piece must be back to a drift between about -30
    // and -10.
    EXPECT_NEAR(body->velocity.x, -20, 10.1f);
  }
}

TEST(Level03Garbage, TheBordersSendAStrayPieceBack) {
  for (const float y : {360.0f, -420.0f}) {
    Flight game;
    Level_03_GarbageItem& piece = game.LonePiece();
    piece.node().SetXY({600, y});
    game.Wait(3);
    EXPECT_GT(piece.Center().y, -330);
    EXPECT_LT(piece.Center().y, 150);
  }
}

TEST(Level03Garbage, TheFirstTapOfAPieceIsNeverTheSecondOfADoubleTap) {
  // A plain Driver, since Flight would wait for the display and the clock would have left the
  // early moment this test needs.
  Driver game("Level_03");
  // So early that a first tap would otherwise fall within the window of a tap at time 0.
  ASSERT_LT(Clock::Fixed(), Level_03_GarbageItem::BOOM_TOUCH_TIME);
  Level_03_GarbageItem& piece =
      *Level_03_General::Instance().script_GarbageController->GetGarbageItem();
  piece.OnTouchDown();
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("MeteorTap"), 1);
  EXPECT_EQ(game.Heard("MeteorDestroy"), 0);
}

TEST(Level03Garbage, BurstsAtADoubleTapWithoutBlameAndTheHelpStillComes) {
  Flight game;
  Level_03_GarbageItem& piece = game.LonePiece();
  game.Tap(piece.Center());
  // Longer than the window of a double tap, so the second tap counts as a new first one and the
  // piece must survive it.
  game.Wait(0.6f);
  game.Tap(piece.Center());
  game.Wait(0.3f);
  EXPECT_TRUE(piece.IsDrifting());

  // Empties the record, so the counts below cover the double tap alone.
  game.TakeEvents();
  game.Tap(piece.Center());
  game.Wait(0.5f);
  EXPECT_EQ(game.Heard("MeteorDestroy"), 1);
  EXPECT_EQ(game.Heard("Voice"), 0);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
  EXPECT_TRUE(game.WaitUntil([&] { return !piece.node().IsActiveSelf(); }, 1.5f));
  EXPECT_TRUE(game.WaitUntil([&] { return game.Heard("Level_03_Task") > 0; }, 30));
}

}  // namespace
}  // namespace orlo
