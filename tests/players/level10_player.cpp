#include <algorithm>

#include "engine/animation/bone_link.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "levels/level10/lamp.h"
#include "levels/level10/product.h"
#include "levels/level10/seeds.h"
#include "levels/level10/water.h"
#include "players/player.h"

namespace orlo {
namespace {

using Pot = Level_10_PlantPotController;

constexpr int kGrown = 4;
/// The can must be fully tilted before a move over a pot starts the drops.
constexpr float kTiltSeconds = 0.6f;
constexpr float kLookSeconds = 0.2f;
constexpr float kMostWaitSeconds = 8;
/// The lamp's source hangs this far above a fruit that it ripens.
constexpr float kLampAboveFruit = 20;
constexpr float kLampLowest = -100;
/// A fruit is let go this far above the bucket.
constexpr float kDropAboveBucket = 140;
constexpr float kSettleStep = 2;

std::vector<Pot*> Pots(Level_10_General& level) {
  std::vector<Pot*> pots;
  for (const Ref<Pot>& pot : level.script_GardenController->list_PotController) {
    if (pot) pots.push_back(pot.get());
  }
  return pots;
}

/// A finger that holds an object, and moves it so that the object's own position reaches a place.
/// It glides on from where it is now, not from where it gripped, so a second glide in one press
/// takes the object where it is asked to go.
class Hold {
 public:
  Hold(Player& child, Node& object, Vec2 grip) : child_(child), object_(object), at_(grip) {}
  void GlideTo(Vec2 to) {
    if (!object_) return;
    at_ += to - Vec2(object_->Position());
    child_.Glide(at_);
  }

 private:
  Player& child_;
  Ref<Node> object_;
  Vec2 at_;
};

void PlantASeed(Player& child, Level_10_General& level, Level_10_SeedsController& seeds) {
  const auto pots = Pots(level);
  const auto empty = std::ranges::find_if(pots, [](Pot* pot) { return !pot->script_Plant; });
  if (empty == pots.end()) return;
  const std::optional<Vec2> grip = Player::PointOn(seeds.spriteHandOpen->node());
  if (!grip) return;
  child.Press(*grip);
  for (const Ref<Level_10_Seed>& seed : seeds.list_Seeds) {
    if (!seed || !GamesMainTouchableController::SceneTouches().IsDragging(seed->node())) continue;
    Hold(child, seed->node(), *grip).GlideTo((*empty)->growRect.Center());
    break;
  }
  child.Lift();
}

bool NeedsWater(const Pot* pot) {
  return pot->script_Plant && pot->script_Plant->curAnimPhase < kGrown;
}

/// Takes the can only while a plant needs water: a can taken again on its way home would never
/// get there, and the task would never end.
void WaterThePlants(Player& child, Level_10_General& level, Level_10_WateringPot& can) {
  if (std::ranges::none_of(Pots(level), NeedsWater)) return;
  const std::optional<Vec2> grip = Player::PointOn(can.node());
  if (!grip) return;
  const Ref<Level_10_WateringPot> held = can;
  child.Press(*grip);
  child.Pause(kTiltSeconds);
  Hold hold(child, can.node(), *grip);
  for (Pot* pot : Pots(level)) {
    if (!held || !NeedsWater(pot)) continue;
    const Vec2 over = pot->wateringRect.Center();
    hold.GlideTo(over);
    // A small move once over the pot starts the drops.
    hold.GlideTo(over + Vec2(4, 0));
    const Ref<Level_10_Plant> plant = pot->script_Plant;
    for (float waited = 0; plant && plant->curAnimPhase < kGrown && waited < kMostWaitSeconds;
         waited += kLookSeconds) {
      child.Pause(kLookSeconds);
    }
  }
  child.Lift();
}

void TapAnInsect(Player& child) {
  for (Level_10_InsectMain* insect : Player::Touchables<Level_10_InsectMain>()) {
    if (!insect->isDead && child.Tap(insect->node())) return;
  }
}

void RipenTheFruit(Player& child, Level_10_General& level, Level_10_Lamp& lamp) {
  const std::optional<Vec2> grip = Player::PointOn(lamp.node());
  if (!grip) return;
  const Ref<Level_10_Lamp> held = lamp;
  child.Press(*grip);
  Hold hold(child, lamp.node(), *grip);
  for (Pot* pot : Pots(level)) {
    if (!pot->script_Plant) continue;
    const Ref<Level_10_Plant> plant = pot->script_Plant;
    for (std::size_t i = 0; plant && i < plant->list_ProductsStruct.size(); ++i) {
      if (!held || plant->list_ProductsStruct[i].isRipenComplete) continue;
      const BoneLink* bone = plant->list_ProductsStruct[i].productSkeletonUtilityBone.get();
      if (!bone) continue;
      const Vec2 fruit = bone->node().Position();
      const Vec2 source = held->emitorGO->Position();
      const Vec2 lampAt =
          Vec2(held->node().Position()) - source + Vec2(fruit.x, fruit.y + kLampAboveFruit);
      hold.GlideTo({lampAt.x, std::max(lampAt.y, kLampLowest)});
      for (float waited = 0;
           plant && !plant->list_ProductsStruct[i].isRipenComplete && waited < kMostWaitSeconds;
           waited += kLookSeconds) {
        child.Pause(kLookSeconds);
      }
    }
  }
  child.Lift();
}

void PickAFruit(Player& child, Level_10_General& level) {
  Level_10_CollectController& harvest = *level.script_CollectController;
  if (harvest.list_Bucket.empty() || !harvest.list_Bucket.back()) return;
  const Level_10_Bucket& bucket = *harvest.list_Bucket.back();
  if (bucket.isHide) return;
  // A fruit in flight or still rolling settles first.
  for (Level_10_Product* fruit : Player::Touchables<Level_10_Product>()) {
    const RigidBody* body = fruit->SeflRigidbody2D();
    if (fruit->IsTouchUp() && body && glm::length(body->velocity) > 5) return;
  }
  for (Level_10_Product* fruit : Player::Touchables<Level_10_Product>()) {
    if (fruit->isInBucket) continue;
    const Vec2 above = Vec2(bucket.node().Position()) + Vec2(0, kDropAboveBucket);
    const std::optional<Vec2> grip = Player::PointOn(fruit->node());
    if (!grip) return;
    const Vec2 offset = *grip - Vec2(fruit->node().Position());
    child.Press(*grip);
    child.Glide(above + offset + Vec2(0, kSettleStep));
    // The fruit leaves with the speed of the last step: a slow one lets it fall straight.
    child.Glide(above + offset);
    child.Lift();
    return;
  }
}

/// Plants a seed in each pot, waters each plant until it has grown, taps every insect, ripens
/// each fruit under the lamp and drops the fruit into the buckets one by one.
void MakeMove(Player& child, Level_10_General& level) {
  switch (GamesTaskMeneger::GetTask()) {
    case 1:
      for (Level_10_SeedsController* seeds : Player::Touchables<Level_10_SeedsController>()) {
        return PlantASeed(child, level, *seeds);
      }
      return;
    case 2:
      for (Level_10_WateringPot* can : Player::Touchables<Level_10_WateringPot>()) {
        return WaterThePlants(child, level, *can);
      }
      return;
    case 3:
      return TapAnInsect(child);
    case 4:
      for (Level_10_Lamp* lamp : Player::Touchables<Level_10_Lamp>()) {
        if (!level.script_GardenController->IsRipen()) return RipenTheFruit(child, level, *lamp);
      }
      return;
    case 5:
      return PickAFruit(child, level);
    default:
      return;
  }
}

const PlayerOf<Level_10_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
