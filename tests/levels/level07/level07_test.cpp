/*
 * Checks the sums, drones and asteroids of level 7, partly in whole games and partly in single
 * staged gestures. Sums finds the live drones and asteroids, the gestures go in as touches, and
 * after a wait the tests read positions, counters and the sounds heard. The staged tests wait
 * until the drones can be taken before they touch anything. Where TakeEvents is called, the sounds
 * counted afterwards are those of the gestures that follow it.
 */
#include <set>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "engine/render/label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "media/config_main.h"
#include "media/pictures/sprite_render_controllier.h"
#include "players/plays_to_a_win.h"
#include "sums.h"

namespace orlo {
namespace {

TEST(Level07, IsWonInEveryLanguageAndShape) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        // Only English and Russian have recordings.
        const std::string spoken =
            way.isVoiceOn && way.language != "ja" ? "Voice/" + way.language + "/" : "";
        Sums game({.size = way.size, .seed = seed, .dataFolder = data});
        EXPECT_TRUE(PlaysToAWin(game));
        EXPECT_EQ(Sums::Round(), 4);
        EXPECT_EQ(ConfigMain::GetInt("Level_07", 0), 1);
        EXPECT_EQ(game.Heard("Voice/") > 0, !spoken.empty());
        // With a voice the name is, for instance, Voice/en/WellDone, heard once for each of the
        // four rounds. Without one the prefix is empty, so WellDone must not be heard under any
        // folder.
        EXPECT_EQ(game.Heard(spoken + "WellDone"), spoken.empty() ? 0 : 4);
        // A press on a drone makes one tap sound and a wrong drop makes another. Equal counts
        // therefore mean that every press ended in a catch.
        EXPECT_EQ(game.Heard("Level_07_Asteroid_Catch"), game.Heard("Level_07_Robot_Tap"));
      });
}

/// The resting asteroids keep apart, and clear of the hero and the corner buttons. A rock is drawn
/// within 100 of its middle, which wobbles up to 9 off its point; a few units more leave a gap.
void ExpectAsteroidsInTheClear(const std::vector<Level_07_AsteroidExercise*>& asteroids) {
  // 100 for the rock, 9 for the wobble and 3.5 for the gap. Two rocks need twice that between
  // their points, 225.
  constexpr float kReach = 112.5f;
  for (std::size_t i = 0; i < asteroids.size(); ++i) {
    const Vec2 rock = asteroids[i]->startPos;
    const std::string& sum = asteroids[i]->textMesh_FontNumber->text;
    for (std::size_t j = i + 1; j < asteroids.size(); ++j) {
      EXPECT_GE(glm::distance(rock, Vec2(asteroids[j]->startPos)), 2 * kReach)
          << sum << " and " << asteroids[j]->textMesh_FontNumber->text;
    }
    for (const WatchRecord& record : Player::Touchables()) {
      const std::string& name = record->SelfObj->name;
      const Rect area = *record->HitArea();
      if (name == "Hero") {
        // Clamping gives the point of the hero's area closest to the rock. If the area ends at x
        // 100 and the rock is at 250 on the same height, the distance is 150 and passes. A rock
        // inside the area is its own nearest point, at distance 0, and fails.
        const Vec2 nearest = glm::clamp(rock, area.Min(), area.Max());
        EXPECT_GE(glm::distance(rock, nearest), kReach) << sum << " and the hero";
      } else if (name == "ButtonBack" || name == "ButtonTutorial") {
        // The button counts as a circle as wide as its shorter side: one of 80 by 100 has radius
        // 40, so the rock must be 152.5 from its middle.
        const float button = std::min(area.width, area.height) / 2;
        EXPECT_GE(glm::distance(rock, area.Center()), kReach + button) << sum << " and " << name;
      }
    }
  }
}

TEST(Level07, EachRoundsSumsFitItsDifficultyAndLieInTheClearOverManySeeds) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Sums game({.size = {1024, 768}, .seed = seed});
    for (int round = 0; round < 4; ++round) {
      // Drones and asteroids are read only once the round is ready, and are looked up again for
      // every round.
      ASSERT_TRUE(game.WaitForDrones());
      const auto asteroids = Sums::Asteroids();
      ExpectAsteroidsInTheClear(asteroids);
      const std::vector<int> answers = Sums::Answers(asteroids);
      std::vector<int> numbers;
      for (Level_07_Dron* drone : Sums::Drones()) numbers.push_back(drone->IAnswer());
      // Only the drones' numbers are sorted here, so Answers has to return its list in ascending
      // order. The checks below rely on that too, taking front() as the least answer and back() as
      // the greatest.
      std::ranges::sort(numbers);
      EXPECT_EQ(numbers, answers) << "one drone for each asteroid";
      // No answer occurs twice, so each drone has exactly one asteroid that fits.
      EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), answers.size());
      for (Level_07_AsteroidExercise* asteroid : asteroids) {
        EXPECT_GE(asteroid->num1, 1);
        EXPECT_LE(asteroid->num1, 9);
        EXPECT_EQ(asteroid->num1 + asteroid->num2, asteroid->IAnswer());
        EXPECT_EQ(asteroid->textMesh_FontNumber->text,
                  fmt::format("{}+{}", asteroid->num1, asteroid->num2));
      }
      switch (GamesDifficultyAnalysis::GetLevelDifficulty()) {
        case GAME_DIFFICULTY::FIRST:
          EXPECT_EQ(answers, (std::vector<int>{2, 3}));
          break;
        case GAME_DIFFICULTY::EASY:
          EXPECT_EQ(answers.size(), 3u);
          EXPECT_GE(answers.front(), 2);
          EXPECT_LE(answers.back(), 6);
          break;
        case GAME_DIFFICULTY::NORMAL:
          EXPECT_TRUE(answers.size() == 4 || answers.size() == 5);
          EXPECT_LE(answers.back(), 9);
          break;
        default:
          EXPECT_EQ(answers.size(), 5u);
          EXPECT_LE(answers.back(), 15);
      }
      EXPECT_GE(answers.front(), 2);
      // The first difficulty belongs to round 0 and to no other round.
      EXPECT_EQ(round == 0,
                GamesDifficultyAnalysis::GetLevelDifficulty() == GAME_DIFFICULTY::FIRST);
      const int before = Sums::Round();
      // Makes one right drop per pass and then looks the drones up again, since a drop changes
      // which can be touched. The round counter ends the loop between rounds, and IsWon ends it if
      // the level is won before the counter moves.
      while (Sums::Round() == before && !Sums::Level().IsWon()) {
        for (Level_07_Dron* drone : Player::Touchables<Level_07_Dron>()) {
          // Gives null when no asteroid fits this drone, and the loop then tries the next one.
          if (auto* target = Sums::AsteroidFor(drone->IAnswer(), true)) {
            game.DropOn(*drone, target->node().Position());
            break;
          }
        }
        game.Wait(1);
      }
    }
    EXPECT_TRUE(PlaysToAWin(game));
  }
}

// The answers must be distinct, so a range narrower than their count has to grow upward. Three
// answers from {7, 7} lie in 7 to 9, and five from {0, 0} lie in 0 to 4.
TEST(Level07, TheRangeOfAnswersAlwaysHoldsTheirCount) {
  const struct {
    int count;
    Vec2 range;
    int least, most;
  } cases[] = {{2, {2, 3}, 2, 3},
               {5, {2, 15}, 2, 15},
               {5, {2, 18}, 2, 17},
               {5, {0, 0}, 0, 4},
               {3, {7, 7}, 7, 9}};
  // A fixed seed makes the 50 draws of each case the same on every run.
  Random::Seed(3);
  for (const auto& each : cases) {
    for (int draw = 0; draw < 50; ++draw) {
      const std::vector<int> answers =
          Level_07_ExerciseController::GetExersise(each.count, each.range);
      ASSERT_EQ(answers.size(), static_cast<std::size_t>(each.count));
      EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), answers.size());
      for (int answer : answers) {
        EXPECT_GE(answer, each.least);
        EXPECT_LE(answer, each.most);
      }
    }
  }
}

TEST(Level07, TheFirstRoundsDronesComeAsSoonAsTheStartVoiceEnds) {
  Sums game;
  const auto asteroids = Sums::Asteroids();
  ASSERT_EQ(asteroids.size(), 2u);
  for (auto* asteroid : asteroids) {
    EXPECT_EQ(Vec2(asteroid->node().Position()), Vec2(asteroid->startPos))
        << "on its point at once";
  }
  // The drones are already in the level before the wait for the voice. Being ready to be taken is
  // a separate matter, checked at the end.
  EXPECT_EQ(Sums::Drones().size(), 2u);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Ended("Level_07_Task_1-1") > 0; }, 10));
  game.Wait(0.3f);
  EXPECT_EQ(game.Heard("Common_Show"), 1);
  EXPECT_TRUE(game.WaitForDrones());
}

TEST(Level07, AWrongDropCountsAMistakeAndTheDroneFliesHome) {
  Sums game;
  ASSERT_TRUE(game.WaitForDrones());
  Level_07_Dron& drone = *Sums::Drones().front();
  // Copied now, because the drone's position changes as soon as it is dragged.
  const Vec2 home = drone.startPos;
  // Asks for an asteroid that does not fit. With two asteroids of different answers there is one
  // for either drone.
  Level_07_AsteroidExercise* wrong = Sums::AsteroidFor(drone.IAnswer(), false);
  ASSERT_TRUE(wrong);
  game.TakeEvents();
  game.DropOn(drone, wrong->node().Position());
  game.Wait(0.2f);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_EQ(game.Heard("Voice/en/False"), 1);
  EXPECT_EQ(game.Heard("Level_07_Robot_Tap"), 2) << "the press and the wrong drop";
  // After the wrong drop the drone no longer has an asteroid in its sights, while it is still on
  // its way back.
  EXPECT_EQ(drone.NearestAsteroid(), nullptr);
  game.Wait(6);
  EXPECT_EQ(Vec2(drone.node().Position()), home);
  // A wrong drop uses up neither asteroid.
  EXPECT_EQ(Sums::Asteroids().size(), 2u);

  // Far from every asteroid: no mistake and no voice, only the tap.
  game.TakeEvents();
  game.DropOn(drone, {home.x, home.y + 60});
  game.Wait(3);
  // Still the one mistake from the first drop.
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 1);
  EXPECT_EQ(game.Heard("Voice/"), 0);
  EXPECT_EQ(game.Heard("Level_07_Robot_Tap"), 2);
  EXPECT_EQ(Vec2(drone.node().Position()), home);
}

TEST(Level07, ARightDropIsCaughtOnceAndCarriedOffTheScreen) {
  Sums game;
  ASSERT_TRUE(game.WaitForDrones());
  Level_07_Dron& drone = *Sums::Drones().front();
  // Both references stay in use to the end of the test: a caught pair is switched off, not
  // destroyed.
  Level_07_AsteroidExercise& asteroid = *Sums::AsteroidFor(drone.IAnswer(), true);
  game.TakeEvents();
  game.DropOn(drone, asteroid.node().Position());
  game.Wait(0.2f);
  // The asteroid stops counting as soon as the drop is accepted, well before it has been carried
  // away.
  EXPECT_EQ(Sums::Asteroids().size(), 1u);
  EXPECT_EQ(game.Heard("Voice/en/True"), 1);
  game.Wait(4);
  EXPECT_EQ(game.Heard("Level_07_Asteroid_Catch"), 1);
  // The asteroid now hangs below the drone, so it moves with it and goes out of sight when the
  // drone is switched off.
  EXPECT_EQ(asteroid.node().Parent(), &drone.node());
  for (const auto& leg : drone.script_DronCatcher->list_DronLegCollider) {
    EXPECT_TRUE(leg->IsIntersect()) << "the legs closed on the asteroid";
    EXPECT_FALSE(leg->node().IsActiveSelf());
  }
  // Both the legs and the animation's last event end a catch: the later one changes nothing.
  const Vec3 leaving = drone.node().Position();
  // Both ends of a catch are called again by hand. A second catch would show as another catch
  // sound.
  drone.script_DronAnimation->OnDronAnimationCatchComplete();
  drone.script_DronCatcher->OnDronLegColliderEnter();
  game.Wait(0.5f);
  EXPECT_EQ(game.Heard("Level_07_Asteroid_Catch"), 1);
  // Compares distances from the middle, because the drone may leave on either side.
  EXPECT_GT(std::abs(drone.node().Position().x), std::abs(leaving.x)) << "still on its way out";
  const bool leavesLeft = drone.node().Position().x <= 0;
  // The tilt follows the side: 15 degrees on the way out to the left, and 345, which is -15, to
  // the right.
  EXPECT_NEAR(drone.node().LocalAngle(), leavesLeft ? 15 : 345, 3.5f);
  ASSERT_TRUE(game.WaitUntil([&] { return !drone.node().IsActiveSelf(); }, 30));
  EXPECT_FALSE(asteroid.node().IsActiveInHierarchy());
  EXPECT_EQ(Sums::Drones().size(), 1u);
  EXPECT_EQ(game.Heard("Level_07_Asteroid_Catch"), 1);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
}

TEST(Level07, TheNearestAsteroidGlowsRightOrWrongAtOnceInTheFirstRound) {
  Sums game;
  ASSERT_TRUE(game.WaitForDrones());
  Level_07_Dron& drone = *Sums::Drones().front();
  for (const bool isRight : {true, false}) {
    SCOPED_TRACE(isRight);
    Level_07_AsteroidExercise& asteroid = *Sums::AsteroidFor(drone.IAnswer(), isRight);
    const Vec2 from = Player::PointOn(drone.node()).value();
    // The offset from the drone's middle to the finger. Adding it to a target brings the middle
    // there, not the finger: held at (110, 5) with its middle at (100, 0), the grip is (10, 5),
    // and moving the finger to (40, 205) puts the drone at (30, 200).
    const Vec2 grip = from - Vec2(drone.node().Position());
    game.Down(Stage::ToView({from, 0}));
    game.Move(Stage::ToView({from + Vec2(0, 40), 0}));
    game.Move(Stage::ToView({Vec2(asteroid.node().Position()) + grip + Vec2(30, 0), 0}));
    game.Wait(0.5f);
    Level_07_AsteroidExerciseOutline& glow = *asteroid.script_Outline;
    const Color shown = glow.script_SpriteRender->selfSprite->color;
    const Color wanted = isRight ? glow.colorTrue : glow.colorFalse;
    EXPECT_TRUE(glow.isShine);
    EXPECT_NEAR(shown.r, wanted.r, 0.01f);
    EXPECT_NEAR(shown.g, wanted.g, 0.01f);
    EXPECT_GT(shown.a, 0.3f);
    // Away from every asteroid, and home again without a mistake.
    game.Move(Stage::ToView({Vec2(drone.startPos) + grip, 0}));
    // Released at its own starting point, the drone is not dropped on an asteroid. The wait then
    // brings it to rest for the second pass, which takes the same drone.
    game.Up();
    game.Wait(4);
    EXPECT_FALSE(glow.isShine);
  }
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);
}

TEST(Level07, ATappedAsteroidShowsItsAnswerAtMostOnceASecond) {
  Sums game;
  ASSERT_TRUE(game.WaitForDrones());
  Level_07_AsteroidExercise& asteroid = *Sums::Asteroids().front();
  const Vec2 at = Player::PointOn(asteroid.node()).value();
  game.TakeEvents();
  game.Tap(Stage::ToView({at, 0}));
  game.Wait(0.3f);
  // Comes 0.3 after the first tap and must be ignored. The third tap, about 1.5 after the first,
  // counts again.
  game.Tap(Stage::ToView({at, 0}));
  game.Wait(0.2f);
  EXPECT_EQ(game.Heard("Level_07_Asteroid_Tap"), 1);
  std::vector<Level_07_AsteroidAnswer*> shown;
  for (auto* label : World::FindAll<Level_07_AsteroidAnswer>()) {
    // Labels come from a pool, so only those in view are counted.
    if (label->node().IsActiveInHierarchy()) shown.push_back(label);
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->textMesh_FontNumber->text, std::to_string(asteroid.IAnswer()));
  game.Wait(1);
  game.Tap(Stage::ToView({at, 0}));
  EXPECT_EQ(game.Heard("Level_07_Asteroid_Tap"), 2);
  game.Wait(3);
  EXPECT_FALSE(shown.front()->node().IsActiveSelf()) << "back in its pool";
}

TEST(Level07, IsWonAfterBeingMashed) {
  for (std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Sums game({.size = {1024, 768}, .seed = seed});
    // The taps have their own seeded generator, so a failing run can be repeated with the same
    // gestures.
    Generator paw(seed);
    for (int step = 0; step < 1200 && !Sums::Level().IsWon(); ++step) {
      const int finger = paw.Index(2);
      // Values in braces are evaluated from left to right, so x is drawn before y and a seed leads
      // to the same places everywhere.
      const Vec2 somewhere{paw.Range(-380, 510), paw.Range(-380, 250)};
      // Of the six numbers, one cancels, two lift, one moves and two press. Nothing keeps track of
      // which finger is down, so lifts and moves also come without a press.
      switch (paw.Index(6)) {
        case 0:
          game.Cancel(finger);
          break;
        case 1:
        case 2:
          game.Up(finger);
          break;
        case 3:
          game.Move(somewhere, finger);
          break;
        default:
          game.Down(somewhere, finger);
      }
      game.Wait(paw.Range(0, 0.1f));
    }
    // However the drones were left, the level must still be winnable, and no looping sound may be
    // left on.
    EXPECT_TRUE(PlaysToAWin(game));
    EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace orlo
