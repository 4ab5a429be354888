/*
 * Tests what surrounds the sums in level 7: the asteroids' glow, the hero and the belt of rocks.
 * The tests call the components directly instead of touching the screen, let the game run for a
 * while and then read colours, skeleton parts, positions and lists.
 */
#include "engine/animation/skeleton.h"
#include "engine/scene/world.h"
#include "framework/core/useful_features.h"
#include "levels/common/boy_controller.h"
#include "levels/level07/belt.h"
#include "media/pictures/sprite_render_controllier.h"
#include "sums.h"

namespace orlo {
namespace {

using SHINE_TYPE = Level_07_AsteroidExerciseOutline::SHINE_TYPE;

// Leaves alpha out, because the glow fades and pulses while its colour stays.
bool IsNear(Color x, Color y) {
  return std::abs(x.r - y.r) < 0.02f && std::abs(x.g - y.g) < 0.02f && std::abs(x.b - y.b) < 0.02f;
}

TEST(Level07Glow, ADelayedGlowShowsNeutralFirstAndDecidesOnlyOnce) {
  Sums game;
  ASSERT_TRUE(game.WaitForDrones());
  Level_07_AsteroidExerciseOutline& glow = *Sums::Asteroids().front()->script_Outline;
  // A reference, so every later check reads the colour as it is at that moment.
  const Color& shown = glow.script_SpriteRender->selfSprite->color;

  // The delay of 3 puts the first check, at 2.9, just before the decision and the second, at 4.1,
  // after it.
  glow.ShineShow(SHINE_TYPE::right, 3);
  game.Wait(2.9f);
  EXPECT_TRUE(IsNear(shown, glow.colorSelect));
  EXPECT_NEAR(shown.a, 1, 0.2f) << "up at once, then pulsing";
  glow.ShineShow(SHINE_TYPE::wrong, 0);  // a glow that is on keeps its course
  game.Wait(1.2f);
  EXPECT_TRUE(IsNear(shown, glow.colorTrue));

  glow.ShineHide();
  game.Wait(1);
  EXPECT_FALSE(glow.isShine);
  EXPECT_EQ(shown.a, 0);
  glow.ShineHide();
  game.Wait(0.2f);
  EXPECT_EQ(shown.a, 0) << "hiding a glow that is off starts nothing";

  // A tap on a glowing asteroid blinks neutral, and the glow does not come back by itself.
  glow.ShineShow(SHINE_TYPE::right, 0);
  game.Wait(0.5f);
  glow.ShineBlink();
  EXPECT_TRUE(glow.isShine);
  game.Wait(0.25f);
  EXPECT_TRUE(IsNear(shown, glow.colorSelect));
  EXPECT_NEAR(shown.a, 0.5f, 0.05f);
  game.Wait(2);
  EXPECT_EQ(shown.a, 0);
  // The blink has faded to nothing, but the glow still counts as on, so this call is ignored just
  // like the one on a running glow.
  glow.ShineShow(SHINE_TYPE::right, 0);
  game.Wait(0.3f);
  EXPECT_EQ(shown.a, 0) << "still on, so no new glow";
}

TEST(Level07Hero, FloatsWithoutAShadow) {
  Sums game;
  const Skeleton& hero = *Sums::Level().script_BoyController->boyAnimation;
  EXPECT_EQ(hero.PartIn("shadow"), "");
  EXPECT_NE(hero.PartIn("helmet1"), "") << "the rest of him is there";
}

TEST(Level07Belt, RocksSagAlongTheArcAndArePooledOnceTheScreenIsFull) {
  Sums game;
  Level_07_AsteroidBeltController& belt = game.Get<Level_07_AsteroidBeltController>("Level/Belt");
  Level_07_AsteroidBelt& rock = *belt.list_Asteroids.front();
  const float half = UsefulFeatures::CameraSize().x / 2;
  const struct {
    // The offset is greatest in the middle and zero at the edge of the view and beyond it. Its
    // sign is opposite to the speed's: 0.5 gives -60 and -0.5 gives 60.
    float x, speed, offset;
  } cases[] = {{0, 0.5f, -60}, {0, -0.5f, 60}, {half, 0.5f, 0}, {-half - 200, 0.5f, 0}};
  const float speed = rock.curMoveSpeed;
  for (const auto& each : cases) {
    rock.curMoveSpeed = each.speed;
    rock.node().SetX(each.x);
    EXPECT_NEAR(rock.GetAddY(), each.offset, 0.01f) << each.x;
  }
  // The cases overwrote the rock's speed, so its own is put back before the belt runs on.
  rock.curMoveSpeed = speed;

  game.Wait(120);
  // Counts switched-off rocks too. Without them, rocks resting in the pool would seem to be gone,
  // and the count could not show reuse.
  const auto all = [] { return World::FindAll<Level_07_AsteroidBelt>(Inactive::Include).size(); };
  const std::size_t made = all();
  EXPECT_EQ(std::ranges::count_if(belt.list_Asteroids,
                                  [](const auto& each) { return each->IsAsteroidLast(); }),
            1);
  game.Wait(120);
  // One more rock than before is allowed; steady creation over this second wait would go well past
  // that.
  EXPECT_LE(all(), made + 1) << "the belt reuses its rocks";
  for (const auto& each : belt.list_Asteroids) {
    // A rock counts as gone once it is a full width beyond the right edge.
    EXPECT_LT(each->node().Position().x - each->Width(), half) << "gone rocks leave the list";
  }
}

}  // namespace
}  // namespace orlo
