/*
 * Checks how colour and alpha schedulers spread over a node and its children, and which of a
 * node's colours they change. Each test loads a small tree and samples it while time passes. The
 * scenes set no phase time; being halfway after 0.3 s fits a phase of 0.6 s, and the waits are
 * chosen around that.
 */
#include "framework/scheduling/shade_schedulers.h"

#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/surface.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

// Every channel, alpha included, must lie within 0.01.
MATCHER_P(IsColor, expected, "") {
  return std::abs(arg.r - expected.r) < 0.01f && std::abs(arg.g - expected.g) < 0.01f &&
         std::abs(arg.b - expected.b) < 0.01f && std::abs(arg.a - expected.a) < 0.01f;
}

// The stage is a member, so it exists before the constructor's body registers the framework, and
// both are ready before a test loads its scene.
class Shades : public testing::Test {
 protected:
  Shades() { RegisterFramework(); }

  Color SpriteColor(std::string_view path) { return stage.Get<SpriteRenderer>(path).color; }

  Stage stage;
};

TEST_F(Shades, ATintReachesSpritesAndTheOwnMaterialsOfMeshesAndComesBackToFrom) {
  stage.Load(R"([
    {"name": "Star", "SpriteRenderer": {"sprite": "White", "material": "Sprite"},
     "ColorScheduler": {"enabled": false, "m_from": "#ff0000", "m_to": "#0000ff",
                        "m_timerStyle": "PingPong",
                        "m_pongDelayTime": 0.3, "m_propagateToChildrens": true},
     "children": [{"name": "Ray", "SpriteRenderer": {"sprite": "White"}},
                  {"name": "Dish", "MeshRenderer": {"mesh": "Quad", "material": "Sprite"}}]},
    {"name": "Twin", "MeshRenderer": {"mesh": "Quad", "material": "Sprite"}}])");
  auto& star = stage.Get<SpriteRenderer>("Star");
  auto& dish = stage.Get<MeshRenderer>("Star/Dish");
  // Makes the two meshes share one material, so that a tint of the dish would show on the twin
  // unless the dish gets its own.
  stage.Get<MeshRenderer>("Twin").material = dish.material;
  // The scene leaves the timer switched off, and the first argument forces it to start. The
  // starting colour shows at once, before any tick.
  stage.Get<ColorScheduler>("Star").StartTimer(true, false);
  EXPECT_THAT(star.color, IsColor(Color(1, 0, 0, 1)));
  stage.Wait(0.3f);
  const Color midway(0.5f, 0, 0.5f, 1);
  EXPECT_THAT(star.color, IsColor(midway));
  EXPECT_THAT(SpriteColor("Star/Ray"), IsColor(midway));
  EXPECT_THAT(dish.material->color, IsColor(midway));
  // A sprite draws its colour times its material's, so only one of them is tinted.
  EXPECT_THAT(star.material->color, IsColor(kWhite));
  // The dish's material was made its own; the twin's stays white.
  EXPECT_THAT(stage.Get<MeshRenderer>("Twin").material->color, IsColor(kWhite));
  // At 0.65 s the ping is over and the pong still waits out its 0.3 s delay, so the colour rests
  // at blue.
  stage.Wait(0.35f);
  EXPECT_THAT(star.color, IsColor(Color(0, 0, 1, 1)));
  // Now at 1.55 s, past 0.6 + 0.3 + 0.6 = 1.5 s, when the pong has brought everything back to red.
  stage.Wait(0.9f);
  EXPECT_THAT(star.color, IsColor(Color(1, 0, 0, 1)));
  EXPECT_THAT(SpriteColor("Star/Ray"), IsColor(Color(1, 0, 0, 1)));
  EXPECT_THAT(dish.material->color, IsColor(Color(1, 0, 0, 1)));
}

TEST_F(Shades, APhaseCanStartFromTheColourShownAndThePongStillEndsAtFrom) {
  stage.Load(R"([{"name": "Dish", "MeshRenderer": {"mesh": "Quad", "material": "Sprite"},
    "ColorScheduler": {"enabled": false, "m_from": "#ff0000", "m_to": "#0000ff",
                       "m_timerStyle": "PingPong", "m_setInitialValueWhenStart": true}}])");
  auto& dish = stage.Get<MeshRenderer>("Dish");
  // Set before the start, which takes the colour shown as its first value. The material is always
  // reached through `dish`, because a start may give the mesh another one.
  dish.material->color = Color(0, 1, 0, 1);
  stage.Get<ColorScheduler>("Dish").StartTimer(true, false);
  EXPECT_THAT(dish.material->color, IsColor(Color(0, 1, 0, 1)));
  // Past both phases of 0.6 s; the pong ends at the red of m_from, not at the green it began with.
  stage.Wait(1.3f);
  EXPECT_THAT(dish.material->color, IsColor(Color(1, 0, 0, 1)));
}

TEST_F(Shades, AFadeOfAPanelGoesToItsGroupsAndLeavesTheirGraphicsAlone) {
  stage.Load(R"([{"name": "Panel", "UiSurface": {}, "UiFade": {}, "UiImage": {},
    "AlphaScheduler": {"m_from": 1, "m_to": 0, "m_propagateToChildrens": true,
                       "m_trackerAlgorithm": "EveryCycle"},
    "children": [
      {"name": "Inner", "UiFade": {"ignoreParentFades": true}, "UiImage": {}},
      {"name": "Follower", "UiFade": {}},
      {"name": "Loose", "SpriteRenderer": {"sprite": "White", "color": "#00ff00"}}]}])");
  stage.Wait(0.3f);
  EXPECT_NEAR(stage.Get<UiFade>("Panel").alpha, 0.5f, 0.01f);
  // Inner ignores its parents' fades, so it would stay opaque unless the scheduler set its own
  // alpha.
  EXPECT_NEAR(stage.Get<UiFade>("Panel/Inner").alpha, 0.5f, 0.01f);
  // Follower already takes on the panel's fade. Setting its own alpha as well would fade it twice,
  // to 0.5 * 0.5 = 0.25.
  EXPECT_EQ(stage.Get<UiFade>("Panel/Follower").alpha, 1);
  EXPECT_EQ(stage.Get<UiImage>("Panel").color.a, 1);
  EXPECT_EQ(stage.Get<UiImage>("Panel/Inner").color.a, 1);
  // A sprite has no fade group here, so its own alpha is lowered while its green is kept.
  EXPECT_THAT(SpriteColor("Panel/Loose"), IsColor(Color(0, 1, 0, 0.5f)));
  stage.Wait(0.35f);
  EXPECT_EQ(stage.Get<UiFade>("Panel").alpha, 0);
}

TEST_F(Shades, AnOwnerWithNothingToTintReadsWhiteOrNothing) {
  stage.Load(R"([{"name": "Bare", "ColorScheduler": {}, "AlphaScheduler": {}}])");
  stage.Wait(0.7f);
  // The phase has run its course, yet with no renderer the colour reads as white and the alpha as
  // 0, without a fault.
  EXPECT_EQ(stage.Get<ColorScheduler>("Bare").Color(), kWhite);
  EXPECT_EQ(stage.Get<AlphaScheduler>("Bare").Alpha(), 0);
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace orlo
