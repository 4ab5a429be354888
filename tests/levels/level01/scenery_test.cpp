/*
 * Taps the scenery around the first level's stars, and checks that each thing answers and then
 * returns to rest or gives way to its successor. The tests tap, wait for a moment inside the
 * animation, check, and wait again for its end, so the waits are tied to the length of those
 * animations. Each opens its own Farm, and lists of touchable things are read again after a change
 * because they are snapshots.
 */
#include <set>

#include "engine/animation/bezier_curve.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "farm.h"
#include "levels/level01/back_tree.h"
#include "levels/level01/house.h"
#include "levels/level01/ufo.h"

namespace orlo {
namespace {

using ANIMAL_TYPE = Level_01_Animals::ANIMAL_TYPE;

std::vector<Level_01_Animals*> Animals() { return Player::Touchables<Level_01_Animals>(); }

TEST(Level01Scenery, TheMoonFliesOffAtTheThirdTapAndComesHomeAsItWas) {
  Farm farm;
  Node& moon = farm["Level/Moon"];
  const Vec3 home = moon.Position();
  // The second flight must go like the first, so nothing may be left over from it. Three heard
  // taps in each flight make the six at the end.
  for (int flight = 0; flight < 2; ++flight) {
    for (float scale : {1.075f, 1.15f}) {
      farm.Tap(Vec2(home));
      farm.Tap(Vec2(home));  // Ignored while it swells.
      farm.Wait(0.6f);
      EXPECT_FLOAT_EQ(moon.Scale().x, scale);
      EXPECT_EQ(moon.Position(), home);
    }
    farm.Tap(Vec2(home));
    farm.Wait(1.2f);
    EXPECT_NE(moon.Position(), home);
    EXPECT_FALSE(Player::PointOn(moon));
    // Checked in both flights: the path must not gain points from one to the next.
    EXPECT_EQ(farm.Get<BezierCurve>("Level/MoonFlight").anchors.size(), 12u);

    ASSERT_TRUE(farm.WaitUntil([&] { return farm.Heard("MoonDestroy") > flight; }, 10));
    EXPECT_FALSE(moon.Get<SpriteRenderer>()->IsEnabled());
    ASSERT_TRUE(farm.WaitUntil([&] { return Player::PointOn(moon).has_value(); }, 12));
    EXPECT_TRUE(moon.Get<SpriteRenderer>()->IsEnabled());
    EXPECT_EQ(moon.Position(), home);
    EXPECT_EQ(moon.Scale(), Vec3(1));
    EXPECT_EQ(moon.Angle(), 0);
  }
  EXPECT_EQ(farm.Heard("MoonTap"), 6);
}

TEST(Level01Scenery, FourDifferentAnimalsAnswerAndAFirstTapNeverCallsTheUfo) {
  Farm farm;
  for (Level_01_Animals* animal : Animals()) farm.TapOn(animal->node());
  farm.Wait(1);
  for (const char* call : {"_Cow", "_Goat", "_Pig", "_Horse"})
    EXPECT_EQ(farm.Heard(call), 1) << call;
  EXPECT_EQ(farm.Heard("Ufo"), 0);
}

TEST(Level01Scenery, TheUfoSwapsOneAnimalAtATimeForAnotherKind) {
  Farm farm;
  const auto& ufo = farm.Get<Level_01_UfoController>("Level/UfoFlight");
  // The Ref turns empty when the animal is destroyed, which is checked below; a plain pointer
  // would dangle.
  Ref<Level_01_Animals> animal = Animals()[0];
  const Vec3 place = animal->node().Position();
  const auto pester = [&](const Level_01_Animals& victim) {
    farm.TapOn(victim.node());
    farm.Wait(1.7f);
  };

  for (int visit = 0; visit < 3; ++visit) {
    const ANIMAL_TYPE taken = animal->selfAnimalType;
    // The number of taps it takes varies, so the animal is tapped until the visit starts, twenty
    // times at most.
    for (int tap = 0; tap < 20 && !ufo.IsBusy(); ++tap) pester(*animal);
    ASSERT_TRUE(ufo.IsBusy());
    // While one animal is being swapped, taps on another must not start a second swap, so three
    // stay touchable.
    for (int tap = 0; tap < 5; ++tap) pester(*Animals().at(0));
    EXPECT_EQ(Animals().size(), 3u);

    ASSERT_TRUE(farm.WaitUntil([] { return Animals().size() == 4; }, 30));
    EXPECT_FALSE(animal);
    // The newcomer is expected last in the list; the check of its place confirms that it is the
    // right one.
    animal = Animals().back();
    EXPECT_NE(animal->selfAnimalType, taken);
    EXPECT_LT(glm::distance(animal->node().Position(), place), 0.01f)
        << "touchable only once landed";
    EXPECT_EQ(animal->node().Scale().x, 1);
    ASSERT_TRUE(farm.WaitUntil([&] { return !ufo.IsBusy(); }, 7));
    // 384 is the top edge of a view 768 high around the origin, so even the lowest point of the
    // ufo is out of sight.
    EXPECT_GT(farm.Get<Skeleton>("Level/Ufo").WorldBounds().Min().y, 384);
  }
  EXPECT_GT(farm.Heard("Level_01_Alien"), 0) << "the alien is the last in the first bag";
}

TEST(Level01Scenery, TheHouseKeepsOneOrTwoWindowsLitUntilATapLightsAll) {
  Farm farm;
  const auto& house = farm.Get<Level_01_House>("Level/House");
  std::set<int> lit;
  // The condition never holds on purpose: the wait runs its full 30 seconds and collects every
  // count seen on the way.
  farm.WaitUntil([&] { return lit.insert(house.GetLightWndCount()), false; }, 30);
  EXPECT_EQ(lit, (std::set{1, 2}));

  farm.TapOn(house.node());
  farm.Wait(0.2f);
  farm.TapOn(house.node());  // Ignored while its sound plays.
  // All three are still lit 1.8 s after the first tap, and 0.2 s later a single one is.
  farm.Wait(1.6f);
  EXPECT_EQ(house.GetLightWndCount(), 3);
  farm.Wait(0.2f);
  EXPECT_EQ(house.GetLightWndCount(), 1);
  EXPECT_EQ(farm.Heard("Level_01_House"), 1);
}

TEST(Level01Scenery, ExactlyOneTreeStandsHoweverItIsTapped) {
  Farm farm;
  std::set<Level_01_BackTree*> seen;
  // At 0.3 s a turn this covers 90 seconds, enough for all three trees to have had their turn. In
  // a turn without a touchable point nothing is tapped.
  for (int tap = 0; tap < 300; ++tap) {
    const auto trees = Player::Touchables<Level_01_BackTree>();
    ASSERT_EQ(trees.size(), 1u);
    seen.insert(trees[0]);
    if (const auto point = Player::PointOn(trees[0]->node())) farm.Tap(*point);
    farm.Wait(0.3f);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_GT(farm.Heard("LeafsShake"), 0);
  EXPECT_GT(farm.Heard("BackTree_Show"), 0);
}

TEST(Level01Scenery, TheRabbitRustlesOutSqueaksAndRustlesBack) {
  Farm farm;
  farm.TapOn(farm["Level/Rabbit"]);
  farm.Wait(1);
  EXPECT_EQ(farm.Heard("LeafsShake"), 1);
  EXPECT_EQ(farm.Heard("Level_01_Rabbit"), 1);
  // Long enough for the way back, which rustles a second time but does not squeak.
  farm.Wait(10);
  EXPECT_EQ(farm.Heard("LeafsShake"), 2);
  EXPECT_EQ(farm.Heard("Level_01_Rabbit"), 1);
}

TEST(Level01Scenery, TheTelescopeSwingsAndSpringsBack) {
  Farm farm;
  const Node& tube = farm["Level/Telescope/Tube"];
  farm.TapOn(farm["Level/Telescope"]);
  // The absolute value accepts a swing to either side.
  EXPECT_TRUE(farm.WaitUntil([&] { return std::abs(ShortestTurn(0, tube.Angle())) > 9; }, 1));
  farm.Wait(5);
  EXPECT_NEAR(ShortestTurn(0, tube.Angle()), 0, 0.01f);
  EXPECT_EQ(farm.Heard("TelescoprTap"), 1);
}

TEST(Level01Scenery, TheShootingStarComesToRestAndSoFallsAgain) {
  Farm farm;
  // A reference, so the waits below read the live speed.
  const Vec2& velocity = farm.Get<RigidBody>("Level/ShootingStar").velocity;
  for (int fall = 0; fall < 3; ++fall) {
    ASSERT_TRUE(farm.WaitUntil([&] { return velocity.y < -300; }, 25));
    farm.Wait(2);
  }
}

}  // namespace
}  // namespace orlo
