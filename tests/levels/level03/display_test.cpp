/*
 * Checks the display that shows which garbage is wanted: how it lays out a task, which slot takes
 * a dropped piece, and when a refused piece counts as a mistake. The tests set up slots and pieces
 * by hand, drop a piece with a simulated finger, and then read the slot textures, the sounds heard
 * and the mistake count of the round. Time has to pass after each drop, because its outcome is
 * looked at only once the piece has moved.
 */
#include <map>
#include <set>

#include "flight.h"

namespace orlo {
namespace {

TEST(Level03Display, TasksGrowWithTheDifficultyAndFitTheScreenInCentredRows) {
  const struct {
    GAME_DIFFICULTY difficulty;
    std::size_t forms, colors;
    // Row lengths from the top down, so {2, 3} is two slots above three. The sets are compared
    // whole: each layout listed must turn up within the 30 tasks, and no other may.
    std::set<std::vector<int>> layouts;
  } kCases[] = {{GAME_DIFFICULTY::FIRST, 1, 3, {{3}}},
                {GAME_DIFFICULTY::EASY, 2, 3, {{4}, {2, 3}}},
                {GAME_DIFFICULTY::NORMAL, 3, 3, {{3, 3}, {3, 4}}},
                {GAME_DIFFICULTY::HARD, 4, 5, {{3, 4}, {4, 4}, {4, 5}}},
                {GAME_DIFFICULTY::PROFESSIONAL, 4, 5, {{4, 5}}}};
  Flight game;
  Level_03_Display& display = game.Display();
  const Rect screen = display.areaPattern->Bounds();
  // A tenth of a unit wider and higher than the screen, so that rounding at the edge does not fail
  // the test.
  const Rect room = Rect::Around(screen.Center(), screen.Size() + 0.1f);

  for (const auto& each : kCases) {
    std::set<std::vector<int>> layouts;
    for (int task = 0; task < 30; ++task) {
      std::vector<Level_03_GarbageStruct> before;
      // Copied before the call, since the display must afterwards report exactly this task as the
      // previous one.
      for (const auto& slot : display.List_PatternTask()) before.push_back(slot->gStruct);
      display.GenerateTask(each.difficulty);
      EXPECT_EQ(display.List_PrevPatternTask(), before);

      std::set<GARBAGE_FORM> forms;
      std::set<GARBAGE_COLOR> colors;
      // Sorted by falling y, so the top row comes first. Slots share a row only if their y is
      // exactly equal.
      std::map<float, std::vector<Rect>, std::greater<>> rows;
      for (const auto& slot : display.List_PatternTask()) {
        forms.insert(slot->gStruct.gForm);
        colors.insert(slot->gStruct.gColor);
        const Rect picture = Rect::Around(slot->Center(), slot->PictureSize());
        EXPECT_TRUE(room.Contains(picture.Min()) && room.Contains(picture.Max()));
        rows[slot->Center().y].push_back(picture);
      }
      EXPECT_EQ(forms.size(), each.forms);
      EXPECT_EQ(colors.size(), each.colors);

      std::vector<int> layout;
      for (const auto& [y, row] : rows) {
        layout.push_back(row.size());
        // The box from the first to the last picture spans the row, which relies on slots being
        // listed from left to right.
        EXPECT_NEAR(row.front().Including(row.back()).Center().x, screen.Center().x, 0.01f);
        EXPECT_NEAR(row[1].x - row[0].Max().x, 15, 0.01f);
      }
      layouts.insert(layout);
    }
    EXPECT_EQ(layouts, each.layouts);
  }
  display.GenerateTask(GAME_DIFFICULTY::FIRST);
  // The task before had nine slots; a scale left over from it would show in this one of three.
  EXPECT_EQ(display.List_PatternTask()[0]->script_SpriteRender->Scale(), Vec2(1));
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

TEST(Level03Display, APieceFillsTheNearestFreeSlotOfItsKind) {
  Flight game;
  const auto& slots = game.Display().List_PatternTask();
  const Level_03_GarbageStruct kind{GARBAGE_FORM::OVAL, GARBAGE_COLOR::BROWN};
  slots[0]->Init(kind);
  slots[1]->Init(GARBAGE_FORM::OVAL, GARBAGE_COLOR::GREEN);
  slots[2]->Init(kind);
  const auto dropOnTheRight = [&] {
    Level_03_GarbageItem& piece = game.LonePiece();
    piece.Init(kind);
    // Aimed 20 units beside slot 2, so the first piece goes there. The second finds it taken and
    // must pass over the green slot 1 to reach slot 0.
    game.Drag(piece.Center(), slots[2]->Center() + Vec2(20, 0));
    game.Wait(0.5f);
  };

  dropOnTheRight();
  // A slot still waiting shows the "Pattern" texture, a filled one the piece itself.
  EXPECT_EQ(slots[0]->script_SpriteRender->GetTextureName(), "Level03_Garbage_Pattern_Oval_Brown");
  EXPECT_EQ(slots[2]->script_SpriteRender->GetTextureName(), "Level03_Garbage_Oval_Brown");
  dropOnTheRight();
  EXPECT_FALSE(slots[0]->IsTaskActive());
  EXPECT_EQ(game.Heard("Level_03_True"), 2);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);

  // Both brown slots are full by now, so the same kind of piece has become a wrong one, while the
  // green slot keeps the round open.
  dropOnTheRight();
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_FALSE(game.Display().CheckRoundComplete());
}

TEST(Level03Display, OnlyAWrongPieceOnTheScreenIsAMistakeThoughAllBounceOff) {
  const struct {
    Vec2 drop;
    int mistakes;
  } kCases[] = {{{100, 280}, 1}, {{100, 170}, 0}, {{320, 280}, 0}};
  for (const auto& [drop, mistakes] : kCases) {
    Flight game;
    Level_03_GarbageItem& piece = game.LonePiece();
    const bool isRound = piece.gStruct.gForm == GARBAGE_FORM::CIRCLE;
    // The first task has a single form, so a piece of another form fits none of its slots,
    // whatever its colour.
    piece.Init(isRound ? GARBAGE_FORM::SQUARE : GARBAGE_FORM::CIRCLE, piece.gStruct.gColor);

    game.Drag(piece.Center(), drop);
    game.Wait(0.05f);
    EXPECT_LT(piece.node().Position().z, game.Display().node().Position().z);
    EXPECT_EQ(piece.node().ChildCount(), 0) << "a bounce has no trail";
    game.Wait(1.5f);
    EXPECT_LT(piece.Center().y, 100);
    EXPECT_EQ(piece.node().Position().z, piece.StartPos.z);
    EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), mistakes);
    EXPECT_EQ(game.Heard("Level_03_False"), mistakes);
    // Asking for "False" also counts the "Level_03_False" sounds, so these are subtracted to leave
    // the spoken one.
    EXPECT_EQ(game.Heard("False") - game.Heard("Level_03_False"), mistakes) << "the voice";
  }
}

TEST(Level03Display, TakesNothingWhileItIsPutAway) {
  Flight game;
  game.Display().HideDisplay(0);
  // Cleared so that hiding the display out of turn does not set off what the level has hooked to
  // it.
  game.Display().OnDisplayHideComplete = nullptr;
  Level_03_GarbageItem& piece = game.LonePiece();
  piece.SetScale(0.5f);
  piece.node().SetAngle(0);

  // Gripped 62 below its middle, the piece ends with its middle near 383 + 62 = 445, while the
  // finger itself stops at 383.
  game.Drag(piece.Center() - Vec2(0, 62), {0, 383});
  // Proves that the piece really got up to the display, or the silence below would mean nothing.
  ASSERT_GT(piece.Center().y, game.Display().areaPattern->Bounds().y);
  game.Wait(0.5f);
  EXPECT_EQ(game.Heard("Level_03_True"), 0);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
}

}  // namespace
}  // namespace orlo
