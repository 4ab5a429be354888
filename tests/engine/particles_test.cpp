/*
 * Plays particle effects and a trail on a stage and checks when they start, stop and remove
 * themselves, how many particles live, and what is drawn. Ends are seen through a Ref, which turns
 * empty when its object is destroyed. The waits are chosen around cycles of one second, so a
 * changed duration, delay or life shifts the expected counts.
 */
#include <gtest/gtest.h>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/trail.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "support/stage.h"

namespace orlo {
namespace {

TEST(ParticlesTest, AnEffectEndsWithItsLastLayerAndLeavesTheGamesDrawsAlone) {
  Stage stage;
  stage.Load(
      R"([{"name": "Burst", "ParticleEmitter": {"burst": 20, "life": [0.2, 0.5], "ending": "Destroy"},
    "children": [{"name": "Smoke", "ParticleEmitter": {"burst": 5, "delay": 0.5}}]}])");
  const Ref<ParticleEmitter> burst = stage.Get<ParticleEmitter>("Burst");
  int stops = 0;
  burst->OnStopped.Add(burst.get(), [&] { ++stops; });
  // A copy of the shared generator. If the effect drew from the shared one, the two would no
  // longer give the same next number at the end.
  Generator untouched = Random::Shared();

  stage.Tick();
  EXPECT_EQ(burst->ParticleCount(), 20);
  stage.Wait(1.4f);
  // The burst itself has stopped, but the smoke, delayed by 0.5 s, runs to about 1.5 s and keeps
  // the node alive until then.
  EXPECT_EQ(stops, 1);
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->IsPlaying());
  stage.Wait(0.2f);
  EXPECT_FALSE(burst);
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST(ParticlesTest, ALoopWaitsForPlayRestsWhilePausedAndFinishesItsCycle) {
  Stage stage;
  stage.Load(R"([{"name": "Sparks", "ParticleEmitter":
    {"playsAtOnce": false, "loops": true, "rate": 30, "ending": "Destroy"}}])");
  ParticleEmitter& sparks = stage.Get<ParticleEmitter>("Sparks");
  // The plain reference to the emitter dangles once the node is destroyed, so the end is checked
  // through this Ref.
  const Ref<Node> node(stage["Sparks"]);
  stage.Wait(1);
  EXPECT_FALSE(sparks.IsPlaying());

  sparks.Play();
  stage.Wait(2.5f);
  EXPECT_NEAR(sparks.ParticleCount(), 30, 1);
  sparks.loops = false;
  Clock::SetScale(0);
  stage.Wait(5);
  Clock::SetScale(1);
  stage.Wait(0.4f);
  // 2.5 s of play leave the cycle at 0.5; the 5 s of pause add nothing and the 0.4 s after it make
  // 0.9.
  EXPECT_NEAR(sparks.CycleTime(), 0.9f, 0.05f) << "the pause held the cycle back";
  stage.Wait(0.6f);
  // The cycle ended about half a second ago and no new one began, so half of the 30 particles are
  // left.
  EXPECT_NEAR(sparks.ParticleCount(), 15, 1);
  EXPECT_TRUE(node);
  stage.Wait(0.6f);
  EXPECT_FALSE(node);
}

TEST(ParticlesTest, SmokeLeftBehindByALeavingRobotEndsByItself) {
  Stage stage;
  stage.Load(R"([{"name": "Robot", "children": [{"name": "Smoke", "ParticleEmitter":
    {"loops": true, "rate": 30, "life": 0.5, "ending": "Destroy"}}]}])");
  const Ref<Node> smoke = stage["Robot/Smoke"];
  stage.Wait(2);
  smoke->Get<ParticleEmitter>()->loops = false;
  // Moved to the root before the robot goes, as a child would be destroyed along with it.
  smoke->SetParent(nullptr);
  Destroy(stage["Robot"]);
  stage.Wait(0.5f);
  ASSERT_TRUE(smoke);
  EXPECT_GT(smoke->Get<ParticleEmitter>()->ParticleCount(), 0) << "the cycle goes on to its end";
  // By now 2 s have passed since looping was switched off, enough for the rest of a cycle and the
  // last particle's 0.5 s.
  stage.Wait(1.5f);
  EXPECT_FALSE(smoke);
  EXPECT_TRUE(stage.Faults().empty());
}

TEST(ParticlesTest, APooledBurstSwitchesItselfOffAndPlaysAgainWhenSwitchedOn) {
  Stage stage;
  stage.Load(R"([{"name": "Stars", "ParticleEmitter": {"burst": 10, "ending": "Deactivate"}}])");
  Node& stars = stage["Stars"];
  stage.Wait(1.2f);
  EXPECT_FALSE(stars.IsActiveSelf());
  // Switching the node on is all it takes to replay the burst; no call to Play is needed.
  stars.SetActive(true);
  stage.Tick();
  EXPECT_EQ(stars.Get<ParticleEmitter>()->ParticleCount(), 10);
  stage.Wait(1.2f);
  EXPECT_FALSE(stars.IsActiveSelf());
}

TEST(ParticlesTest, AnUnscaledEffectPlaysOnWhileTheGameIsPaused) {
  Stage stage;
  stage.Load(
      R"([{"name": "Prize", "ParticleEmitter": {"rate": 20, "life": 0.2, "isUnscaled": true}},
    {"name": "Room", "ParticleEmitter": {"rate": 20, "life": 0.2}}])");
  Clock::SetScale(0);
  stage.Wait(0.5f);
  EXPECT_NEAR(stage.Get<ParticleEmitter>("Prize").CycleTime(), 0.5f, 0.02f);
  EXPECT_EQ(stage.Get<ParticleEmitter>("Room").CycleTime(), 0);
  stage.Wait(1);
  // 1.5 s of real time cover the cycle and the last 0.2 s of life. The scaled effect has not
  // advanced at all, so it still counts as playing.
  EXPECT_FALSE(stage.Get<ParticleEmitter>("Prize").IsPlaying());
  EXPECT_TRUE(stage.Get<ParticleEmitter>("Room").IsPlaying());
}

TEST(ParticlesTest, ParticlesTakeTheNodesPoseAndStayBehindOrFollow) {
  for (const bool followsNode : {false, true}) {
    Stage stage;
    stage.Load(R"([{"name": "Jet", "rotation": 90, "scale": 2, "ParticleEmitter": {"burst": 1,
      "sprites": ["White"], "colors": ["#ff0000"], "size": 10, "direction": 0, "speed": 100}}])");
    stage.Get<ParticleEmitter>("Jet").followsNode = followsNode;
    stage.Tick();
    // The particle is already out when the node moves, which tells the two modes apart.
    stage["Jet"].SetX(300);
    stage.Wait(0.5f);
    const Image shot = stage.Shot();
    const float x = followsNode ? 300 : 0;
    // The node's turn sends the particle up, and its scale doubles both numbers: 100 * 0.5 * 2 =
    // 100 units of way and a square of 20. So (8, 108) lies inside its corner and (12, 100) just
    // outside its edge.
    EXPECT_EQ(Stage::ColorAt(shot, {x + 8, 108}), Color(1, 0, 0, 1));
    EXPECT_NE(Stage::ColorAt(shot, {x + 12, 100}), Color(1, 0, 0, 1));
  }
}

TEST(ParticlesTest, AMeshShapeIsFilledAndNoMore) {
  Stage stage;
  stage.Load(R"([{"name": "Smoke", "scale": [200, 20],
    "ParticleEmitter": {"shape": "Mesh", "mesh": "Quad", "rate": 500, "loops": true, "isWarm": true}}])");
  stage.Tick();
  const Rect bounds = stage.Get<ParticleEmitter>("Smoke").WorldBounds();
  // The upper limits are the shape's own 200 and 20, so nothing may stick out, while the lower
  // ones demand that it is nearly filled.
  EXPECT_NEAR(bounds.width, 197, 3);
  EXPECT_NEAR(bounds.height, 19.5, 0.5);
}

TEST(ParticlesTest, ABurstMadeInPlaySharesTheRealPictureOfItsAtlas) {
  Stage stage({.size = {1920, 1080}});
  stage.AddResource("Templates/Burst.json",
                    R"({"ParticleEmitter": {"burst": 1, "sprites": ["Particles/star"]}})");
  const Node& burst = Instantiate(LoadTemplate("Burst"));
  stage.Wait(0.1f);
  // Compares pointers: a second copy of the same atlas picture would fail.
  EXPECT_EQ(burst.Get<Renderer>()->VisibleTexture(),
            Texture::Load("Images/Atlas/Particles@2x").get());
}

TEST(TrailTest, ShowsTheRecentWayAndNoJump) {
  Stage stage;
  stage.Load(R"([{"name": "Comet", "Trail": {"width": 40, "colorOverLife": ["#ff0000"]}}])");
  Trail& trail = stage.Get<Trail>("Comet");
  Tween::MoveTo(trail.node(), {.x = 400});
  stage.Wait(1);
  const Image shot = stage.Shot();
  EXPECT_EQ(Stage::ColorAt(shot, {350, 0}), Color(1, 0, 0, 1));
  // The comet passed here long enough ago for the trail to have faded, so the colour equals that
  // of a spot 100 units off its way.
  EXPECT_EQ(Stage::ColorAt(shot, {150, 0}), Stage::ColorAt(shot, {350, 100}));

  trail.SetEnabled(false);
  trail.node().SetY(300);
  trail.SetEnabled(true);
  stage.Tick();
  // The move of 300 happened while the trail was off; bridging it would make the bounds 300 high.
  EXPECT_EQ(trail.WorldBounds().height, 0);
}

}  // namespace
}  // namespace orlo
