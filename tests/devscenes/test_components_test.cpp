/*
 * Builds small scenes from JSON text, or opens a developer scene by name, plays them through
 * Driver with taps, drags, keys and waits, and then reads the components and nodes that result.
 * The test of the block reader alone needs no scene and calls it on a made-up image. The order of
 * steps carries meaning: a check right after an input covers what happens at once, and one after a
 * wait covers what comes later. A reference from Get belongs to the scene loaded at that time, so
 * it must be looked up again after another Load.
 */
#include "devscenes/test_components.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "framework/input/watch_touchable_objects.h"
#include "levels/level10/garden.h"

namespace orlo {
namespace {

// One node without the array's brackets: a scene that uses it adds "[" before and its own nodes
// and "]" after. Passing data() as a C string works only because this views a whole literal, which
// ends in a null.
constexpr std::string_view kRoot = R"(
  {"name": "Root", "TouchableObjectController": {},
   "GamesMainTouchableController": {"script_TouchableObjectController": "."}})";

// A throw leaves with the finger's speed, but never faster than the limit on either axis.
TEST(ThrowTest, AThrowLeavesWithTheDragSpeedLimitedOnEachAxis) {
  Driver game("");
  game.Load(std::string("[") + kRoot.data() + R"(,
    {"name": "Ball", "BoxCollider": {"size": [100, 100]}, "Level_10_Test": {"obj": "/Ball"}}])");
  auto& ball = game.Get<Level_10_Test>("Ball");
  WatchTouchableObjects record(game["Ball"], touchType::touchTestBy_collider, &ball, true, -10);
  ball.OnTouchDown(record);
  ASSERT_TRUE(ball.seflRigidbody2D);
  EXPECT_TRUE(ball.seflRigidbody2D->isRotationFrozen);
  EXPECT_EQ(ball.seflRigidbody2D->gravityScale, 0);
  // Only x is over the limit of 700, so y must stay at -300. Scaling the whole vector down to the
  // limit would give about -233 instead.
  record.VelocityMovement = {900, -300, 0};
  ball.OnTouchUp(record);
  EXPECT_EQ(ball.seflRigidbody2D->velocity, Vec2(700, -300));
  EXPECT_EQ(ball.seflRigidbody2D->gravityScale, 100);
  // The spin may go either way, so only its size is checked.
  const float spin = std::abs(ball.seflRigidbody2D->angularVelocity);
  EXPECT_TRUE(spin >= 50 && spin <= 149) << spin;

  // Played by a finger: the drag moves the ball, and the release throws it.
  game.Load(std::string("[") + kRoot.data() + R"(,
    {"name": "Ball", "BoxCollider": {"size": [100, 100]}, "Level_10_Test": {"obj": "/Ball"}}])");
  game.Tick();
  // 300 in 0.3 s averages 1000 a second, but the speed at release depends on how the drag is
  // sampled, so the check below only asks for more than 100.
  game.Drag({0, 0}, {300, 0}, 0.3f);
  game.Up();
  auto& thrown = game.Get<Level_10_Test>("Ball");
  ASSERT_TRUE(thrown.seflRigidbody2D);
  EXPECT_GT(thrown.seflRigidbody2D->velocity.x, 100);
}

// Holds the driver and the plane template, which is registered before any scene names it in
// prefab_plane.
class SpriteCut : public testing::Test {
 protected:
  SpriteCut() : game("") {
    game.AddResource("Templates/Plane.json",
                     R"({"name": "Plane", "MeshRenderer": {"mesh": "Quad"}})");
  }
  // The scale goes to x and y, while z stays 1. Doubled braces are fmt's escape for the JSON's
  // own.
  void LoadPicture(float scale) {
    game.Load(fmt::format(R"([{{"name": "Picture", "scale": [{0}, {0}, 1],
                              "SpriteRenderer": {{"sprite": "Test_Pictures/flag"}}}},
                             {{"name": "Cut", "TestSprite": {{"sprite": "/Picture",
                                                             "prefab_plane": "Plane"}}}}])",
                          scale));
    game.Tick();
  }
  // Keeps the order of World::Nodes(), on which the tests rely when they take index 0 for the
  // first block and 1 for its neighbour in y.
  std::vector<Node*> Planes() const {
    std::vector<Node*> planes;
    for (Node* node : World::Nodes()) {
      if (node->name == "Plane") planes.push_back(node);
    }
    return planes;
  }
  Driver game;
};

// The flag's picture is 200 x 100: 64 blocks of 25 x 12, the last 4 rows of pixels left out.
TEST_F(SpriteCut, CutsThePictureIntoSixtyFourBlocksLaidOutWhereTheyCameFrom) {
  LoadPicture(1);
  const auto planes = Planes();
  ASSERT_EQ(planes.size(), 64u);
  const auto* renderer = planes[0]->Get<MeshRenderer>();
  EXPECT_EQ(renderer->material->texture->Width(), 25);
  EXPECT_EQ(renderer->material->texture->Height(), 12);
  // A plane sits at its block's centre: the picture's left edge at -100 plus half of 25, and its
  // bottom at -50 plus half of 12. The next block in y is 12 higher, at -50 + 18.
  EXPECT_NEAR(planes[0]->Position().x, -100 + 12.5f, 1e-3);
  EXPECT_NEAR(planes[0]->Position().y, -50 + 6, 1e-3);
  EXPECT_NEAR(planes[1]->Position().y, -50 + 18, 1e-3) << "y runs inside x";
  // A tenth of the block's width of 25, mirrored in x.
  EXPECT_NEAR(planes[0]->LocalScale().x, -2.5f, 1e-4);
}

// Shown twice as large, the picture is still read only up to its own edge.
TEST_F(SpriteCut, AScaledPictureIsReadNoFurtherThanItsOwnEdge) {
  LoadPicture(2);
  // The size is in the texture's pixels, whatever the node's scale. Taken from the drawn size of
  // 400 x 200, blocks would be 50 wide and reach past the image.
  EXPECT_EQ(game.Get<TestSprite>("Cut").PictureSize(), glm::ivec2(200, 100));
  const auto planes = Planes();
  ASSERT_EQ(planes.size(), 64u);
  EXPECT_EQ(planes[0]->Get<MeshRenderer>()->material->texture->Width(), 25);
  EXPECT_THAT(game.UnexpectedFaults(), testing::IsEmpty());
}

TEST(TestSpriteBlocks, ABlockReadsItsRowsAndColumnsRowByRow) {
  // A 4 x 2 picture whose colours count its pixels.
  std::vector<Color> image;
  for (int i = 0; i < 8; ++i) image.push_back({static_cast<float>(i), 0, 0, 1});
  // With blocks of 2 x 1, block (1, 1) starts at column 2 of row 1. In a picture 4 wide that is
  // pixel 1 * 4 + 2 = 6, followed by 7.
  const auto block = TestSprite::GetBloc({2, 1}, {1, 1}, {4, 2}, image);
  ASSERT_EQ(block.size(), 2u);
  EXPECT_EQ(block[0].r, 6);
  EXPECT_EQ(block[1].r, 7);
}

TEST(GarbageBoom, ATapShowsWhatItHidAndTheGarbageGoes) {
  Driver game("");
  game.Load(R"([{"name": "Garbage", "BoxCollider": {"size": [100, 100]},
                 "TestGarbageBoom": {"boogGO": "Hidden", "useTouchBy": "touchTestBy_collider"},
                 "children": [{"name": "Hidden", "active": false}]}])");
  game.Tap({0, 0});
  game.Tick();
  EXPECT_FALSE(World::FindNode("Garbage"));
  Node* hidden = World::FindNode("Hidden");
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->IsActiveInHierarchy());
  // Hidden began as a child of the garbage and would have gone with it, so it must have been moved
  // to the top level first.
  EXPECT_EQ(hidden->Parent(), nullptr);
}

// The plant wears the square's colour from the start; Space dresses it again at once, and G grows
// it a step and dresses it a moment later.
TEST(MeshRendererTest, DressesThePlantsSkeletonAtStartAtSpaceAndJustAfterAGrowthStep) {
  Driver scene("Framework_TestMeshRenderer", {.size = {1024, 768}});
  auto& swatch = scene.Get<MeshRenderer>("Swatch");
  auto& plant = scene.Get<Level_10_Plant>("Plant");
  const Skeleton& skeleton = *plant.skeletonAnimation;
  EXPECT_EQ(skeleton.color, swatch.color);
  // White is the colour of a skeleton that nothing has dressed, so with a white swatch the check
  // above would pass even if no colour were handed over.
  ASSERT_NE(swatch.color, kWhite);
  scene.Wait(1);
  ASSERT_EQ(plant.curAnimPhase, 1) << "the scene sows it with its first clip";

  const Color blue{0.4f, 0.6f, 1, 1};
  swatch.color = blue;
  scene.Press(Key::Space);
  EXPECT_EQ(skeleton.color, blue);
  EXPECT_EQ(skeleton.Current(0)->Name(), "Part_1") << "Space grows nothing";

  // A third colour tells the late dressing after G from the one Space has already done.
  const Color pink{1, 0.6f, 0.8f, 1};
  swatch.color = pink;
  scene.Press(Key::G);
  EXPECT_EQ(skeleton.Current(0)->Name(), "Part_2");
  EXPECT_EQ(skeleton.color, blue) << "not yet";
  // Together with the check before it, this puts the dressing after the key press but within 0.12
  // s.
  scene.Wait(0.12f);
  EXPECT_EQ(skeleton.color, pink);
  EXPECT_THAT(scene.UnexpectedFaults(), testing::IsEmpty());

  // Without a mesh renderer nothing passes, and G still grows the plant.
  Driver bare("");
  bare.Load(R"([{"template": "Level_10_Plant_Strawberry", "name": "Plant"},
                {"name": "Dresser", "TestMeshRenderer": {"script_Plant": "/Plant",
                                                         "list_Skeleton": ["/Plant"]}}])");
  bare.Press(Key::G);
  // Longer than the 0.12 s above, so a late dressing would have shown by now.
  bare.Wait(0.2f);
  EXPECT_EQ(bare.Get<Skeleton>("Plant").color, kWhite);
  // Nothing has sown this plant, so its first step brings the first clip, where the sown one above
  // went on to the second.
  EXPECT_EQ(bare.Get<Skeleton>("Plant").Current(0)->Name(), "Part_1");
}

// The robot stands frozen at 1 s into its wave, and a frame later the plane shows the capture.
TEST(ScreenShotTest, FreezesThePoseAndShowsWhatTheSecondCameraSaw) {
  Driver game("");
  game.Load(R"([{"name": "Robot", "Skeleton": {"rig": "Framework_TestRobot"}},
                {"name": "Eye", "position": [0, 0, -100], "Camera": {"enabled": false}},
                {"name": "Screen", "MeshRenderer": {"mesh": "Plane"}},
                {"name": "Shot", "TestScreenShot": {"selfRenderer": "/Screen", "cam": "/Eye",
                                                    "skeletonAnimation": "/Robot"}}])");
  const auto& robot = game.Get<Skeleton>("Robot");
  ASSERT_TRUE(robot.Current(0));
  EXPECT_EQ(robot.Current(0)->Name(), "Animaton1");
  game.Wait(0.5f);
  // Half a second of playing could not reach 1 s, so the time was set rather than played to.
  EXPECT_FLOAT_EQ(robot.Current(0)->time, 1) << "frozen";
  EXPECT_EQ(robot.timeScale, 0);
  const auto& screen = game.Get<MeshRenderer>("Screen");
  ASSERT_TRUE(screen.material && screen.material->texture);
  EXPECT_EQ(screen.material->texture->Width(), 500);
  // A tenth of the capture's 500 pixels along x and z.
  EXPECT_EQ(screen.node().LocalScale(), Vec3(50, 1, 50));

  // The height comes before the width. The camera's size is half the height in whole numbers, so
  // 501 gives 250 and not 250.5.
  const auto odd = TestScreenShot::GetScreenShot(game.Get<Camera>("Eye"), 501, 300);
  EXPECT_EQ(game.Get<Camera>("Eye").orthographicSize, 250);
  EXPECT_EQ(odd->Width(), 300);
  EXPECT_EQ(odd->Height(), 501);
}

}  // namespace
}  // namespace orlo
