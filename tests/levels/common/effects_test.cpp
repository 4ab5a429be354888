/*
 * Loads small scenes from inline JSON into a Driver, lets game time pass and checks when effects
 * end and how the marks on a forcefield appear and fade. The first three tests watch node
 * activity, node lifetime and completion callbacks. The last two read the marks of the
 * RippleRenderer that sits on the same node as the forcefield, and one of them also samples the
 * green channel of the picture. Each test builds its own Driver, but the scale of Clock is set
 * through a static call, so the pause test sets it back itself.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/base/clock.h"
#include "levels/common/effect_lifetime.h"
#include "levels/common/forcefield.h"

namespace orlo {
namespace {

TEST(EffectLifetime, ABurstEndsAtTheFirstLookAfterItDiedAndCanPlayAgain) {
  Driver game("");
  game.Load(R"([{"name": "Burst", "ParticleEmitter": {"burst": 1, "life": 1.2},
                 "ParticleSystemAutoDestroy": {"OnlyDeactivate": true}}])");
  int completions = 0;
  game.Get<ParticleSystemAutoDestroy>("Burst").OnParticleSystemComplete =
      Callback<>::Ownerless([&] { ++completions; });

  for (int play = 1; play <= 2; ++play) {
    game["Burst"].SetActive(true);
    // The particle lives 1.2 s, so at 1.4 s it is already dead while its node is still on; by 1.6
    // s the next look has switched the node off. The two waits lie on either side of that look and
    // must move with it.
    game.Wait(1.4f);
    EXPECT_TRUE(game["Burst"].IsActiveSelf());
    game.Wait(0.2f);
    EXPECT_FALSE(game["Burst"].IsActiveSelf());
    EXPECT_EQ(completions, play);
  }
}

TEST(EffectLifetime, OnlyTheRealTimeKindsEndDuringAPause) {
  Driver game("");
  game.Load(R"([
    {"name": "Game", "ParticleEmitter": {"playsAtOnce": false}, "ParticleSystemAutoDestroy": {}},
    {"name": "Real", "ParticleEmitter": {"playsAtOnce": false}, "AutoDestroyParticle": {}},
    {"name": "Nest", "AutoDestroyWhenNoChildren": {}, "children": [{"name": "Egg"}]}])");
  // The checks below read these references as false once their node is gone, so they are taken
  // while all three nodes exist.
  const Ref<Node> onGameTime = game["Game"], onRealTime = game["Real"], nest = game["Nest"];

  Clock::SetScale(0);
  game.Wait(1);
  EXPECT_TRUE(onGameTime && !onRealTime && nest);
  // Without its only child the nest has to end within 0.6 s, although game time stands still.
  Destroy(game["Nest/Egg"]);
  game.Wait(0.6f);
  EXPECT_TRUE(onGameTime && !nest);
  Clock::SetScale(1);
  game.Wait(0.6f);
  EXPECT_FALSE(onGameTime);
}

TEST(EffectLifetime, AnEffectOfSeveralEmittersEndsOnceAfterTheLast) {
  Driver game("");
  game.Load(R"([{"name": "Effect",
    "ParticleSystemController": {"_transform": ".", "list_ParticleSystemDestroy": "./*"},
    "children": [
      {"name": "A", "ParticleEmitter": {"burst": 1, "life": 2}, "ParticleSystemDestroy": {}},
      {"name": "B", "ParticleEmitter": {"burst": 1, "life": 1}, "ParticleSystemDestroy": {}}]}])");
  const Ref<ParticleSystemController> effect = game.Get<ParticleSystemController>("Effect");
  int completions = 0;
  effect->OnParticleSystemControllerComplete = Callback<>::Ownerless([&] { ++completions; });
  effect->Init({5, 6, 7});

  // A lives 2 s and B 1 s. At 1.8 s B has run out and the effect must still stand where Init() put
  // it; at 2.2 s A has run out too and the effect is gone, with one completion and not one for
  // each emitter.
  game.Wait(1.8f);
  EXPECT_EQ(effect->node().Position(), Vec3(5, 6, 7));
  game.Wait(0.4f);
  EXPECT_FALSE(effect);
  EXPECT_EQ(completions, 1);
}

TEST(Forcefield, KeepsTheLatestHitsAndLetsThemFade) {
  Driver game("");
  game.Load(R"([{"name": "Shield", "position": [100, 0], "RippleRenderer": {"size": [300, 200]},
                 "Forcefield_Mobile": {"shield": "."}}])");
  auto& field = game.Get<Forcefield_Mobile>("Shield");
  const auto& marks = game.Get<RippleRenderer>("Shield").marks;
  const auto lightAt = [&](Vec2 at) { return Stage::ColorAt(game.Shot(), at).g; };
  game.Wait(0.2f);
  const float dark = lightAt({110, 0});

  field.OnHit({110, 0, 0}, 3);
  // Marks are kept relative to the shield: 110 in the world less the shield's own 100 gives 10.
  EXPECT_EQ(marks[0].point, Vec3(10, 0, 0));
  game.Tick();
  EXPECT_NEAR(marks[0].strength, 0.967f, 0.001f);
  EXPECT_GT(lightAt({110, 0}), dark + 0.3f);
  // This point is 80 from the hit but still on the shield, which reaches from -50 to 250. It must
  // look just like the shield before the hit.
  EXPECT_EQ(lightAt({30, 0}), dark);
  field.OnHit({120, 0, 0}, 1);
  EXPECT_EQ(marks[1].strength, 0) << "too soon after the first";

  for (float x : {120, 130, 140}) {
    game.Wait(0.15f);
    field.OnHit({x, 0, 0}, 1);
  }
  // After the hits at 120, 130 and 140 this entry holds 140 - 100 = 40, so the first hit, at 10,
  // has given up its place.
  EXPECT_EQ(marks[0].point.x, 40);
  game.Wait(5);
  EXPECT_EQ(marks[0].strength, 0);
}

TEST(Forcefield, MarksContactsAndCorrectsAnUnevenScale) {
  Driver game("");
  game.Load(R"([
    {"name": "Shield", "scale": [2, 1], "RippleRenderer": {}, "BoxCollider": {"size": [100, 100]},
     "Forcefield": {"Field": ".", "CollisionEnter": true, "FixNonUniformScale": true}},
    {"name": "Ball", "position": [200, 0], "CircleCollider": {"radius": 10},
     "RigidBody": {"velocity": [-200, 0], "gravityScale": 0}}])");
  // The box is 100 wide and scaled by 2, so its edge is at x = 100. The ball has 200 - 10 - 100 =
  // 90 to go at 200 per second and touches after about 0.45 s, well within this wait.
  game.Wait(1);

  const auto& marks = game.Get<RippleRenderer>("Shield").marks;
  // In the shield's own scaled space the edge would be at 50; the corrected mark has to be near
  // 100.
  EXPECT_NEAR(marks[0].point.x, 100, 3);
  EXPECT_GT(marks[0].strength, 0);
  EXPECT_EQ(marks[1].strength, 0) << "resting on it is no further hit";
}

}  // namespace
}  // namespace orlo
