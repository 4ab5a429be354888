/*
 * Plays level 3 as a whole, from the first round to the win, under varied screens, seeds, voices
 * and stored progress. An automatic player fills the display, while the tests add what a child
 * might do: wrong drops, a drag cut short by the tutorial, a piece held through the win, random
 * mashing. A win takes four rounds; after each even one a station takes the cargo before the
 * flight goes on. Since stored settings steer the start, the tests that need them open the level
 * only after writing them.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "flight.h"
#include "levels/common/games_config.h"
#include "levels/level03/station.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

/// Lets the player play up to the praise of the present round.
void FillTheDisplay(Flight& game) {
  // The cap keeps a round that cannot be finished from looping for ever. It then fails at the
  // assertion, which leaves only this helper and not the test.
  for (int turn = 0; turn < 100 && !game.Display().CheckRoundComplete(); ++turn) {
    Player::Solve(game, 2.5f);
  }
  ASSERT_TRUE(game.Display().CheckRoundComplete());
}

TEST(Level03, IsWonOnEitherScreenWithAndWithoutVoices) {
  std::uint64_t seed = 0;
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    for (const bool hasVoices : {true, false}) {
      // Each of the four combinations gets a seed of its own, 1 to 4, and the message on failure
      // names it.
      Driver game("Level_03", {.size = size, .seed = ++seed});
      ConfigMain::SetIsPlayVoice(hasVoices);
      EXPECT_TRUE(PlaysToAWin(game)) << "seed " << seed;
      // Four rounds, each harder than the last, starting from FIRST: the fourth is played at HARD.
      EXPECT_EQ(GamesDifficultyAnalysis::GetRoundPlayCount(), 4);
      EXPECT_EQ(GamesDifficultyAnalysis::GetLevelDifficulty(), GAME_DIFFICULTY::HARD);
    }
  }
}

/// A piece in easy reach that no slot waits for now, as one whose slots are filled.
Level_03_GarbageItem* UnwantedPiece() {
  const Level_03_Display& display = *Level_03_General::Instance().script_Display;
  for (Level_03_GarbageItem* piece : Player::Touchables<Level_03_GarbageItem>()) {
    // A filled slot no longer counts, so a kind becomes unwanted as soon as its last open slot is
    // taken, even though it is part of the task.
    const bool isWanted = std::ranges::any_of(display.List_PatternTask(), [&](const auto& slot) {
      return slot->IsTaskActive() && slot->gStruct == piece->gStruct;
    });
    const std::optional<Vec2> grip = Player::PointOn(piece->node());
    // Without a grip the piece cannot be taken at all. The limits keep to pieces well inside the
    // side edges and below the display, so that a drag can start cleanly.
    if (!isWanted && grip && std::abs(grip->x) < 400 && grip->y < 150) return piece;
  }
  return nullptr;
}

/// Carries it by touches until its middle is on the middle of the display.
void DropOnTheDisplay(Driver& game, Level_03_GarbageItem& piece) {
  const std::vector<Vec2> corners =
      Level_03_General::Instance().script_Display->GetAreaPatternToVectorArr();
  // The mean of the corners, each divided by their number before it is added.
  Vec2 middle(0);
  for (const Vec2& corner : corners) middle += corner / static_cast<float>(corners.size());
  // Needs a piece with a point to touch; UnwantedPiece returns only such pieces.
  const Vec2 grip = *Player::PointOn(piece.node());
  const Ref<Level_03_GarbageItem> held(piece);
  game.Down(grip);
  game.Move(grip + Vec2(0, 20));
  // The piece keeps its offset from the finger, so the finger aims beside the middle by that
  // offset: gripped 10 units right of its centre, it goes 10 units right of the middle.
  game.Move(middle + grip - held->Center());
  game.Up();
}

/// With ORLO_SEEDS=50, fifty seeds for each shape, with and without voices, from either stored
/// difficulty, with and without a stored rocket; a wrong drop in every round.
TEST(Level03, IsWonOverManySeedsThoughEveryRoundHasAWrongDrop) {
  const char* wanted = std::getenv("ORLO_SEEDS");
  // Without the variable there is one seed, which makes 8 runs: two shapes, voices on and off,
  // played before or not. Fifty seeds make 400.
  const int seeds = wanted ? std::atoi(wanted) : 1;
  int runs = 0, totalWrongDrops = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
      for (const bool hasVoices : {true, false}) {
        for (const bool wasPlayedBefore : {false, true}) {
          // Only even seeds store a rocket. Seed 2 gives type 1 and colour 0, seed 4 type 2 and
          // colour 0, seed 6 type 0 and colour 1, so 18 seeds go through all nine pairs.
          const bool hasRocket = seed % 2 == 0;
          SCOPED_TRACE(testing::Message() << "seed " << seed << " " << size.x << " voices "
                                          << hasVoices << " played " << wasPlayedBefore);
          // Opened without a level, so that the settings below are stored before the level reads
          // them.
          Driver game("", {.size = size, .seed = seed});
          ConfigMain::SetIsPlayVoice(hasVoices);
          if (wasPlayedBefore) ConfigMain::SetInt("Level_03_DifficultyBase", 1);
          if (hasRocket) {
            // Index 3 is the top segment, the one whose design the ship takes over.
            GamesConfig::SetCollectShipType(static_cast<SHIP_TYPE>(seed / 2 % 3), 3);
            GamesConfig::SetCollectColorType(static_cast<SEGMENT_COLOR>(seed / 6 % 3));
          }
          game.Open("Level_03");
          const Level_03_Display& display = *Level_03_General::Instance().script_Display;
          std::vector<GAME_DIFFICULTY> difficulties;
          int wrongDrops = 0;
          for (int round = 0; round < 4; ++round) {
            // Both conditions are needed: the display alone could still be the one of the round
            // before, and the count alone could rise before the new task is in view.
            ASSERT_TRUE(game.WaitUntil(
                [&] {
                  return display.IsShown() && GamesDifficultyAnalysis::GetRoundPlayCount() == round;
                },
                60));
            difficulties.push_back(GamesDifficultyAnalysis::GetLevelDifficulty());
            // Once the slots of a kind are filled, more pieces of that kind are wrong.
            for (int turn = 0; turn < 200 && !display.CheckRoundComplete(); ++turn) {
              game.Up();  // The player may have stopped in mid-drag.
              game.Wait(0.2f);
              // The piece let go above may just have filled the last slot, and a wrong drop would
              // then come too late.
              if (display.CheckRoundComplete()) break;
              if (Level_03_GarbageItem* piece = UnwantedPiece()) {
                DropOnTheDisplay(game, *piece);
                // Exactly 1, although earlier rounds had wrong drops too: the count starts afresh
                // with each round.
                ASSERT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
                EXPECT_TRUE(AudioController::Instance().IsSoundPlayNow(SOUND_TYPE::Level_03_False));
                EXPECT_EQ(AudioController::Instance().IsVoicePlayNow(VOICE_TYPE::FALSE), hasVoices);
                ++wrongDrops;
                break;
              }
              // Nothing is unwanted yet. Half a second of proper play may fill a slot and so turn
              // its kind into a wrong one.
              Player::Solve(game, 0.5f);
            }
            // The wrong drop must not block the round, so it is now played to its end.
            for (int turn = 0; turn < 100 && !display.CheckRoundComplete(); ++turn) {
              Player::Solve(game, 2.5f);
            }
          }
          ASSERT_TRUE(PlaysToAWin(game));
          // The stored total runs over all rounds, unlike the count of the round. The default of
          // -1 tells a total that was never stored from a total of 0.
          EXPECT_EQ(ConfigMain::GetInt("Level_03_MistakeTotalCount", -1), wrongDrops);
          // A round can pass without an unwanted piece in reach, so only one wrong drop in the
          // whole run is demanded.
          EXPECT_GE(wrongDrops, 1);
          totalWrongDrops += wrongDrops;
          ++runs;
          using enum GAME_DIFFICULTY;
          // With a stored difficulty the first step is left out, and HARD, once reached, is kept
          // for the last round.
          const std::vector<GAME_DIFFICULTY> expected =
              wasPlayedBefore ? std::vector{EASY, NORMAL, HARD, HARD}
                              : std::vector{FIRST, EASY, NORMAL, HARD};
          EXPECT_EQ(difficulties, expected);
          if (hasRocket) {
            EXPECT_EQ(Level_03_General::Instance().Script_Ship().shipType,
                      static_cast<SHIP_TYPE>(seed / 2 % 3));
          }
        }
      }
    }
  }
  // Goes into the test report, to show how much a run with many seeds has covered.
  RecordProperty("runs", runs);
  RecordProperty("wrongDrops", totalWrongDrops);
}

TEST(Level03, AStationTakesTheCargoAfterEverySecondRound) {
  Flight game({.size = {1024, 768}});
  const Node& ship = game.Ship().node();
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    FillTheDisplay(game);
    // Read now, because the next round replaces the task before the throws are compared with it.
    const int slots = game.Display().List_PatternTask().size();
    // Drops the sounds of the play so far, so that everything counted below belongs to the flight
    // after this round.
    game.TakeEvents();
    game.Tap(ship.Position());
    EXPECT_EQ(game.Heard("Ship_Tap"), 0) << "the ship is out of reach between rounds";

    if (round % 2 == 0) {
      ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("StationThrow") > 0; }, 30));
      const Ref<Level_03_Station> station = game.Parallax().GetFrontStation();
      // 512 is half the width of 1024: the right end of the station must be in view before it
      // throws.
      EXPECT_LT(station->script_objectSizeGetter->ObjectRect().Max().x, 512);
      EXPECT_LT(glm::distance(Vec2(ship.Position()), Vec2(station->pointShipGO->Position())), 1);
      // The engine is off while the ship lies at the station.
      EXPECT_EQ(game.Ship().script_ShipFire->particleSystemFire->sizeFactor, 0);

      Level_03_GarbageItem& piece = game.LonePiece();
      piece.node().SetXY({-300, 0});
      game.Drag(piece.Center(), {300, -250}, 0.1f);
      game.Wait(0.1f);
      // A piece let go here during the stop must not stay: it is thrown upwards at more than 400.
      EXPECT_GT(piece.script_ItemPhysics->selfRigidBody->velocity.y, 400);
      EXPECT_TRUE(game.WaitUntil([&] { return !station->node().IsActiveSelf(); }, 15));
    } else {
      game.WaitUntil([&] { return game.Heard("Ship_Fly") > 0; }, 15);
      game.Wait(4);
    }
    // One throw for each slot, but 6 at most, so a task of 7 slots still gives 6. Odd rounds have
    // no station.
    EXPECT_EQ(game.Heard("StationThrow"), round % 2 == 0 ? std::min(slots, 6) : 0);

    game.Wait(5);
    EXPECT_EQ(game.Parallax().Paralax_speed_k(), 1);
    EXPECT_EQ(game.Display().IsShown(), round < 4);
    EXPECT_EQ(Level_03_General::Instance().IsWon(), round == 4);
    // After the last round the ship does not come home but ends 250 units past the right edge, at
    // 762.
    EXPECT_NEAR(ship.Position().x, round < 4 ? game.Ship().StartPos().x : 512 + 250, 0.1f);
  }
}

TEST(Level03, TheBackgroundNeverRunsOut) {
  Flight game({.size = {2000, 1000}});
  game.Parallax().SetParalaxSpeed(60);
  for (int look = 0; look < 100; ++look) {
    game.Wait(0.1f);
    // All layers are checked at each of the 100 looks, a tenth of a second apart, so that a tile
    // moved too late is caught in the act.
    for (const auto* layer : World::FindAll<Level_03_ParalaxLayerBack>()) {
      float width = 0, left = 0;
      // Adds up the widths of the tiles and finds the left end of the row. If the tiles join
      // without gaps, left + width is the right end.
      for (const auto& tile : layer->list_Stars) {
        width += 2 * tile->HalfWidth();
        left = std::min(left, tile->RightEdge() - 2 * tile->HalfWidth());
      }
      ASSERT_LE(left, -691.2f) << layer->node().name;
      ASSERT_GE(left + width, 691.2f) << layer->node().name;
      // The last sprite has to be the rightmost one, and its edge can only agree with the sum if
      // no tiles overlap or part.
      ASSERT_NEAR(layer->getLastSprite().RightEdge(), left + width, 0.5f) << "edge to edge";
    }
  }
}

TEST(Level03, TheTutorialInMidDragLetsGoOfPieceAndShip) {
  Flight game;
  Level_03_GarbageItem& piece = game.LonePiece();
  for (const Node* held : {&piece.node(), &game.Ship().node()}) {
    const Vec2 grip = held->Position();
    game.Down(grip);
    game.Move(grip + Vec2(150, 0));
    // Opens the tutorial while the finger is still down, so the drag never gets its usual end.
    Level_03_General::Instance().OnButtonInfoClick();
    game.Wait(1);
    ASSERT_TRUE(*PopUp_Controller::isPopUpOpen);
    // The finger rises while the popup covers the level, so piece and ship have to be let go
    // without this release.
    game.Up();
    game.Tap({-620, -370});
    game.Wait(2.5f);
    ASSERT_FALSE(*PopUp_Controller::isPopUpOpen);
    EXPECT_TRUE(piece.IsDrifting());
    // The pull of 150 to the right had sped up the flight when the ship was held; that must not
    // last.
    EXPECT_EQ(game.Parallax().Paralax_speed_k(), 1);
  }
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

// The garbage flies on behind the celebration, but a child can no longer take it: a piece held at
// the win flies off when it is let go, and the star is stored once.
TEST(Level03, AfterTheWinTheGarbageFliesPastUntouched) {
  Flight game({.size = {1024, 768}});
  Level_03_General& level = Level_03_General::Instance();
  const auto isLastRoundFilled = [&] {
    // The count takes in finished rounds only, so the round being played is added.
    return GamesDifficultyAnalysis::GetRoundPlayCount() + 1 >= level.ROUND_PLAY_COUNT &&
           game.Display().CheckRoundComplete();
  };
  // Short turns, so that the loop ends soon after the last slot is filled and there is time to
  // take a piece before the win.
  for (int turn = 0; turn < 400 && !isLastRoundFilled(); ++turn) Player::Solve(game, 0.5f);
  ASSERT_TRUE(isLastRoundFilled());
  // A finger takes a piece in open space and holds it through the race, up to the win.
  Level_03_GarbageItem& held = game.LonePiece();
  game.Down(Flight::kOpenSpace);
  game.Move(Flight::kOpenSpace + Vec2(0, 40));
  ASSERT_TRUE(game.WaitUntil([&] { return level.IsWon(); }, 30));
  for (int look = 0; look < 4; ++look) {
    // Looked at once a second, as a piece that enters after the win must be out of reach too.
    EXPECT_THAT(Player::Touchables<Level_03_GarbageItem>(), testing::IsEmpty()) << look << " s";
    game.Wait(1);
  }
  game.Up();
  game.Wait(0.5f);
  EXPECT_TRUE(held.IsDrifting());
  int stars = 0;
  // The comparison adds 1 for each time the key was stored, so a second storing would show.
  for (const std::string& key : game.Texts("store", "key")) stars += key == "Level_03";
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(game.Faults(), std::vector<std::string>());
}

TEST(Level03, IsStillWonAfterMashing) {
  for (std::uint64_t seed = 1; seed <= 2; ++seed) {
    Flight game({.size = {1024, 768}, .seed = seed});
    // Seeded like the game, so a failing run can be repeated gesture for gesture.
    Generator toddler(seed);
    // Clear of the back button.
    const auto anywhere = [&] { return Vec2(toddler.Range(-360, 512), toddler.Range(-384, 384)); };
    for (int gesture = 0; gesture < 400 && !Level_03_General::Instance().IsWon(); ++gesture) {
      const Vec2 at = anywhere();
      const int finger = toddler.Index(2);
      if (toddler.Index(4) == 0) game.Tap(at);
      game.Down(at, finger);
      game.Move(anywhere(), finger);
      game.Wait(toddler.Range(0, 0.3f));
      if (toddler.Index(8) == 0) game.Cancel(finger);
      if (toddler.Index(8) == 0) game.SetFocus(false), game.SetFocus(true);
      // About one gesture in four leaves its finger down, so later ones start with a finger
      // already on the screen, along with cancelled touches and lost focus.
      if (toddler.Index(4) != 0) game.Up(finger);
      // Real play now and then, so that the mashing also meets later rounds and the flights
      // between them.
      if (gesture % 25 == 0) Player::Solve(game, 3);
    }
    EXPECT_TRUE(PlaysToAWin(game)) << "seed " << seed;
    game.Wait(2);
    for (const Level_03_GarbageItem* piece : game.Pieces()) {
      // A piece whose collider stayed off after a broken drag would no longer take part in the
      // physics.
      EXPECT_TRUE(piece->script_ItemPhysics->selfCollider->IsEnabled()) << "it hangs in the air";
    }
  }
}

}  // namespace
}  // namespace orlo
