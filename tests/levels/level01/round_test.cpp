/*
 * Plays the first level through simulated touches and checks its rounds, which have two halves:
 * each star is tapped to be counted, then each is dragged to the cart. CountAll and LoadAll are
 * those halves and must run in that order, because a star does not move until all are counted.
 * Each test builds its own Farm, which waits for the first stars and, on destruction, fails the
 * test if faults were recorded. Stars() is a snapshot of what can be touched at that moment, so it
 * is asked for again in every round.
 */
#include <set>

#include "engine/animation/bezier_curve.h"
#include "engine/animation/particle_emitter.h"
#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "engine/render/label.h"
#include "engine/render/sprite_renderer.h"
#include "farm.h"
#include "levels/level01/cart.h"
#include "media/config_main.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

// The drop point for every drag to the cart, in the same coordinates as node positions, with the
// origin in the middle of the view.
constexpr Vec2 kOverCart{-32, -180};

Vec2 Place(const Component& thing) { return thing.node().Position(); }

// The counting half ends a little after the last tap, hence the wait for IsLoading. A failed
// ASSERT here leaves only this helper; the calling test runs on.
void CountAll(Farm& farm) {
  for (Level_01_Star* star : Farm::Stars()) farm.Tap(Place(*star));
  ASSERT_TRUE(farm.WaitUntil([&] { return farm.Level().IsLoading(); }, 2));
}

// The list is taken once, before the first drag, so stars that stop being touchable on the way do
// not disturb the loop.
void LoadAll(Farm& farm) {
  for (Level_01_Star* star : Farm::Stars()) farm.Drag(Place(*star), kOverCart);
}

TEST(Level01, IsWonInEveryLanguageAndShape) {
  ForEveryWayToPlay(
      [](const WayToPlay& way, std::uint64_t seed, const std::filesystem::path& data) {
        // Only English and Russian have recordings.
        const std::string spoken =
            way.isVoiceOn && way.language != "ja" ? "Voice/" + way.language + "/" : "";
        Farm farm({.size = way.size, .seed = seed, .dataFolder = data});
        EXPECT_TRUE(PlaysToAWin(farm));
        EXPECT_EQ(GamesDifficultyAnalysis::GetRoundPlayCount(), 4);
        EXPECT_EQ(ConfigMain::GetInt("Level_01", 0), 1);
        EXPECT_EQ(farm.Heard("Voice/") > 0, !spoken.empty());
        // One praise for each of the four rounds. With "ja" and the voice on, spoken is empty, so
        // plain "WellDone" is looked for and must not be found.
        EXPECT_EQ(farm.Heard(spoken + "WellDone"), spoken.empty() ? 0 : 4);
      });
}

TEST(Level01, IsWonWithTheVoiceClipsTakenAway) {
  namespace fs = std::filesystem;
  // Declared before the farm, so it is destroyed after it and the content stays in place while the
  // level runs.
  TemporaryFolder content;
  // A real folder rather than a link, so that only two of its subfolders are linked in and the
  // voices stay out. It must exist before those links are made.
  fs::create_directory(content.path() / "Sounds");
  for (const char* kept : {"Images", "Localization", "Scenes", "Skeletons", "Templates",
                           "Sounds/Effects", "Sounds/Music"}) {
    fs::create_directory_symlink(ProgramFolder() / "content" / kept, content.path() / kept);
  }
  Farm farm({.contentFolder = content.path()});
  EXPECT_TRUE(PlaysToAWin(farm));
  EXPECT_EQ(farm.Heard("Voice/"), 0);
}

TEST(Level01, IsWonAfterBeingMashed) {
  for (std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Farm farm({.size = {1024, 768}, .seed = seed});
    // Seeded like the game, so that a failing seed replays the same touches.
    Generator paw(seed);
    // Anywhere but on the back button; half of the time on a star or the cart.
    const auto somewhere = [&]() -> Vec2 {
      const auto stars = Farm::Stars();
      const int aim = paw.Index(4);
      // Of four aims, 0 is a star, 1 the cart, and 2 and 3 a random point. With no star up, 0 also
      // becomes a random point.
      if (aim == 0 && !stars.empty()) return Place(*stars[paw.Index(stars.size())]);
      return aim == 1 ? kOverCart : Vec2{paw.Range(-360, 510), paw.Range(-380, 380)};
    };
    for (int step = 0; step < 1500 && !farm.Level().IsWon(); ++step) {
      const int finger = paw.Index(2);
      // Of eight draws, one cancels, one drops and regains the focus, two lift, two move, and the
      // remaining two, 6 and 7, press.
      switch (paw.Index(8)) {
        case 0:
          farm.Cancel(finger);
          break;
        case 1:
          farm.SetFocus(false), farm.SetFocus(true);
          break;
        case 2:
        case 3:
          farm.Up(finger);
          break;
        case 4:
        case 5:
          farm.Move(somewhere(), finger);
          break;
        default:
          farm.Down(somewhere(), finger);
      }
      farm.Wait(paw.Range(0, 0.1f));
    }
    EXPECT_TRUE(PlaysToAWin(farm));
  }
}

TEST(Level01, StarsAreNumberedInTheOrderOfTheirFirstTaps) {
  Farm farm;
  const auto stars = Farm::Stars();
  // Star 2 becomes number 1 and star 0 number 2. The second and fourth taps only repeat
  // "Number_01", which makes three of those, while "StarTap" sounds for the two first taps alone.
  for (int index : {2, 2, 0, 2}) {
    farm.Tap(Place(*stars[index]));
    farm.Wait(1.5f);
  }
  EXPECT_EQ(stars[2]->script_StarNumber->Number(), 1);
  EXPECT_EQ(stars[0]->script_StarNumber->Number(), 2);
  EXPECT_FALSE(stars[1]->HasNumber());
  EXPECT_EQ(farm.Heard("Number_01"), 3);
  EXPECT_EQ(farm.Heard("Number_02"), 1);
  EXPECT_EQ(farm.Heard("StarTap"), 2);

  const Vec2 home = Place(*stars[0]);
  farm.Drag(home, kOverCart);
  EXPECT_EQ(Place(*stars[0]), home) << "no star moves until all are counted";
}

// The layers vanish in the tick of the tap, so the burst must show in the frame drawn after it,
// or the sky stands empty there for a moment.
TEST(Level01, ATappedStarBurstsInTheFrameOfTheTap) {
  Farm farm({.size = {1024, 768}});
  Level_01_Star& star = *Farm::Stars()[1];
  const Vec2 at = Place(star);
  // The finger stays down, so the shot shows the frame of the press itself.
  farm.Down(at);
  int particles = 0;
  for (ParticleEmitter* layer : star.node().Parent()->GetAllBelow<ParticleEmitter>())
    particles += layer->ParticleCount();
  EXPECT_GT(particles, 16);
  const Color middle = Stage::ColorAt(farm.Shot(), at);
  // Even the weakest channel must be bright, so the spot has to be nearly white and not just
  // strongly coloured.
  EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 0.8f)
      << middle.r << ", " << middle.g << ", " << middle.b;
  farm.Up();
}

TEST(Level01, TheCartAsksOnceASecondAfterTheLastNumber) {
  Farm farm;
  for (Level_01_Star* star : Farm::Stars()) farm.Tap(Place(*star));
  farm.Wait(0.5f);
  // Tapping a counted star must not restart the second: 0.8 s after the last number it is still
  // too early, at 1.05 s the cart asks, though only 0.55 s have passed since this tap.
  farm.Tap(Place(*Farm::Stars()[0]));
  farm.Wait(0.3f);
  EXPECT_FALSE(farm.Level().IsLoading());
  farm.Wait(0.25f);
  EXPECT_TRUE(farm.Level().IsLoading());
  farm.Wait(8);
  EXPECT_EQ(farm.Heard("Task_2-1"), 1);
  EXPECT_EQ(farm.Heard("CartShineOn"), 1);
}

TEST(Level01, AMissedDropGoesBackAndTheLastStarInEndsTheRound) {
  Farm farm;
  CountAll(farm);
  Level_01_Star& star = *Farm::Stars()[0];
  const Vec3 home = star.node().Position();
  farm.Drag(Vec2(home), {300, -100});
  EXPECT_EQ(star.node().Position(), home);
  farm.Wait(2);
  EXPECT_EQ(farm.Heard("True_"), 0);
  EXPECT_EQ(GamesDifficultyAnalysis::RoundMistakeCount(), 0);

  // A reference, so the same name gives the live alpha again in the next round.
  const Color& glow = farm.Get<SpriteRenderer>("Level/Cart/Light/Glow").color;
  EXPECT_GE(glow.a, 0.75f);
  const Label& digit = *star.script_StarNumber->node().Get<Label>();
  const float fullSize = digit.fontSize;
  // Heard counts afresh from here, so the "Task_2-1" of this round is not counted in the last
  // check.
  farm.TakeEvents();
  LoadAll(farm);
  EXPECT_EQ(farm.Heard("CartShineOff"), 0) << "the last star is still on its way";
  ASSERT_TRUE(farm.WaitUntil([&] { return farm.Heard("WellDone") > 0; }, 5));
  EXPECT_GT(farm.Heard("True_"), 0);
  EXPECT_NEAR(digit.fontSize, fullSize / 2, 4);  // The carry ends a step before the shrinking.

  farm.WaitForStars();
  EXPECT_EQ(glow.a, 0);
  EXPECT_EQ(farm.Heard("Task_1-1"), 1);
  EXPECT_EQ(farm.Heard("Task_2-1"), 0);
}

TEST(Level01, RoundsGrowAndReusedStarsAreLikeNew) {
  // The least and the most stars of each round, both included.
  const std::pair<int, int> counts[] = {{3, 4}, {3, 5}, {5, 7}, {7, 9}};
  Farm farm({.seed = 5});
  std::set<Level_01_Star*> made;
  std::size_t shown = 0;
  for (const auto& [least, most] : counts) {
    farm.WaitForStars();
    const auto stars = Farm::Stars();
    EXPECT_GE(std::ssize(stars), least);
    EXPECT_LE(std::ssize(stars), most);
    for (Level_01_Star* star : stars) {
      EXPECT_FALSE(star->HasNumber());
      EXPECT_FALSE(star->script_StarNumber->IsRunning());
      EXPECT_EQ(star->node().GetAllBelow<Level_01_StarShine>().size(), 3u);
      // A star shrinks its number to half on the way to the cart; 0.7 tells a restored size from a
      // leftover one.
      EXPECT_GE(star->node().GetBelow<Label>(Inactive::Include)->fontSize,
                0.7f * star->script_StarNumber->FontSize());
    }
    made.insert(stars.begin(), stars.end());
    shown += stars.size();
    CountAll(farm);
    LoadAll(farm);
  }
  // Fewer distinct objects than stars shown means that some came back in a later round.
  EXPECT_LT(made.size(), shown);
}

TEST(Level01, TheDropAreaOwnsItsLeftAndTopEdges) {
  Farm farm;
  const Rect area = farm.Get<BezierCurve>("Level/Cart/Opening").Bounds();
  const Vec2 middle = area.Center();
  // y grows upwards, so Max().y is the top edge.
  const std::pair<Vec2, bool> cases[] = {{{area.Min().x, middle.y}, true},
                                         {{middle.x, area.Max().y}, true},
                                         {{area.Max().x, middle.y}, false},
                                         {{middle.x, area.Min().y}, false}};
  Level_01_Star& star = *Farm::Stars()[0];
  for (const auto& [at, isInside] : cases) {
    star.node().SetXY(at);
    EXPECT_EQ(farm.Level().Cart().IsStarIntersect(star), isInside) << at.x << ", " << at.y;
  }
}

TEST(Level01, EveryPlaceForAStarIsInViewAndClearOfAllElse) {
  Farm farm({.size = {1024, 768}});
  const Rect view = Rect::Around({}, {1024, 768});
  Level_01_Star& star = *Farm::Stars()[0];
  // Leaves one star touchable, so that the others do not count as obstacles.
  for (Level_01_Star* other : Farm::Stars()) other->node().SetActive(other == &star);
  for (const Node* group : farm["Level/StarPlaces"].Children()) {
    EXPECT_GE(group->ChildCount(), 9);
    for (const Node* anchor : group->Children()) {
      star.node().SetPosition(anchor->Position());
      SCOPED_TRACE(testing::Message() << Place(star).x << ", " << Place(star).y);
      EXPECT_FALSE(farm.Level().Cart().IsStarIntersect(star));
      for (Vec2 corner : {Vec2(-48, -48), Vec2(48, -48), Vec2(-48, 48), Vec2(48, 48)}) {
        EXPECT_TRUE(view.Contains(Place(star) + corner));
        for (const WatchRecord& other : Player::Touchables()) {
          // Only things with a smaller z than the anchor are checked. This also skips the star
          // itself, which has just taken the anchor's z.
          if (other->SelfObj->Position().z >= anchor->Position().z) continue;
          EXPECT_FALSE(other->Contains(Place(star) + corner)) << other->SelfObj->name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orlo
