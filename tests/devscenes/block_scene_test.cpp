#include <fmt/format.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "framework/extras/block.h"

namespace orlo {
namespace {

using ::testing::IsEmpty;

std::vector<std::string> OnPlaceholders() {
  std::vector<std::string> names;
  for (const SpriteRenderer* renderer : World::FindAll<SpriteRenderer>()) {
    if (renderer->sprite && renderer->sprite.texture->isPlaceholder) {
      names.push_back(renderer->node().name);
    }
  }
  return names;
}

// The scene has no atlas service above it, so the kit shows its own pictures: the cracked ones
// after the fall, and those of the pieces that a tap breaks off.
TEST(BlockScene, ShowsItsRealPicturesAsBlocksFallCrackAndBreak) {
  Driver scene("Framework_Blocks", {.size = {1024, 768}});
  EXPECT_THAT(OnPlaceholders(), IsEmpty()) << "at the start";
  scene.Wait(2);
  const auto& wood = scene.Get<SpriteRenderer>("Blocks/Wood_1");
  EXPECT_NE(wood.sprite.name, "wood_0") << "the fall cracks it";
  EXPECT_THAT(OnPlaceholders(), IsEmpty()) << "after the fall";

  const Vec2 at = Stage::ToView(scene["Blocks/Wood_1"].Position());
  scene.Tap(at);
  scene.Wait(0.1f);
  EXPECT_EQ(World::FindNode("Blocks/Wood_1"), nullptr);
  bool pieces = false;
  for (const Node* node : World::Nodes()) pieces |= node->name == "Frag";
  EXPECT_TRUE(pieces);
  EXPECT_THAT(OnPlaceholders(), IsEmpty()) << "with the pieces";

  // The box that fell past the floor's end has left by itself; the balloon still floats over
  // the box it is tied to.
  scene.Wait(4);
  EXPECT_EQ(World::FindNode("Blocks/Wood_3"), nullptr);
  EXPECT_GT(scene["Blocks/Balloon"].Position().y, scene["Blocks/Wood_4"].Position().y + 0.8f);
  EXPECT_THAT(scene.UnexpectedFaults(), IsEmpty());
}

// Each developer scene opens by itself, shows its real pictures, and draws what it is about.
TEST(DeveloperScenes, EachOpensAndDrawsWithoutAFault) {
  for (const char* name :
       {"Framework_Blocks", "Framework_DebugDraw", "Framework_Bezier", "Framework_Lissajous",
        "Framework_TestThrow", "Framework_TestGarbage", "Framework_TestSprite",
        "Framework_TestSkeleton", "Framework_TestScreenShot", "Framework_TestMeshRenderer"}) {
    Driver scene(name, {.size = {1024, 768}});
    scene.Wait(0.6f);
    const Image shot = scene.Shot();
    const Color background = Stage::ColorAt(shot, {-500, 370});
    int drawn = 0;
    for (int x = -500; x < 500; x += 10) {
      for (int y = -370; y < 370; y += 10) {
        const Color at = Stage::ColorAt(shot, {static_cast<float>(x), static_cast<float>(y)});
        drawn += std::abs(at.r - background.r) + std::abs(at.g - background.g) +
                     std::abs(at.b - background.b) >
                 0.1f;
      }
    }
    EXPECT_GT(drawn, 30) << name;
    EXPECT_THAT(scene.UnexpectedFaults(), IsEmpty()) << name;
  }
}

TEST(DeveloperScenes, NoSceneOfTheGameNamesThemOrTheirParts) {
  Driver game("");
  for (const std::string& scene : Resources::List("Scenes", ".json")) {
    if (scene.starts_with("Framework_")) continue;
    const std::string text = Resources::Read("Scenes/" + scene, ".json").value_or("");
    for (const char* part : {"Framework_", "Prefabs/"}) {
      EXPECT_EQ(text.find(part), std::string::npos) << scene << " names " << part;
    }
    for (const char* type :
         {"Block",           "BlockGlass",       "BlockMetal",      "BlockStone",
          "BlockWood",       "BlockMaterial",    "FragmentSpawner", "BlockSelector",
          "BalloonProperty", "TackRope",         "Bezier",          "Lissajous",
          "DebugDrawSample", "TestMeshRenderer", "TestSprite",      "TestSkeleton",
          "TestScreenShot",  "TestGarbageBoom",  "Level_10_Test",   "AtlasPictures"}) {
      const std::string key = fmt::format("\"{}\":", type);
      EXPECT_EQ(text.find(key), std::string::npos) << scene << " has a " << type;
    }
  }
}

}  // namespace
}  // namespace orlo
