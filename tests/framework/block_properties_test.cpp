/*
 * Checks what surrounds a block: behaviours that listen to its events, balloons tied to it by
 * ropes, and the selector that swaps it for another template. Templates are added to the stage as
 * in-memory resources before the code that looks them up runs, then a JSON scene is loaded and
 * driven by taps, ticks and direct calls. The order matters most for BlockSelector, whose folder
 * list is static and read once: a template added after that is not in it. Ropes link the parts,
 * since a rope names its two end nodes and RopesAttached on a block lists the ropes that must
 * follow when the block is replaced.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "framework/extras/block.h"
#include "framework/extras/block_selector.h"
#include "framework/extras/block_special_property.h"
#include "pointer_stage.h"

namespace orlo {
namespace {

using ::testing::ElementsAre;

/// A behaviour that tells what it heard.
class BlockListener : public BlockSpecialProperty {
 public:
  // Naming the base lets the scene set the base's fields, such as m_radiusParticlePrefab, under
  // this type's name.
  static void Describe(TypeBuilder<BlockListener>& type) { type.Base<BlockSpecialProperty>(); }
  void HandleOnDamaged(DamageEventArgs&) override { heard.push_back("damaged"); }
  void HandleOnDie() override { heard.push_back("die"); }
  void OnUserClick() override { heard.push_back("click"); }
  // Kept in the order of arrival, with repeats, so a double subscription would show as a doubled
  // entry.
  std::vector<std::string> heard;
};

// The scale of 2 is there to be recognised on the aura that the behaviour creates.
constexpr std::string_view kAura = R"({"name": "Aura", "scale": [2, 2, 1]})";

class BlockProperties : public PointerStage {
 protected:
  // Both registrations come before any scene is loaded, because the scenes name the type and the
  // template.
  BlockProperties() {
    Types::Add<BlockListener>();
    stage.AddResource("Templates/Aura.json", kAura);
  }
  // The object ends with a comma, so crates can be chained and LoadCrates can close the array with
  // its own node. The listener text goes inside the component and must start with a comma. The
  // collider is 100 wide around x, so a tap at the crate's position hits it.
  static std::string Crate(std::string_view name, float x, std::string_view listener = "") {
    return fmt::format(R"({{"name": "{}", "position": [{}, 0],
                           "Block": {{"m_automaticDestroyPolitic": "DontDestroy"}},
                           "BlockListener": {{"m_radiusParticlePrefab": "Aura"{}}},
                           "BoxCollider": {{"size": [100, 100]}}}}, )",
                       name, x, listener);
  }
  void LoadCrates(const std::string& crates) {
    // The scheduler is loaded disabled, which leaves taps unrestricted until a test enables it.
    Load("[" + crates + R"({"name": "Calm", "PhysicsStabilizerScheduler": {"enabled": false}}])");
  }
  BlockListener& Ear(std::string_view name = "Crate") { return stage.Get<BlockListener>(name); }
};

// Made enabled, it runs both its creation and its enabling: still one subscription, one aura.
TEST_F(BlockProperties, HearsEachBlockEventOnceAndKeepsOneAuraThatFollowsItsEnabling) {
  LoadCrates(Crate("Crate", -200) + Crate("Other", 200));
  EXPECT_EQ(Named("Aura"), 2u);
  ASSERT_TRUE(Ear().CurrentRadiusAura());
  EXPECT_EQ(Ear().CurrentRadiusAura()->Parent(), &stage["Crate"]) << "it moves with the block";
  EXPECT_FLOAT_EQ(Ear().CurrentRadiusAura()->LocalScale().x, 2);

  BlockListener& ear = Ear();
  // The blow takes the block's life, yet only the damage is heard so far. The death is announced
  // by the check that follows.
  stage.Get<orlo::Block>("Crate").ApplyTrueDamage(20);
  EXPECT_THAT(ear.heard, ElementsAre("damaged"));
  stage.Get<orlo::Block>("Crate").CheckIfBlockDied(false);
  EXPECT_THAT(ear.heard, ElementsAre("damaged", "die"));

  Ear("Other").SetEnabled(false);
  stage.Tick();
  // Zero and not one: after this tick the aura of the dead Crate is gone along with that of the
  // disabled Other.
  EXPECT_EQ(Named("Aura"), 0u);
  stage.Get<orlo::Block>("Other").ApplyTrueDamage(1);
  EXPECT_TRUE(Ear("Other").heard.empty()) << "a disabled behaviour hears nothing";
  Ear("Other").SetEnabled(true);
  stage.Tick();
  EXPECT_EQ(Named("Aura"), 1u);
  stage.Get<orlo::Block>("Other").ApplyTrueDamage(1);
  // One entry: the hit taken while disabled was not stored up, and enabling again did not
  // subscribe twice.
  EXPECT_THAT(Ear("Other").heard, ElementsAre("damaged"));
}

TEST_F(BlockProperties, WhileTheStabiliserRunsATapReachesOnlyOneThatAlwaysAcceptsIt) {
  // The field name is spelled this way in the data, and a corrected spelling here would not match
  // it.
  LoadCrates(Crate("Strict", -200) + Crate("Always", 200, R"(, "m_awaysAcceptClick": true)"));
  stage.Get<PhysicsStabilizerScheduler>("Calm").SetEnabled(true);
  ASSERT_TRUE(orlo::Block::GlobalPressOnly());
  stage.Tap({-200, 0});
  stage.Tap({200, 0});
  EXPECT_TRUE(Ear("Strict").heard.empty());
  EXPECT_THAT(Ear("Always").heard, ElementsAre("click"));
  // Longer than the stabiliser runs, so the same tap on Strict now gets through.
  stage.Wait(0.3f);
  stage.Tap({-200, 0});
  EXPECT_THAT(Ear("Strict").heard, ElementsAre("click"));
}

// The balloon comes from the templates, floats at its offset and is tied to the crate.
TEST_F(BlockProperties, PluggingABalloonNamesBothAndTiesThemWithARope) {
  stage.AddResource("Templates/Kit/Balloon.json",
                    R"({"name": "Balloon", "BalloonProperty": {}, "RigidBody": {}})");
  stage.AddResource("Templates/Kit/Rope.json", R"({"name": "Rope", "TackRope": {}})");
  Load(R"json([{"name": "RopesContainer"}, {"name": "BlocksContainer"},
               {"name": "Crate(Selected)", "position": [10, 20, 3], "RigidBody": {}}])json");
  Node& crate = stage["Crate(Selected)"];
  // Balloon and rope are both null, so they are made from Balloon and Rope in the folder given
  // last.
  BalloonUtils::PlugBallonToObject(&crate, nullptr, nullptr, {0, 100}, {0, 100}, true, true, true,
                                   true, "Templates/Kit");
  // The path shows that the new balloon was placed under BlocksContainer, as the rope was under
  // RopesContainer. In the rope's name the crate appears without its "(Selected)" ending.
  Node& balloon = stage["BlocksContainer/Balloon"];
  Node& rope = stage["RopesContainer/Rope[(Crate) to (Balloon)]"];
  EXPECT_NEAR(balloon.Position().x, 10, 1e-3);
  // The crate's y of 20 plus the offset of 100; x and z are taken from the crate unchanged.
  EXPECT_NEAR(balloon.Position().y, 120, 1e-3);
  EXPECT_NEAR(balloon.Position().z, 3, 1e-3);
  EXPECT_TRUE(balloon.Get<BlockSelector>());
  const auto& tack = *rope.Get<TackRope>();
  EXPECT_EQ(tack.ObjectA(), &crate);
  EXPECT_EQ(tack.ObjectB(), &balloon);
  EXPECT_TRUE(tack.IsCreated());
  // The rope's length is the distance between the two ends when it is tied: from y 20 to y 120.
  EXPECT_NEAR(tack.Length(), 100, 1e-3);
  // Neither this component nor the balloon's BlockSelector is in the scene or the template;
  // plugging adds them.
  ASSERT_TRUE(crate.Get<RopesAttached>());
  EXPECT_EQ(crate.Get<RopesAttached>()->PluggedRopes().size(), 1u);
}

// A rope that cannot tie still names both, but the balloon stays where it was, at z 20.
TEST_F(BlockProperties, ARopeThatCannotTieLeavesTheBalloonUntiedAtTheBack) {
  Load(R"json([{"name": "Crate", "position": [10, 20], "RigidBody": {}},
               {"name": "Balloon", "position": [-50, 0], "BalloonProperty": {}},
               {"name": "Cord", "Rope2D": {}}])json");
  // Balloon and rope exist already here, so no template is needed and the folder may be empty.
  BalloonUtils::PlugBallonToObject(&stage["Crate"], &stage.Get<BalloonProperty>("Balloon"),
                                   &stage.Get<Rope2D>("Cord"), {0, 100}, {0, 100}, false, false,
                                   false, false, "");
  EXPECT_TRUE(World::FindNode("Cord[(Crate) to (Balloon)]"));
  const Vec3 balloon = stage["Balloon"].Position();
  // Neither the offset nor the crate's position was applied; only z changed, from 0 to 20.
  EXPECT_EQ(balloon, Vec3(-50, 0, 20));
  EXPECT_TRUE(stage["Balloon"].Get<BlockSelector>());
}

// A taut rope holds a falling crate under its balloon.
TEST_F(BlockProperties, ATautRopePullsBothEndsAndASlackOneNone) {
  Load(R"([{"name": "Crate", "RigidBody": {"gravityScale": 0}},
           {"name": "Balloon", "position": [0, 100], "RigidBody": {"gravityScale": 0}},
           {"name": "Rope", "TackRope": {"m_objectA": "/Crate", "m_objectB": "/Balloon"}}])");
  auto& rope = stage.Get<TackRope>("Rope");
  // The rope is tied while the ends are 100 apart. Without gravity on either body, the push given
  // next is the only thing that can stretch it.
  rope.CreateRope(true);
  stage.Get<RigidBody>("Crate").velocity = {0, -200};
  stage.Wait(1);
  // Untied, the crate would be about 300 below the balloon after this second.
  const float apart = stage["Balloon"].Position().y - stage["Crate"].Position().y;
  EXPECT_LT(apart, 130) << "the rope held";
  EXPECT_LT(stage["Balloon"].Position().y, 100) << "and pulled the balloon down";

  // Both ends now rise at the same speed, so the distance stays the same and the tick has nothing
  // to correct.
  stage.Get<RigidBody>("Crate").velocity = {0, 50};
  stage.Get<RigidBody>("Balloon").velocity = {0, 50};
  const Vec2 before = stage.Get<RigidBody>("Crate").velocity;
  stage.Tick();
  EXPECT_NEAR(stage.Get<RigidBody>("Crate").velocity.y, before.y, 1) << "slack: no pull";
}

class Selector : public PointerStage {
 protected:
  // Added before a scene with a BlockSelector is loaded, since the folders are read once. The
  // width of 2 and the life of 20 differ from the crate's, so the replacement test can tell which
  // values came from the template.
  Selector() {
    stage.AddResource("Templates/Prefabs/Wood/Big_Wood.json",
                      R"({"name": "Big_Wood", "scale": [2, 1, 1],
                          "BlockWood": {"m_maxLife": 20, "m_automaticDestroyPolitic": "DontDestroy"},
                          "RigidBody": {"gravityScale": 0}})");
  }
};

// The real folders are read once, in their order; each holds its material's templates.
TEST_F(Selector, ReadsTheFiveMaterialFoldersOnceAndFindsByName) {
  Load(R"([{"name": "Picker", "BlockSelector": {}}])");
  const auto& folders = BlockSelector::Folders();
  std::vector<std::string> names;
  for (const FolderPrefabs& folder : folders) names.push_back(folder.Folder());
  EXPECT_THAT(names, ElementsAre("Glass", "Metal", "Wood", "Stone", "Balloon"));
  for (const FolderPrefabs& folder : folders) {
    EXPECT_FALSE(folder.PrefabsInFolder().empty()) << folder.Folder();
  }
  EXPECT_EQ(BlockSelector::FindFolderIndexByNameInList("Wood", &folders), 2);
  EXPECT_EQ(BlockSelector::FindFolderIndexByNameInList("Paper", &folders), -1);
  // Only "found" is checked, because the folder also holds the real templates and the position
  // among them may change.
  EXPECT_GE(BlockSelector::FindPrefabIndexByNameInList("Big_Wood", &folders[2].PrefabsInFolder()),
            0);

  // This template arrives after the reading, so the second selector below must leave the count as
  // it was.
  stage.AddResource("Templates/Prefabs/Wood/Later.json", R"({"name": "Later"})");
  const std::size_t before = folders[2].PrefabsInFolder().size();
  Node::Create("Second").AddComponent<BlockSelector>();
  EXPECT_EQ(BlockSelector::Folders()[2].PrefabsInFolder().size(), before) << "no reload";
}

// Outside the editor the selection is found again only when asked to.
TEST_F(Selector, TheSelectionIsFoundAgainFromTheCachedTemplateOnlyWhenForced) {
  Load(R"([{"name": "Picker", "BlockSelector": {}}])");
  auto& picker = stage.Get<BlockSelector>("Picker");
  const auto& wood = BlockSelector::Folders()[2].PrefabsInFolder();
  const int big = BlockSelector::FindPrefabIndexByNameInList("Big_Wood", &wood);
  ASSERT_GE(big, 0);
  // The folder list owns the template and the selector is given a plain pointer to it.
  picker.SetCachedPrefab(wood[big].get());
  picker.CorrectSelectedPrefabIndex(false, true);
  EXPECT_EQ(picker.SelectedFolderIndex(), -1);
  picker.CorrectSelectedPrefabIndex(true, true);
  EXPECT_EQ(picker.SelectedFolderIndex(), 2);
  EXPECT_EQ(picker.SelectedPrefabInFolderIndex(), big);
  EXPECT_EQ(picker.SelectedFolderName(), "Wood");
  EXPECT_EQ(picker.SelectedPrefabName(), "Big_Wood");
  // With no cached template a forced search clears the earlier selection instead of keeping it.
  picker.SetCachedPrefab(nullptr);
  picker.CorrectSelectedPrefabIndex(true, true);
  EXPECT_EQ(picker.SelectedFolderIndex(), -1);
  EXPECT_EQ(picker.SelectedObject(), nullptr);
  EXPECT_EQ(picker.SelectedPrefabName(), "");
}

TEST_F(Selector, ReplacingABlockKeepsItsPlaceMirrorWearAndRopes) {
  Load(R"([{"name": "Crate", "position": [30, 40], "rotation": [0, 0, 15], "scale": [-1, 1, 1],
            "BlockWood": {"m_automaticDestroyPolitic": "DontDestroy"},
            "RigidBody": {"gravityScale": 0}, "BlockSelector": {"m_selectedFolderIndex": 2}},
           {"name": "Balloon", "position": [30, 140], "RigidBody": {"gravityScale": 0}},
           {"name": "Rope", "TackRope": {"m_objectA": "/Crate", "m_objectB": "/Balloon"}}])");
  stage.Get<TackRope>("Rope").CreateRope(true);
  stage.Get<orlo::Block>("Crate").SetCurrentLife(4);  // 40 % of 10.
  Node* prefab = BlockSelector::Folders()[2]
                     .PrefabsInFolder()[BlockSelector::FindPrefabIndexByNameInList(
                         "Big_Wood", &BlockSelector::Folders()[2].PrefabsInFolder())]
                     .get();
  Node* fresh =
      stage.Get<BlockSelector>("Crate").InstantiateObjectByPrefab(prefab, true, true, false);
  ASSERT_NE(fresh, &stage["Crate"]);
  EXPECT_EQ(fresh->name, "Big_Wood(Selected)");
  // The template's width of 2 with the sign of the old crate's -1: the size is the new block's,
  // the mirroring the old one's.
  EXPECT_FLOAT_EQ(fresh->LocalScale().x, -2);
  EXPECT_FLOAT_EQ(fresh->LocalScale().y, 1);
  EXPECT_NEAR(fresh->Position().x, 30, 1e-3);
  EXPECT_NEAR(fresh->Angle(), 15, 1e-3);
  // The share of life is carried over, not the points: 4 of 10 becomes 8 of 20.
  EXPECT_FLOAT_EQ(fresh->Get<orlo::Block>()->CurrentLife(), 8);
  EXPECT_EQ(stage.Get<TackRope>("Rope").ObjectA(), fresh);
  EXPECT_EQ(fresh->Get<BlockSelector>()->CachedPrefab(), prefab);
  EXPECT_EQ(fresh->Get<BlockSelector>()->SelectedFolderIndex(), 2) << "its fields were copied";
  // The old crate is looked for after a tick, which gives its removal time to take effect.
  stage.Tick();
  EXPECT_FALSE(World::FindNode("Crate"));

  // Without a template nothing is replaced, and the block's own node comes back.
  EXPECT_EQ(
      stage.Get<BlockSelector>(fresh->name).InstantiateObjectByPrefab(nullptr, true, true, false),
      fresh);
}

// A scene may list the ropes plugged into a block: those, and only those, move to its successor,
// at whichever end holds the block, its own node or one below it.
TEST_F(Selector, TheRopesThatASceneListsAreTheOnesThatMoveToTheNewBlock) {
  // Listed holds the crate at end A and Hooked holds the crate's child at end B. Unlisted is tied
  // just like Listed and differs only in being absent from the crate's list. The list names ropes
  // that stand later in the scene, so the paths must resolve whatever the order.
  Load(R"([{"name": "Crate", "RigidBody": {"gravityScale": 0}, "BlockSelector": {},
            "RopesAttached": {"m_pluggedRopes": ["/Ropes/Listed", "/Ropes/Hooked"]},
            "children": [{"name": "Hook"}]},
           {"name": "Balloon", "position": [0, 100], "RigidBody": {"gravityScale": 0}},
           {"name": "Fresh", "RigidBody": {"gravityScale": 0}},
           {"name": "Ropes", "children": [
             {"name": "Listed", "Rope2D": {"m_objectA": "/Crate", "m_objectB": "/Balloon"}},
             {"name": "Hooked", "Rope2D": {"m_objectA": "/Balloon", "m_objectB": "/Crate/Hook"}},
             {"name": "Unlisted", "Rope2D": {"m_objectA": "/Crate", "m_objectB": "/Balloon"}}]}])");
  const auto& plugged = stage.Get<RopesAttached>("Crate").PluggedRopes();
  ASSERT_EQ(plugged.size(), 2u);
  EXPECT_EQ(plugged[0].get(), &stage.Get<Rope2D>("Ropes/Listed"));

  Node& fresh = stage["Fresh"];
  stage.Get<BlockSelector>("Crate").AttachAllRopesToNewObject(&fresh);
  EXPECT_EQ(stage.Get<Rope2D>("Ropes/Listed").ObjectA(), &fresh);
  EXPECT_EQ(stage.Get<Rope2D>("Ropes/Listed").ObjectB(), &stage["Balloon"]);
  // The end that was on the child now holds the new block itself, which has no such child.
  EXPECT_EQ(stage.Get<Rope2D>("Ropes/Hooked").ObjectB(), &fresh);
  EXPECT_EQ(stage.Get<Rope2D>("Ropes/Unlisted").ObjectA(), &stage["Crate"]) << "not plugged";
}

}  // namespace
}  // namespace orlo
