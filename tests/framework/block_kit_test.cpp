/*
 * Drops, strikes, taps and ages blocks in a small simulated world and checks the life, events and
 * nodes that are left. Tests write their scene as JSON text: Block makes one object, LoadBlocks
 * joins the objects to the shared world and loads them, and Get finds a block again by its node's
 * name. Time passes only through the stage, by Tick, Wait or WaitUntil, so effects that need a
 * step are checked after one of these. The pause, the press-only state and the fragment count and
 * cap are reached through static calls rather than through a node, so a test that depends on one
 * sets it first.
 */
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/data.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "framework/extras/block.h"
#include "framework/extras/block_mass_life.h"
#include "framework/extras/fragment_spawner.h"
#include "framework/scheduling/pause_manager.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

// Blocks in metres: a metre a unit, real gravity, a floor 2 m below the blocks' feet.
constexpr std::string_view kWorld = R"(
  {"name": "Physics", "PhysicsSettings": {"unitsPerMetre": 1, "gravity": [0, -9.81]}},
  {"name": "Floor", "position": [0, -3], "BoxCollider": {"size": [40, 1]}})";

// The text starts with a comma because it is appended to objects already in the array. The text in
// extra lands inside the block component, right after its first field, so it too must start with a
// comma. Doubled braces are how fmt writes a literal brace. The collider is 0.5 high and the
// floor's top is at -3 + 0.5 = -2.5, so a block at y -2.25 rests on the floor and one at -0.25 has
// 2 m to fall.
std::string Block(std::string_view name, std::string_view kind, float x, float y,
                  std::string_view extra = "") {
  return fmt::format(
      R"(, {{"name": "{}", "position": [{}, {}], "{}": {{"m_automaticDestroyPolitic": "DontDestroy"{}}},
           "RigidBody": {{"mass": 1}}, "BoxCollider": {{"size": [1, 0.5]}}}})",
      name, x, y, kind, extra);
}

class BlockKit : public PointerStage {
 protected:
  // An empty string is fine and loads the bare world; other text must start with a comma, as
  // Block's does.
  void LoadBlocks(const std::string& blocks) { Load(fmt::format("[{}{}]", kWorld, blocks)); }
  // The qualified name is needed: inside this unnamed namespace a plain Block means the function
  // above, which hides the class.
  orlo::Block& Get(std::string_view name) { return stage.Get<orlo::Block>(name); }
};

// One fall onto the floor: the floor strikes back with the block's own attack, 1.5 times, and
// the block's defense takes its share. Metal hardly notices what cracks glass.
TEST_F(BlockKit, OneFallDamagesEachMaterialByItsAttackAndDefense) {
  struct Case {
    std::string kind;
    float attack, defense;
  };
  const std::vector<Case> cases{
      {"BlockGlass", 0.7f, 0.6f},
      {"BlockWood", 1, 0.7f},
      {"BlockStone", 0.7f, 0.8f},
      {"BlockMetal", 0.8f, 0.05f},
  };
  std::string blocks;
  for (int i = 0; i < std::ssize(cases); ++i) {
    // The centres are at x -6, -2, 2 and 6, so blocks 1 m wide fall without touching one another.
    blocks += Block(cases[i].kind, cases[i].kind, -6.0f + 4 * i, -0.25f);
  }
  LoadBlocks(blocks);
  // Minus one stands for "not hit yet"; the callback relies on it to keep the first hit and ignore
  // later ones.
  std::vector<float> speeds(cases.size(), -1), damages(cases.size(), -1);
  for (int i = 0; i < std::ssize(cases); ++i) {
    // The index is captured by value because the loop is over before a callback runs, while the
    // vectors are shared by reference so the checks below see what was written.
    Get(cases[i].kind)
        .OnDamaged.Add(Callback<void(DamageEventArgs&)>::Ownerless([&, i](DamageEventArgs& args) {
          if (damages[i] >= 0) return;
          damages[i] = args.Damage();
          speeds[i] = glm::length(args.Sender()->OldVelocity());
        }));
  }
  // The fall takes about 0.64 s, which leaves more than half a second of resting contact to show
  // that it costs no life.
  stage.Wait(1.5f);

  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(cases[i].kind);
    const orlo::Block& block = Get(cases[i].kind);
    EXPECT_FLOAT_EQ(block.Attack(), cases[i].attack);
    EXPECT_FLOAT_EQ(block.Defense(), cases[i].defense);
    // Falling 2 m: about 6.3 m/s at the floor.
    EXPECT_NEAR(speeds[i], std::sqrt(2 * 9.81f * 2), 0.4f);
    // Mass times speed times 1.5. At 6.26 m/s this is about 9.4, so glass loses 0.6 * 9.4 * 0.7 *
    // 1.5, about 5.9 of its 10, and metal 0.05 * 9.4 * 0.8 * 1.5, about 0.56. The two bounds at
    // the end of the test follow from these.
    const float impact = 1 * speeds[i] * 1.5f;
    EXPECT_NEAR(damages[i], cases[i].defense * impact * cases[i].attack * 1.5f, 1e-3f);
    // The resting contact that follows adds nothing.
    EXPECT_NEAR(block.CurrentLife(), 10 - damages[i], 1e-3f);
  }
  EXPECT_GT(Get("BlockMetal").CurrentLife(), 9);
  EXPECT_LT(Get("BlockGlass").CurrentLife(), 5);
}

TEST_F(BlockKit, ABodyThatIsNoBlockDealsNoDamageAndABlockStrikesWithItsAttack) {
  LoadBlocks(
      Block("Target", "BlockGlass", 0, -2.25f) +
      R"(, {"name": "Ball", "position": [-3, -2.25], "RigidBody": {"velocity": [8, 0], "gravityScale": 0},
                   "CircleCollider": {"radius": 0.25}})" +
      Block("Other", "BlockGlass", 6, -2.25f) +
      Block("Striker", "BlockWood", 9, -2.25f, R"(, "m_maxLife": 1000)"));
  // Without gravity the striker keeps to its line. It has 2 m of free space before Other and
  // covers it in a quarter of a second, well within the wait.
  stage.Get<RigidBody>("Striker").gravityScale = 0;
  stage.Get<RigidBody>("Striker").velocity = {-8, 0};
  stage.Wait(1);
  EXPECT_FLOAT_EQ(Get("Target").CurrentLife(), 10);
  EXPECT_LT(Get("Other").CurrentLife(), 10);
}

TEST_F(BlockKit, LifeShowsItsDamagePictureAndDeathBreaksTheBlockOnce) {
  LoadBlocks(Block("Glass", "BlockGlass", 0, -2.25f,
                   R"(, "m_damageSprites": ["White", "White", "White"])"));
  orlo::Block& glass = Get("Glass");
  int died = 0;
  glass.OnDie.Add(Callback<void()>::Ownerless([&] { ++died; }));
  // Glass lets 0.6 of a blow through: 0.1 becomes 0.06 here and 0.4 becomes 0.24 below, while true
  // damage skips that factor.
  EXPECT_FLOAT_EQ(glass.ApplySimpleDamage(0.1f), 0.06f);             // Any positive damage counts.
  EXPECT_FLOAT_EQ(glass.ApplyDamage(0.4f, false, false, false), 0);  // 0.24 is under 0.3.
  EXPECT_FLOAT_EQ(glass.ApplyTrueDamage(0.3f), 0.3f);
  glass.OnDamaged.Add(Callback<void(DamageEventArgs&)>::Ownerless(
      [](DamageEventArgs& args) { args.SetDamage(0); }));
  EXPECT_FLOAT_EQ(glass.ApplyTrueDamage(5), 5);  // Reported, though the handler took it away.
  // 10 - 0.06 - 0.3: neither the blow under the threshold nor the one the handler set to zero has
  // cost life.
  EXPECT_NEAR(glass.CurrentLife(), 9.64f, 1e-4f);
  // The handler must go first, or it would cancel the deadly blow as well.
  glass.OnDamaged.Clear();
  glass.ApplyTrueDamage(20);
  // Two ticks, so that a death reported again on the following step would show in the count.
  stage.Tick();
  stage.Tick();
  EXPECT_EQ(died, 1);
  EXPECT_FALSE(World::FindNode("Glass"));
}

// A block's full life follows its body's mass, and a worn block keeps its share of life.
TEST_F(BlockKit, MassGivesABlockItsFullLifeAndWearKeepsItsShare) {
  struct Case {
    std::string name;
    // A lifeBefore of -1 goes into the scene as the current life and ends as a full one. Full life
    // is mass times lifePerMass: 0.5 * 10 = 5 for Light. Worn starts with 4 of the usual 10, and
    // 0.4 of its new 20 is 8.
    float mass, lifePerMass, lifeBefore;
    float maxLife, life;
  };
  const std::vector<Case> cases{
      {"Light", 0.5f, 10, -1, 5, 5},
      {"Heavy", 3, 10, -1, 30, 30},
      {"Worn", 2, 10, 4, 20, 8},  // 40 % left.
      {"Tough", 1, 25, -1, 25, 25},
  };
  std::string blocks;
  for (int i = 0; i < std::ssize(cases); ++i) {
    const Case& each = cases[i];
    // These nodes have no collider and no gravity, so no contact can change their life before it
    // is checked.
    blocks += fmt::format(
        R"(, {{"name": "{}", "position": [{}, 0], "RigidBody": {{"mass": {}, "gravityScale": 0}},
             "BlockWood": {{"m_automaticDestroyPolitic": "DontDestroy", "_currentLife": {}}},
             "BlockMassLife": {{"m_lifePerMass": {}}}}})",
        each.name, 3 * i, each.mass, each.lifeBefore, each.lifePerMass);
  }
  blocks += R"(, {"name": "Bodiless", "BlockWood": {"m_automaticDestroyPolitic": "DontDestroy"},
                  "BlockMassLife": {}})";
  LoadBlocks(blocks);
  stage.Tick();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_FLOAT_EQ(Get(each.name).MaxLife(), each.maxLife);
    EXPECT_FLOAT_EQ(Get(each.name).CurrentLife(), each.life);
  }
  EXPECT_FLOAT_EQ(Get("Bodiless").MaxLife(), 10) << "no body, no change";

  // The same blow that breaks the light block leaves the heavy one standing.
  Get("Light").ApplyTrueDamage(6);
  Get("Heavy").ApplyTrueDamage(6);
  stage.Tick();
  stage.Tick();
  EXPECT_FALSE(World::FindNode("Light"));
  EXPECT_FLOAT_EQ(Get("Heavy").CurrentLife(), 24);
}

TEST_F(BlockKit, ATapDestroysGlassButNotMetalNorWhilePausedOrStabilising) {
  LoadBlocks(Block("Glass", "BlockGlass", -2, 0) + Block("Metal", "BlockMetal", 2, 0) +
             R"(, {"name": "Calm", "PhysicsStabilizerScheduler": {"enabled": false}})");
  // The blocks must still be where the taps land, so they may not fall.
  for (const char* name : {"Glass", "Metal"}) stage.Get<RigidBody>(name).gravityScale = 0;
  int destroyed = 0;
  Get("Glass").OnDestroyedByUser.Add(Callback<void()>::Ownerless([&] { ++destroyed; }));

  PauseManager::Pause();
  stage.Tap({-2, 0});
  EXPECT_EQ(destroyed, 0);
  PauseManager::Resume(true);

  auto& calm = stage.Get<PhysicsStabilizerScheduler>("Calm");
  // Enabling the scheduler switches press-only on at once, without a tick in between.
  calm.SetEnabled(true);
  EXPECT_TRUE(orlo::Block::GlobalPressOnly());
  stage.Tap({-2, 0});
  EXPECT_EQ(destroyed, 0);
  stage.Wait(0.2f);
  EXPECT_FALSE(orlo::Block::GlobalPressOnly());

  stage.Tap({2, 0});
  stage.Tap({-2, 0});
  stage.Wait(0.1f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(World::FindNode("Glass"));
  EXPECT_TRUE(World::FindNode("Metal"));
}

TEST_F(BlockKit, TheStabiliserStopsEveryBodyWhenItEnds) {
  LoadBlocks(Block("Wood", "BlockWood", 0, 2) +
             R"(, {"name": "Calm", "PhysicsStabilizerScheduler": {}})");
  // Gravity gives about 0.49 m/s in 0.05 s, just past the 0.4 asked for below. The block starts
  // more than 4 m above the floor, so it is the stabiliser and not a landing that stops it.
  stage.Wait(0.05f);
  EXPECT_TRUE(orlo::Block::GlobalPressOnly());
  // A reference to the live body, so the later check reads the velocity as it is by then.
  const RigidBody& body = stage.Get<RigidBody>("Wood");
  EXPECT_LT(body.velocity.y, -0.4f);  // Falling, a little.
  ASSERT_TRUE(stage.WaitUntil([] { return !orlo::Block::GlobalPressOnly(); }, 0.2f));
  EXPECT_GT(body.velocity.y, -9.81f / 60 - 0.01f);  // Stopped, and at most a tick of falling.
}

// The standard camera shows 1365 x 768 units; the outer limits lie five views beyond.
TEST_F(BlockKit, OutOfBoundsABlockLeavesAfterItsDestroyTime) {
  LoadBlocks(Block("Near", "BlockWood", 1365 * 4, 0) + Block("Far", "BlockWood", 1365 * 6, 0));
  for (const char* name : {"Near", "Far"}) {
    // Block writes DontDestroy into the scene, so the policy under test has to be set after
    // loading.
    Get(name).SetAutomaticDestroyPolitic(AutomaticDestroyEnum::DestroyWhenOutOfBounds);
    stage.Get<RigidBody>(name).gravityScale = 0;
  }
  // Far is still there after 0.9 s and gone after 1.1 s, which brackets the destroy time.
  stage.Wait(0.9f);
  EXPECT_TRUE(World::FindNode("Far"));
  stage.Wait(0.2f);
  EXPECT_FALSE(World::FindNode("Far"));
  EXPECT_TRUE(World::FindNode("Near"));
}

class Fragments : public BlockKit {
 protected:
  void SetUp() override {
    LoadBlocks(Block("Glass", "BlockGlass", 0, 0));
    // The node owns the spawner; the fixture keeps a plain pointer that is good for as long as
    // Glass exists.
    spawner = &stage["Glass"].AddComponent<FragmentSpawner>();
    spawner->SpriteList() = {Sprite::FromData(Data::Parse(R"("White")", "test"))};
  }
  FragmentSpawner* spawner = nullptr;
};

TEST_F(Fragments, ABurstTakesOnlyTheRoomLeftUnderTheCapAndPiecesCountOffWhenTheyFade) {
  // A burst makes five pieces. With a cap of 7 the second one has room for two.
  FragmentSpawner::SetMaxAmountOfFragmentsInScene(7);
  spawner->SpawnFragments();
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 5);
  spawner->SpawnFragments();
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 7);
  EXPECT_EQ(Named("Frag"), 7u);
  stage.Wait(1.7f);  // 0.5 s opaque, 1 s of fading.
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 0);
  EXPECT_TRUE(Named("Frag") == 0);
  EXPECT_TRUE(Named("FragmentContainer") == 0);
}

TEST_F(Fragments, APiecePastTheCapIsRemovedAndCountedOffOnlyOnce) {
  FragmentSpawner::SetMaxAmountOfFragmentsInScene(2);
  spawner->SpawnFragments();
  ASSERT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 2);
  Node& extra = Node::Create("Extra");
  // Added by hand, the piece does not pass through the spawner, so the component itself has to
  // notice the cap. It is not counted in, and its removal must not count one off, or the total
  // would drop to 1.
  extra.AddComponent<Fragment>();  // The third: over the cap.
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 2);
  stage.Wait(0.1f);
  EXPECT_FALSE(World::FindNode("Extra"));
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 2);
  // So a further burst still finds no room.
  spawner->SpawnFragments();
  EXPECT_EQ(FragmentSpawner::CurrentAmountOfFragmentsInScene(), 2);
}

TEST_F(BlockKit, AShapeFamilyIsFoundByTheFirstWordOfTheNameThatFits) {
  LoadBlocks("");
  struct Case {
    std::string name, family;
  };
  // A family is a list of words joined by underscores. Wheel, the second word of Glass_Wheel,
  // selects the family that contains it. Box_TriangleRect has two words that fit and the earlier
  // one wins. A name without a fitting word gives an empty family.
  for (const Case& c : std::vector<Case>{{"Glass_Wheel", "Circle_Wheel_Ellipse"},
                                         {"Box_TriangleRect", "Square_Box_Bar_Brick"},
                                         {"TriangleEqui_1", "TriangleEqui"},
                                         {"Plank", ""}}) {
    Node& node = Node::Create(c.name);
    EXPECT_EQ(BlockKitUtils::FindShapeName(&node), c.family) << c.name;
  }
  Node& bar = Node::Create("Wood_Bar_2");
  EXPECT_TRUE(BlockKitUtils::ObjectIsFromThisShape(&bar, "Square_Box_Bar_Brick"));
  EXPECT_FALSE(BlockKitUtils::ObjectIsFromThisShape(&bar, "TriangleRect"));
  // An empty shape accepts a node whatever family it has, but a null node is refused even then.
  EXPECT_TRUE(BlockKitUtils::ObjectIsFromThisShape(&bar, ""));
  EXPECT_FALSE(BlockKitUtils::ObjectIsFromThisShape(nullptr, ""));
}

}  // namespace
}  // namespace orlo
