/*
 * Checks picking, triggers and rigid bodies on scenes small enough to work out by hand. A test
 * loads a scene, adds a listener component to the nodes of interest, moves or pushes things, lets
 * ticks pass, and compares poses and the contacts heard. Listeners keep their notes until they are
 * taken, so an expectation covers what happened since the previous one. Picking answers from the
 * present poses and needs no tick in between.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/picking.h"
#include "engine/physics/rigid_body.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each enter, exit, hit and part as a note such as "enter Robot", in the order heard.
// Stays are only counted, since they come again with every step.
struct Witness : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(Collider& other, std::span<const Vec2> points) override {
    // Relies on a collision beginning with at least one point.
    point = points.front();
    Note("hit", other);
  }
  void OnCollisionExit(Collider& other) override { Note("part", other); }

  void Note(const std::string& what, Collider& other) {
    notes.push_back(what + " " + other.node().name);
    // Runs last, after the other side's name has been read, because the handler may destroy that
    // side.
    if (then) then();
  }
  std::vector<std::string> Take() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
  std::function<void()> then;
  int stays = 0;
  Vec2 point;
};

// A cast with no direction finds the colliders that cover the point itself.
std::vector<std::string> NamesAt(Vec2 point, std::uint32_t layerMask = ~0u) {
  std::vector<std::string> names;
  for (const ColliderHit& hit : Picking::CastAll(point, Vec2(0), {.layerMask = layerMask})) {
    names.push_back(hit.collider->node().name);
  }
  return names;
}

TEST(PickingTest, SeesThePresentPosesNearestFirst) {
  Stage stage;
  stage.Load(R"([
    {"name": "Bar", "rotation": 90, "scale": [-2, 1], "BoxCollider": {"size": [100, 10], "offset": [10, 0]}},
    {"name": "Ball", "position": [0, 0, -1], "layer": 3, "CircleCollider": {"radius": 20}},
    {"name": "Off", "BoxCollider": {"size": 500, "enabled": false}},
    {"name": "Hidden", "active": false, "BoxCollider": {"size": 500}},
    {"name": "Shrunk", "scale": 0, "BoxCollider": {"size": 500}}])");
  // The bar's size and offset double and its offset flips with the negative scale; turned by 90
  // degrees, it covers x from -5 to 5 and y from -120 to 80. The ball is nearer by its z of -1.
  // The disabled, the inactive and the shrunk collider are never found.
  EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Ball", "Bar"));
  EXPECT_THAT(NamesAt({0, 0}, ~(1u << 3)), ElementsAre("Bar"));
  EXPECT_THAT(NamesAt({0, -115}), ElementsAre("Bar"));
  EXPECT_THAT(NamesAt({0, 85}), IsEmpty());
  // Inside the ball's bounding square but 22.6 from its centre, beyond the radius of 20.
  EXPECT_THAT(NamesAt({16, 16}), IsEmpty());

  stage["Ball"].SetX(-50);
  // No tick follows the move, so the cast must see the new pose. The direction is three units
  // long, yet distances come out in world units: 95 from x = 100 to the bar's side at 5.
  const std::vector<ColliderHit> hits = Picking::CastAll(Vec2(100, 12), Vec2(-3, 0));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 95, 0.001);
  EXPECT_LT(glm::distance(hits[0].normal, Vec2(1, 0)), 0.001);
  // At a height of 12 the circle of radius 20 is sqrt(400 - 144) = 16 wide to each side, so the
  // ray enters at -50 + 16 = -34.
  EXPECT_LT(glm::distance(hits[1].point, Vec2(-34, 12)), 0.001);
  EXPECT_FALSE(Picking::Cast(Vec2(100, 12), Vec2(-1, 0), {.length = 94}));
  EXPECT_FALSE(Picking::Cast(Vec2(100, 12), Vec2(1, 0)));
}

TEST(PickingTest, RaysThroughSpaceMeetVolumes) {
  Stage stage;
  stage.Load(R"([
    {"name": "Box", "position": [0, 0, 10], "BoxVolume": {"size": [40, 40, 4], "center": [100, 0]}},
    {"name": "Wall", "position": [0, 0, 20], "scale": [400, 400, 0],
     "MeshRenderer": {"mesh": "Quad"}, "MeshVolume": {}}])");
  // The box spans x from 80 to 120 and y from -20 to 20, with its front at 10 - 4 / 2 = 8. A ray
  // at x = 121 passes it and reaches the wall at 20.
  const std::pair<Vec2, float> depths[] = {{{100, 0}, 8}, {{119, -19}, 8}, {{121, 0}, 20}};
  for (const auto& [at, z] : depths) {
    const std::optional<VolumeHit> hit = Picking::Cast(Vec3(at, -100), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, Vec3(at, z)), 0.001);
    EXPECT_EQ(hit->normal.z, -1);
  }
  // One unit above the wall's edge at 200; the next ray starts at the same depth but points away.
  EXPECT_FALSE(Picking::Cast(Vec3(0, 201, -100), Vec3(0, 0, 1)));
  EXPECT_FALSE(Picking::Cast(Vec3(0, 0, -100), Vec3(0, 0, -1)));
}

class TriggerTest : public testing::Test {
 protected:
  TriggerTest() {
    stage.Load(R"([
      {"name": "Door", "BoxCollider": {"size": 100, "isTrigger": true}},
      {"name": "Neighbour", "position": [100, 0], "BoxCollider": {"size": 100}},
      {"name": "Robot", "position": [-58, 58], "CircleCollider": {"radius": 10}},
      {"name": "Cat", "position": [-200, 0], "PolygonCollider": {"points": [[0, 0], [9, 0], [0, 9]]}}])");
    door = stage["Door"].AddComponent<Witness>();
    robot = stage["Robot"].AddComponent<Witness>();
    stage.Tick();
  }

  Stage stage;
  Ref<Witness> door, robot;
};

TEST_F(TriggerTest, TellsBothSidesWithoutBodiesAndWhilePaused) {
  EXPECT_THAT(door->Take(), IsEmpty());
  stage["Robot"].SetY(0);
  stage.Wait(4 * Clock::kTick);
  EXPECT_THAT(door->Take(), ElementsAre("enter Robot"));
  // Of the four steps the first is the enter and the other three are stays.
  EXPECT_EQ(door->stays, 3);

  Clock::SetScale(0);
  // Switching a collider counts as leaving and entering even while the clock stands still, but no
  // stays are told meanwhile.
  for (const bool enabled : {false, true}) {
    stage.Get<Collider>("Door").SetEnabled(enabled);
    stage.Wait(0.1f);
  }
  EXPECT_THAT(door->Take(), ElementsAre("exit Robot", "enter Robot"));
  EXPECT_THAT(robot->Take(), ElementsAre("enter Door", "exit Door", "enter Door"));
  EXPECT_EQ(door->stays, 3);
}

TEST_F(TriggerTest, AHandlerMaySwitchOffItsTrigger) {
  door->then = [&] { stage["Door"].SetActive(false); };
  stage["Robot"].SetXY({});
  stage["Cat"].SetXY({});
  stage.Wait(0.1f);
  // The cat has moved in as well, but the door went off in its first handler, so it hears neither
  // the cat nor the robot's exit. The robot is still on and is told of both.
  EXPECT_THAT(door->Take(), ElementsAre("enter Robot"));
  EXPECT_THAT(robot->Take(), ElementsAre("enter Door", "exit Door"));
}

TEST_F(TriggerTest, AHandlerMayDestroyWhatItMeets) {
  // Destroys the collider being reported and one whose contact is still due in the same step. The
  // cat must then not be reported, and nothing may be logged as a fault.
  door->then = [&] {
    DestroyNow(stage["Robot"]);
    DestroyNow(stage["Cat"]);
  };
  stage["Robot"].SetXY({});
  stage["Cat"].SetXY({});
  stage.Wait(0.1f);
  EXPECT_THAT(door->Take(), ElementsAre("enter Robot"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST(BoneTriggerTest, ALampsLightFeelsAFruitOnABoneEveryStepUntilItIsSwitchedOff) {
  Stage stage;
  stage.Load(R"([
    {"name": "Plant", "Skeleton": {"rig": "Test_Doll"}, "children": [
      {"name": "Fruit", "BoneLink": {"bone": "hand"}, "CircleCollider": {"radius": 10, "isTrigger": true}}]},
    {"name": "Lamp", "PolygonCollider": {"points": [[20, 300], [-60, 150], [100, 150]], "isTrigger": true}},
    {"name": "Loose", "position": [-300, 0], "CircleCollider": {"radius": 10, "isTrigger": true}}])");
  Witness& light = stage["Lamp"].AddComponent<Witness>();
  stage.Wait(0.25f);
  EXPECT_THAT(light.Take(), IsEmpty());

  stage.Get<Skeleton>("Plant").Play(0, "Raise");
  // Nobody moves the fruit's node by hand; its link to the bone has to bring the collider along as
  // the animation plays.
  stage.Wait(0.6f);
  EXPECT_THAT(light.Take(), ElementsAre("enter Fruit")) << "the bone carried it into the light";
  // Clears the stays counted while the arm was rising, so that ten ticks must give exactly ten.
  light.stays = 0;
  stage.Wait(10 * Clock::kTick);
  EXPECT_EQ(light.stays, 10);

  stage.Get<Collider>("Lamp").SetEnabled(false);
  stage.Tick();
  EXPECT_THAT(light.Take(), ElementsAre("exit Fruit"));
  // Moved into the light while the lamp is off, so both fruits are found afresh when it comes on.
  stage["Loose"].SetXY({20, 200});
  stage.Get<Collider>("Lamp").SetEnabled(true);
  stage.Tick();
  EXPECT_THAT(light.Take(), ElementsAre("enter Fruit", "enter Loose"));
}

TEST(RigidBodyTest, MovesInWorldUnitsAndDegreesEvenWithoutAShape) {
  Stage stage;
  stage.Load(R"([{"name": "Sky", "position": [10, 0, 3], "scale": 2, "children": [
    {"name": "Star", "RigidBody": {"mass": 2, "gravityScale": 10, "angularVelocity": -90, "angularDrag": 0}}]}])");
  Node& star = stage["Sky/Star"];
  RigidBody& body = *star.Get<RigidBody>();
  body.AddImpulse({300, 0});
  stage.Wait(1);
  // The impulse of 300 on a mass of 2 gives 150 a second, not enlarged by the parent's scale of 2.
  // Gravity is added before each of the 60 steps moves the body, so the fall is 98.1 * 61 / 120 =
  // 49.9 and not the 49.05 of the exact formula.
  EXPECT_LT(glm::distance(star.Position(), Vec3(160, -49.9, 3)), 0.1);
  EXPECT_LT(glm::distance(body.velocity, Vec2(150, -98.1)), 0.01);
  EXPECT_NEAR(star.Angle(), 270, 0.01);

  star.SetX(-500);
  stage.Wait(1);
  // Setting the node's position carries the body along and leaves its speed alone: -500 + 150 =
  // -350.
  EXPECT_NEAR(star.Position().x, -350, 0.1);

  body.MoveTo({-300, -150});
  const Vec2 velocity = body.velocity;
  stage.Tick();
  EXPECT_LT(glm::distance(star.Position(), Vec3(-300, -150, 3)), 0.01);
  // The move takes one tick, and the speed needed for it must not stay with the body.
  EXPECT_EQ(body.velocity, velocity);

  const Vec3 position = star.Position();
  Clock::SetScale(0);
  stage.Wait(1);
  EXPECT_EQ(star.Position(), position);
}

TEST(RigidBodyTest, FruitComesToRestInsideAConcaveBucketUntilThatTurnsTrigger) {
  Stage stage;
  stage.Load(R"([
    {"name": "Bucket", "scale": [-2, 2], "PolygonCollider": {"points":
      [[-50, 50], [-50, -10], [50, -10], [50, 50], [40, 50], [40, 0], [-40, 0], [-40, 50]]}},
    {"name": "Fruit", "position": [0, 300], "RigidBody": {"gravityScale": 100},
     "children": [{"name": "Skin", "CircleCollider": {"radius": 20}}]}])");
  Witness& fruit = stage["Fruit"].AddComponent<Witness>();
  stage.Wait(2);
  // Scaled by 2, the bucket's floor has its top at y = 0, so a radius of 20 rests at 20. A bucket
  // treated as its convex hull would hold the fruit up at the rim.
  EXPECT_NEAR(stage["Fruit"].Position().y, 20, 1.5);
  // The circle sits on a child, yet the listener beside the body hears the hit, and hears it once.
  EXPECT_THAT(fruit.Take(), ElementsAre("hit Bucket"));
  EXPECT_LT(glm::length(fruit.point), 3);

  // Scaling the child has to rebuild the shape in place: a radius of 40 now rests at 40.
  stage["Fruit/Skin"].SetLocalScale({2, 2, 1});
  stage.Wait(1);
  EXPECT_NEAR(stage["Fruit"].Position().y, 40, 1.5);

  stage.Get<Collider>("Bucket").isTrigger = true;
  stage.Wait(1);
  // Turning into a trigger ends the collision and begins an overlap, which ends in turn as the
  // fruit falls through.
  EXPECT_THAT(fruit.Take(), ElementsAre("part Bucket", "enter Bucket", "exit Bucket"));
}

TEST(RigidBodyTest, BodiesShareMomentumByMassAndSurviveOddShapes) {
  Stage stage;
  stage.Load(R"([{"name": "Space", "PhysicsSettings": {"gravity": 0}},
    {"name": "Heavy", "RigidBody": {"mass": 3, "velocity": [200, 0]}, "CircleCollider": {"radius": 10}},
    {"name": "Light", "position": [150, 0], "RigidBody": {}, "CircleCollider": {"radius": 90}},
    {"name": "Odd", "position": [0, 500], "RigidBody": {"mass": 0},
     "CircleCollider": {"radius": 0.01, "offset": [9000, 0]},
     "BoxCollider": {"size": [50, 0]}, "PolygonCollider": {}}])");
  stage.Wait(1);
  // The two move on together: 3 * 200 / (3 + 1) = 150. The light one's mass is 1 in spite of its
  // large circle, so the mass does not come from the shape.
  EXPECT_NEAR(stage.Get<RigidBody>("Light").velocity.x, 150, 1);
  // Removed after the collision, with its partner still there, to check that the contact is let go
  // without a fault.
  DestroyNow(stage["Heavy"]);
  stage.Wait(0.1f);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST(RigidBodyTest, ASceneInMetresSetsItsOwnScaleAndGravity) {
  Stage stage;
  stage.Load(R"([{"name": "Lab", "PhysicsSettings": {"unitsPerMetre": 1, "gravity": [0, -9.81]}},
    {"name": "Floor", "BoxCollider": {"size": [10, 1]}},
    {"name": "Pebble", "position": [0, 2], "RigidBody": {}, "CircleCollider": {"radius": 0.05}}])");
  stage.Wait(0.3f);
  // 9.81 * 0.3 * 0.3 / 2 is 0.44, so the pebble is still in the air at about 1.56.
  EXPECT_NEAR(stage["Pebble"].Position().y, 2 - 9.81 * 0.3 * 0.3 / 2, 0.03) << "a real fall";
  stage.Wait(2);
  // At 100 units a metre the solver's skin alone would hold it a unit above the floor.
  EXPECT_NEAR(stage["Pebble"].Position().y, 0.55, 0.01);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST(RigidBodyTest, AScaleThatIsNoNumberAboveZeroIsRefusedAndTheDefaultHolds) {
  Stage stage;
  stage.Load(R"([{"name": "Lab", "PhysicsSettings": {"unitsPerMetre": 0}},
    {"name": "Ball", "RigidBody": {"gravityScale": 100}, "CircleCollider": {"radius": 10}}])");
  stage.Wait(0.5f);
  EXPECT_THAT(stage.Faults(), ElementsAre(testing::HasSubstr("/Lab: unitsPerMetre")));
  // With the refused value ignored, the default scale gives 981 units a second squared, about 123
  // in half a second.
  EXPECT_NEAR(stage["Ball"].Position().y, -981 * 0.5 * 0.5 / 2, 5);
}

TEST(RigidBodyTest, AFrozenBodyKeepsItsAngleWhateverPushesIt) {
  Stage stage;
  stage.Load(R"([{"name": "Bug", "RigidBody": {"gravityScale": 0, "angularVelocity": 90,
    "isRotationFrozen": true}, "BoxCollider": {"size": 20}}])");
  RigidBody& bug = stage.Get<RigidBody>("Bug");
  for (int i = 0; i < 30; ++i) {
    // Applied off the centre, so the push would also turn a body that is free to turn.
    bug.AddForce({0, 500}, {10, 0});
    stage.Tick();
  }
  EXPECT_EQ(stage["Bug"].Angle(), 0);
  EXPECT_GT(stage["Bug"].Position().y, 0);
  bug.isRotationFrozen = false;
  // Set again after the freeze; half a second at 90 degrees a second then makes 45.
  bug.angularVelocity = 90;
  stage.Wait(0.5f);
  EXPECT_NEAR(stage["Bug"].Angle(), 45, 1);
}

TEST(RigidBodyTest, APickedFruitGetsABodyFollowsTheFingerAtOnceAndFallsWithASpin) {
  Stage stage;
  stage.Load(R"([
    {"name": "Wall", "position": [200, 0], "BoxCollider": {"size": [20, 400]}},
    {"name": "Floor", "position": [0, -300], "BoxCollider": {"size": [2000, 20]}},
    {"name": "Fruit", "children": [
      {"name": "Top", "position": [0, 10], "CircleCollider": {"radius": 20, "isTrigger": true}},
      {"name": "Bottom", "position": [0, -10], "CircleCollider": {"radius": 20, "isTrigger": true}}]}])");
  Node& fruit = stage["Fruit"];
  Witness& witness = fruit.AddComponent<Witness>();
  stage.Wait(0.5f);
  EXPECT_EQ(fruit.Position(), Vec3(0)) << "no body, no fall";
  // The two circles overlap from the start and have reported each other. Those notes are thrown
  // away so that the next check begins with the change to solid circles.
  witness.Take();

  // Made solid before the body is added, so that the body can be stopped by the wall.
  for (Collider* circle : fruit.GetAllBelow<Collider>()) circle->isTrigger = false;
  RigidBody& body = fruit.AddComponent<RigidBody>();
  body.gravityScale = 0;
  body.isRotationFrozen = true;
  // The finger goes on to 300, through the wall. The node jumps to each target at once and the
  // tick pushes it back, to the wall's side at 190 less the radius of 20.
  for (float x = 20; x <= 300; x += 20) {
    body.MoveTo({x, 0});
    EXPECT_EQ(fruit.Position().x, x) << "shown where the finger is, before any step";
    stage.Tick();
  }
  EXPECT_NEAR(fruit.Position().x, 170, 1) << "held back by the wall";
  EXPECT_EQ(fruit.Angle(), 0);
  EXPECT_THAT(witness.Take(), ElementsAre("exit Bottom", "exit Top", "hit Wall", "hit Wall"))
      << "the circles stop overlapping as triggers, and each meets the wall";

  body.MoveTo({0, 0});
  stage.Tick();
  body.isRotationFrozen = false;
  body.gravityScale = 100;
  body.angularVelocity = 120;
  body.drag = 1;
  body.velocity = {-600, 0};
  stage.Wait(0.5f);
  EXPECT_LT(fruit.Position().x, -100);
  EXPECT_LT(fruit.Position().y, -50);
  EXPECT_GT(fruit.Angle(), 20);

  // A kinematic body stands still with no velocity of its own, and falls on when let go.
  body.velocity = {};
  body.SetKinematic(true);
  const Vec3 held = fruit.Position();
  stage.Wait(0.5f);
  EXPECT_EQ(fruit.Position(), held);
  body.SetKinematic(false);
  stage.Wait(2);
  // The floor's top is at -290. Lying on its side the fruit's centre is 20 above it, standing on
  // one circle 30, and the range takes in both.
  EXPECT_NEAR(fruit.Position().y, -265, 6) << "it lies on the floor";
  EXPECT_THAT(witness.Take(), testing::Contains("hit Floor"));
}

/// What a block of the block kit hears: every touch, whether the other side has a body, and where.
struct Impacts : Component, ContactListener {
  struct Touch {
    std::string what;
    bool hasBody;
    std::vector<Vec2> points;
  };
  void OnCollisionEnter(Collider& other, std::span<const Vec2> points) override {
    // The points are copied, as the span only refers to them and the test reads them after the
    // step.
    touches.push_back(
        {"begin " + other.node().name, other.Body() != nullptr, {points.begin(), points.end()}});
  }
  void OnCollisionStay(Collider& other, std::span<const Vec2> points) override {
    touches.push_back(
        {"stay " + other.node().name, other.Body() != nullptr, {points.begin(), points.end()}});
  }
  std::vector<Touch> touches;
};

TEST(RigidBodyTest, ABlockHearsWhereItIsHitEveryStepAndWhetherByABody) {
  Stage stage;
  stage.Load(R"([{"name": "Lab", "PhysicsSettings": {"unitsPerMetre": 1, "gravity": [0, -9.81]}},
    {"name": "Ground", "BoxCollider": {"size": [10, 1]}},
    {"name": "Wood", "position": [0, 1], "RigidBody": {}, "BoxCollider": {"size": 0.5}},
    {"name": "Stone", "position": [0.1, 3], "active": false, "RigidBody": {}, "BoxCollider": {"size": 0.2}}])");
  Impacts& wood = stage["Wood"].AddComponent<Impacts>();
  stage.Wait(1);
  ASSERT_FALSE(wood.touches.empty());
  EXPECT_EQ(wood.touches.front().what, "begin Ground");
  EXPECT_FALSE(wood.touches.front().hasBody) << "the ground is a fixed obstacle";
  ASSERT_EQ(wood.touches.front().points.size(), 2u);
  // The wood stands on the ground's top at 0.5, touching with its two lower corners, a quarter to
  // either side.
  for (const Vec2& point : wood.touches.front().points) {
    EXPECT_NEAR(point.y, 0.5, 0.02);
    EXPECT_NEAR(std::abs(point.x), 0.25, 0.02);
  }
  wood.touches.clear();
  stage.Wait(10 * Clock::kTick);
  ASSERT_EQ(wood.touches.size(), 10u) << "once a physics step while it rests";
  EXPECT_EQ(wood.touches.back().what, "stay Ground");
  EXPECT_EQ(wood.touches.back().points.size(), 2u);

  wood.touches.clear();
  // Kept off until now so that the touches checked above are the ground's alone.
  stage["Stone"].SetActive(true);
  // Stops on the step of the first touch, since later ones would be stays. More than one entry is
  // needed: the ground's stays come in as well, and the stone's must be the last.
  stage.WaitUntil(
      [&] { return wood.touches.size() > 1 && wood.touches.back().what == "begin Stone"; }, 2);
  const Impacts::Touch& hit = wood.touches.back();
  EXPECT_TRUE(hit.hasBody);
  ASSERT_FALSE(hit.points.empty());
  EXPECT_NEAR(hit.points.front().y, 1, 0.02) << "on the wood's top";
}

TEST(RigidBodyTest, APlanetOnARubberBandStaysWhileHeldAndThenSwingsHome) {
  Stage stage;
  stage.Load(R"([{"name": "Hook"},
    {"name": "Planet", "position": [200, -200], "RigidBody": {"type": "Static", "gravityScale": 50, "drag": 1, "angularDrag": 3},
     "CircleCollider": {"radius": 30},
     "Spring": {"fixedEnd": "/Hook", "offset": [0, 30], "length": 100, "frequency": 2}}])");
  stage.Wait(1);
  // As a static body it obeys neither gravity nor the pull of the spring.
  EXPECT_EQ(stage["Planet"].Position(), Vec3(200, -200, 0));
  stage.Get<RigidBody>("Planet").SetType(BodyType::Dynamic);
  stage.Wait(15);
  // At 2 swings a second gravity stretches the spring by 490.5 / (4π)² = 3.1. With its length of
  // 100 and the attachment 30 above the centre, the planet hangs about 133 below the hook.
  EXPECT_LT(glm::distance(stage["Planet"].Position(), Vec3(0, -133, 0)), 1);
}

}  // namespace
}  // namespace orlo
