/*
 * Brings the small garden into awkward moments and checks the outcome: a lamp held while its task
 * ends, fruit that meets a closed bucket, a fruit only partly out of one, and scenes with broken
 * data. The bucket tests call the trigger handlers directly, which fixes the order of the
 * contacts. The scene test edits the JSON of the working scene, opens the result in a Driver of
 * its own, and expects exactly one fault and no start of play.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "small_garden.h"

namespace orlo {
namespace {

using json = nlohmann::json;

/// Drops the fruit from above the open bucket, slowly enough to fall straight in.
void DropIntoBucket(Stage& game, Level_10_Product& fruit, const Level_10_Bucket& bucket) {
  // PointOn may find nothing, so the fruit must be touchable when this is called.
  const Vec2 grip = *Player::PointOn(fruit.node());
  // Keeps the offset between finger and fruit, so that the fruit's centre and not the finger ends
  // 140 above the bucket. With the grip at (10, 5), the fruit at (0, 0) and the bucket at (100,
  // -200), the target is (110, -55).
  const Vec2 target =
      grip + Vec2(bucket.node().Position()) + Vec2(0, 140) - Vec2(fruit.node().Position());
  constexpr int kSteps = 40;
  game.Down(grip);
  for (int step = 1; step <= kSteps; ++step) {
    // The glide ends 2 above the target, which leaves a last move of only 2 down. Together with
    // the pause before the release, this keeps the fruit from being thrown.
    game.Move(glm::mix(grip, target + Vec2(0, 2), 1.0f * step / kSteps));
  }
  game.Move(target);
  game.Wait(0.1f);
  game.Up();
}

class GardenFaults : public Garden {
 protected:
  // The limit is static and outlives a test. It is put back here because TearDown also runs after
  // a failed assertion, and the next test would otherwise start with the lowered limit.
  void TearDown() override {
    Level_10_Bucket::MAX_PRODUCT_COUNT = 5;
    Garden::TearDown();
  }
  /// The harvest's first bucket has arrived and its fruit can be picked.
  Level_10_Bucket& BucketReady() {
    // Reaching the harvest task does not yet mean that a bucket stands ready. The wait for isInit
    // comes first because back() on an empty list is undefined.
    PlayUntilTask(5);
    EXPECT_TRUE(Wait([&] { return level->script_CollectController->isInit; }));
    return *level->script_CollectController->list_Bucket.back();
  }
  // Returns a copy, so the indices a test uses stay the same while the controller's own list
  // shrinks.
  std::vector<Ref<Level_10_Product>> AllFruit() {
    return *level->script_CollectController->List_Products();
  }
};

TEST_F(GardenFaults, ALampHeldStillWhenTheLastFruitRipensLeavesOnceAfterItsRelease) {
  PlayUntilTask(4);
  Level_10_Lamp& lamp = *level->script_LightController->script_Lamp;
  ASSERT_TRUE(Wait([&] { return !Player::Touchables<Level_10_Lamp>().empty(); }));
  // Noted before the touch, to show later that the hold has not shifted the lamp.
  const Vec3 home = lamp.node().LocalPosition();
  game.Down(Stage::ToView(lamp.node().Position()));
  // Every fruit ripens while the child holds the lamp still at its place.
  level->script_GardenController->isRipen = true;
  // Calling the handler by hand ends the ripening at a known moment, with the finger still down
  // and the lamp unmoved.
  level->OnGardenControllerRipenComplete();
  game.Wait(2);
  EXPECT_EQ(GamesTaskMeneger::GetTask(), 4) << "the held lamp must not leave";
  EXPECT_EQ(Vec2(lamp.node().LocalPosition()), Vec2(home));

  game.Up();
  ASSERT_TRUE(Wait([] { return GamesTaskMeneger::GetTask() == 5; }));
  // Leaves time for a second ending, which would change the task again or repeat the hiding sound.
  game.Wait(5);
  EXPECT_EQ(GamesTaskMeneger::GetTask(), 5) << "the lamp task ends once";
  EXPECT_EQ(game.Heard("Common_Hide"), 3) << "the seeds' hand, the can's hand and the lamp";
}

TEST_F(GardenFaults, AClosedBucketTakesNoMoreFruit) {
  // Set before the harvest begins, so that a single fruit is enough to fill the bucket and close
  // it.
  Level_10_Bucket::MAX_PRODUCT_COUNT = 1;
  Level_10_Bucket& bucket = BucketReady();
  const auto fruit = AllFruit();
  DropIntoBucket(game, *fruit[0], bucket);
  ASSERT_TRUE(Wait([&] { return bucket.isHide; }));

  // A fruit that lands in the closing bucket is not caught: it stays to be harvested.
  Level_10_BucketCollectController& area =
      *bucket.node().GetBelow<Level_10_BucketCollectController>();
  // The contact is reported by hand, since a real fall could not be timed to meet the closing
  // bucket reliably.
  area.OnTriggerEnter(*fruit[1]->list_selfCircle[0]);
  EXPECT_EQ(bucket.list_Product.size(), 1u);
  EXPECT_FALSE(fruit[1]->isInBucket);
  // Two pots with two fruits each make 4. The caught one has left the list and the refused one has
  // not: 4 - 1 = 3.
  EXPECT_EQ(AllFruit().size(), 3u);
}

TEST_F(GardenFaults, AFruitLeavesTheBucketOnlyWithItsLastCircle) {
  Level_10_Bucket& bucket = BucketReady();
  Ref<Level_10_Product> fruit = AllFruit()[0];
  DropIntoBucket(game, *fruit, bucket);
  ASSERT_TRUE(Wait([&] { return fruit->isInBucket; }));
  // Gives the fruit time to settle, so that its second circle lies in the bucket too.
  game.Wait(1);
  const auto& logos = level->script_TaskController->List_Tasks();
  ASSERT_TRUE(logos[0]->IsComplete());

  Level_10_BucketCollectController& area =
      *bucket.node().GetBelow<Level_10_BucketCollectController>();
  // A fruit has two circles and each reports its own exit. The first exit alone must change
  // neither the bucket nor the logo.
  area.OnTriggerExit(*fruit->list_selfCircle[0]);
  EXPECT_TRUE(fruit->isInBucket) << "its other circle still lies in the bucket";
  EXPECT_EQ(bucket.list_Product.size(), 1u);
  EXPECT_TRUE(logos[0]->IsComplete());

  area.OnTriggerExit(*fruit->list_selfCircle[1]);
  EXPECT_FALSE(fruit->isInBucket);
  EXPECT_TRUE(bucket.list_Product.empty());
  EXPECT_FALSE(logos[0]->IsComplete());
}

/// The small garden's scene, changed.
std::string ChangedScene(const std::function<void(json& level)>& change) {
  // The last two arguments make the parser throw on malformed text and skip comments in the scene.
  json scene = json::parse(*Resources::Read("Scenes/Test_Level_10", ".json"), nullptr, true, true);
  for (json& node : scene["nodes"]) {
    if (node["name"] == "Level") change(node);
  }
  return scene.dump();
}

// Returns a reference into the tree, so calls can be chained and an erase through the result
// changes the scene itself. An unknown name throws, so a case cannot pass over its change
// unnoticed.
json& Child(json& node, std::string_view name) {
  for (json& child : node["children"]) {
    if (child["name"] == name) return child;
  }
  throw std::out_of_range(std::string(name));
}

TEST_F(GardenFaults, SceneDataThatWouldHangOrCrashIsRefusedByField) {
  const struct {
    const char* what;
    const char* field;
    std::function<void(json&)> change;
  } cases[] = {
      {"a seed too few", "list_Seeds",
       [](json& level) {
         Child(Child(Child(level, "Seeds"), "Hand"), "Seeds")["children"].erase(1);
       }},
      {"one pot", "list_PotController",
       [](json& level) {
         // The second seed is removed along with the second pot. Otherwise the seeds and pots
         // would no longer match, and the fault might name the wrong field.
         Child(level, "Garden")["children"].erase(1);
         Child(Child(Child(level, "Seeds"), "Hand"), "Seeds")["children"].erase(1);
       }},
      {"four fly points", "flyPointsContainerGO",
       [](json& level) {
         json& points = Child(Child(level, "Insects"), "Points")["children"];
         points.erase(points.begin(), points.begin() + 2);
       }},
      {"no template for the seeds' kind", "list_PrefabsPlant",
       [](json& level) { level["Level_10_General"]["list_PrefabsPlant"] = json::array(); }},
      {"a shared ripen clip", "list_ProductsStruct",
       [](json& level) {
         level["Level_10_General"]["list_PrefabsPlant"][0]["prefab_Plant"] =
             "Test_Level_10_Plant_Shared";
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // A fresh driver for each case keeps the faults of one broken scene out of the next.
    Driver broken{"", {.size = {1024, 768}}};
    std::string shared = *Resources::Read("Templates/Test_Level_10_Plant", ".json");
    // Renames the first Ripen_2 so that two fruits share one clip. Both names are 7 characters
    // long, and if the name were not found, replace would throw.
    shared.replace(shared.find("Ripen_2"), 7, "Ripen_1");
    broken.AddResource("Templates/Test_Level_10_Plant_Shared.json", shared);
    broken.AddResource("Scenes/Loading.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
    broken.AddResource("Scenes/Test_Level_10_Broken.json", ChangedScene(each.change));
    SpriteTexturesController::LoadTexture("Test_Level_10");
    broken.Open("Test_Level_10_Broken");
    broken.Wait(3);
    const auto faults = broken.Faults();
    // Must stop the case on failure, because faults[0] is read next.
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_THAT(faults[0], testing::HasSubstr("Test_Level_10_Broken.scene.json"));
    EXPECT_THAT(faults[0], testing::HasSubstr(each.field));
    EXPECT_TRUE(broken.Get<Level_10_General>("Level").IsRefused());
    // The refused level must not begin its first task.
    EXPECT_EQ(broken.Heard("Level_10_Task_Start"), 0);
  }
}

}  // namespace
}  // namespace orlo
