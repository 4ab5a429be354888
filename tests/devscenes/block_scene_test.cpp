#include <gmock/gmock.h>

#include "driver/driver.h"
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
  EXPECT_THAT(scene.UnexpectedFaults(), IsEmpty());
}

}  // namespace
}  // namespace orlo
