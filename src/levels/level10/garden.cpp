/*
 * Takes the plants of level 10 from their pots through growth to ripe products. A pot passes
 * growth calls to its plant, which plays four clips in turn; the end of each raises curAnimPhase,
 * and the fourth also creates the products. Ripening then runs one clip for each product record,
 * at a speed set by a distance. The garden hears the plants' callbacks, completes the task of the
 * pot concerned, and reports once when all is grown and once when all is ripe. Garden::Init has to
 * run after the pots have their plants, since it passes over an empty pot.
 */
#include "levels/level10/garden.h"

#include <algorithm>

#include "engine/animation/bezier_curve.h"
#include "engine/animation/bone_link.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "levels/level10/product.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Plant = Level_10_Plant;
using Pot = Level_10_PlantPotController;
using Garden = Level_10_GardenController;

constexpr int kGrowthClips = 4;
/// How much a drop speeds up a clip that plays, a second; it stays at 1 all the same.
constexpr float kGrowthSpeedUp = 0.005f;
constexpr float kFastestRipening = 2;
constexpr float kSignFadeSeconds = 1;
constexpr float kCopyAbovePot = 100;

AudioController& Sound() { return AudioController::Instance(); }

// These names must match the ones OnGorw builds from curAnimPhase; a clip not listed here would
// end without raising the phase.
bool IsGrowthClip(const std::string& name) {
  return name == "Part_1" || name == "Part_2" || name == "Part_3" || name == "Part_4";
}

// A plant without product records counts as ripe.
bool IsAllRipe(const Plant& plant) {
  return std::ranges::all_of(
      plant.list_ProductsStruct,
      [](const Level_10_PlantProductStruct& each) { return each.isRipenComplete; });
}

// When two pots finish close together, the praise that is already playing is not started again.
void PlayTrueOnce() {
  if (!Sound().IsVoicePlayNow(VOICE_TYPE::TRUE)) Sound().PlayVoice(VOICE_TYPE::TRUE);
}

}  // namespace

// The sign.

void Level_10_PotLogo::Describe(TypeBuilder<Level_10_PotLogo>& type) {
  type.Field("script_SpriteRender", &Level_10_PotLogo::script_SpriteRender)
      .Method("OnColorUpdate", &Level_10_PotLogo::OnColorUpdate);
}

void Level_10_PotLogo::Show(const std::string& strLogo) {
  script_SpriteRender->SetTextureByName(strLogo);
  Tween::Value(node(), 0.0f, 1.0f)
      .Time(kSignFadeSeconds)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Level_10_PotLogo::OnColorUpdate);
}

void Level_10_PotLogo::OnColorUpdate(float v) {
  if (script_SpriteRender && script_SpriteRender->selfSprite) {
    script_SpriteRender->selfSprite->color = {v, v, v, v};
  }
}

// Records.

void Level_10_PlantProductStruct::Describe(TypeBuilder<Level_10_PlantProductStruct>& type) {
  using Record = Level_10_PlantProductStruct;
  type.Field("animationRipenName", &Record::animationRipenName)
      .Field("animationTrackId", &Record::animationTrackId)
      .Field("prefabProduct", &Record::prefabProduct)
      .Field("script_Product", &Record::script_Product)
      .Field("productSkeletonUtilityBone", &Record::productSkeletonUtilityBone)
      .Field("angleRotation", &Record::angleRotation)
      .Field("position", &Record::position)
      .Field("isRipenComplete", &Record::isRipenComplete);
}

void Level_10_PlantInfo::Describe(TypeBuilder<Level_10_PlantInfo>& type) {
  type.Field("name", &Level_10_PlantInfo::name)
      .Field("prefab_Plant", &Level_10_PlantInfo::prefab_Plant)
      .Field("typePlant", &Level_10_PlantInfo::typePlant);
}

// The plant.

void Plant::Describe(TypeBuilder<Plant>& type) {
  type.Base<GamesTouchableObject>()
      .Field("skeletonAnimation", &Plant::skeletonAnimation)
      .Field("taskGenerationGO", &Plant::taskGenerationGO)
      .Field("plantLogoStr", &Plant::plantLogoStr)
      .Field("list_ProductsStruct", &Plant::list_ProductsStruct)
      .Field("list_BugsPosition", &Plant::list_BugsPosition);
}

void Plant::OnCreate() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
  skeletonAnimation->completed.Add(this, &Plant::animationEventComplete);
  skeletonAnimation->eventReached.Add(this, &Plant::OnEvent);
}

void Plant::OnDestroy() {
  // Both handlers point at this plant, so they are taken off before it goes. If the skeleton is
  // already gone, there is nothing to take them off.
  if (!skeletonAnimation) return;
  skeletonAnimation->completed.Remove(this, &Plant::animationEventComplete);
  skeletonAnimation->eventReached.Remove(this, &Plant::OnEvent);
}

// A call either starts the next clip or speeds up the one that is playing, so a clip is never
// skipped. curAnimPhase counts finished clips: phase 0 plays Part_1 and phase 3 plays Part_4.
void Plant::OnGorw(bool isRipen) {
  Skeleton& skeleton = *skeletonAnimation;
  const Playback* playing = skeleton.Current(0);
  if (!playing || playing->IsComplete()) {
    // At phase 4 the name below would be Part_5, so a plain growth call on a full-grown plant ends
    // here.
    if (curAnimPhase == kGrowthClips && !isRipen) return;
    skeleton.Play(0, "Part_" + std::to_string(curAnimPhase + 1));
    skeleton.timeScale = 1;
    skeleton.SetTrackTime(0, 0);
    return;
  }
  skeleton.SetTrackTimeScale(0,
                             std::min(playing->timeScale + Clock::Delta() * kGrowthSpeedUp, 1.0f));
}

void Plant::OnRipen(Level_10_PlantProductStruct& productStruct, float distance, float maxDist) {
  if (productStruct.isRipenComplete) return;
  // The rate falls evenly with distance: 2 at distance 0, 1.5 at a quarter of maxDist, and 0 at
  // maxDist or beyond, which holds the clip where it is. A maxDist of zero or less counts as far
  // away and avoids the division.
  const float t = maxDist > 0 ? std::clamp(distance / maxDist, 0.0f, 1.0f) : 1.0f;
  const float rate = kFastestRipening * (1 - t);
  Skeleton& skeleton = *skeletonAnimation;
  const int track = productStruct.animationTrackId;
  if (!skeleton.Current(track)) {
    // The clip starts at speed 0 and gets its real rate below, so a product that is too far away
    // waits at the beginning of its clip.
    skeleton.Play(track, productStruct.animationRipenName, {.timeScale = 0});
  }
  // The track is asked again because Play may only just have filled it.
  const Playback* playing = skeleton.Current(track);
  if (playing && playing->timeScale != rate) skeleton.SetTrackTimeScale(track, rate);
}

void Plant::CreateProduct() {
  for (Level_10_PlantProductStruct& record : list_ProductsStruct) {
    BoneLink* bone = record.productSkeletonUtilityBone.get();
    // A record without a prefab or a bone gets no product here; UpdateProductPosition passes over
    // records that have none.
    if (!record.prefabProduct || !bone) continue;
    Level_10_Product& fruit = Instantiate(*record.prefabProduct);
    record.script_Product = &fruit;
    Node& object = fruit.node();
    // The order matters: the scale is set before the parent, so it is kept as a world scale, while
    // position and angles are set after it, because keeping the world pose would rewrite them.
    object.SetLocalScale({1, 1, 0});
    object.SetParent(&bone->node(), Keep::WorldPose);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalAngles(bone->node().LocalAngles());
    // The product exists from the end of growth, but its sprite is not drawn yet.
    if (fruit.selfSprite) fruit.selfSprite->SetEnabled(false);
    fruit.productUtilityBone = bone;
    fruit.script_SelfPlant = this;
  }
}

void Plant::UpdateProductPosition() {
  for (Level_10_PlantProductStruct& record : list_ProductsStruct) {
    if (!record.script_Product) continue;
    Node& object = record.script_Product->node();
    // These are local values, measured from the bone that CreateProduct made the parent.
    object.SetLocalPosition(record.position);
    object.SetLocalAngles({0, 0, record.angleRotation});
  }
}

void Plant::animationEventComplete(const Playback& entry) {
  const std::string& name = entry.Name();
  if (IsGrowthClip(name)) {
    // The phase is raised, and the products are made, before the callback, because the garden
    // reads the phase and a listener may look for the products.
    ++curAnimPhase;
    if (curAnimPhase == kGrowthClips) CreateProduct();
    if (auto call = OnPlantGorwComplete) call(*this);
    return;
  }
  for (Level_10_PlantProductStruct& record : list_ProductsStruct) {
    // The search stops at the first record with this clip name, so the records of one plant need
    // different ripening clips.
    if (record.animationRipenName != name) continue;
    record.isRipenComplete = true;
    UpdateProductPosition();
    if (auto call = OnPlantRipenComplete) call(*this);
    return;
  }
}

// A pot.

void Pot::Describe(TypeBuilder<Pot>& type) {
  type.Field("plantPosGO", &Pot::plantPosGO)
      .Field("script_PotLogo", &Pot::script_PotLogo)
      .Field("growArea", &Pot::growArea)
      .Field("wateringArea", &Pot::wateringArea)
      .Field("particle_TaskCompleteStar", &Pot::particle_TaskCompleteStar)
      .Field("prefab_Task", &Pot::prefab_Task);
}

void Pot::OnCreate() {
  // Both areas are measured once, so a later change to the curves does not move them.
  growRect = GetAreaToRect(growArea.get());
  wateringRect = GetAreaToRect(wateringArea.get());
}

Rect Pot::GetAreaToRect(const BezierCurve* curve) {
  const std::vector<Vec3> points = curve ? curve->AnchorPositions() : std::vector<Vec3>{};
  // A negative size makes an area that holds no point: x would have to be at least 0 and below -1.
  if (points.empty()) return {0, 0, -1, -1};
  // Builds the box around the anchors, ignoring z: (1, 5), (4, 2) and (3, 7) give a box from (1,
  // 2) to (4, 7). A curve that bulges beyond its anchors does not widen it.
  Vec2 low = points.front(), high = points.front();
  for (const Vec3& point : points) {
    low = glm::min(low, Vec2(point));
    high = glm::max(high, Vec2(point));
  }
  return Rect::Between(low, high);
}

namespace {
// The low edges belong to the area and the high ones do not, so a point on the border between two
// touching areas falls in only one of them.
bool HalfOpenContains(const Rect& rect, Vec2 point) {
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
         point.y < rect.y + rect.height;
}
}  // namespace

bool Pot::CheckSeed(Vec2 point) const { return HalfOpenContains(growRect, point); }
bool Pot::CheckWatering(Vec2 point) const { return HalfOpenContains(wateringRect, point); }

void Pot::OnPlant(Plant::PLANT_TYPE type) {
  Level_10_General* level = Level_10_General::Instance();
  const auto info =
      std::ranges::find_if(level->list_PrefabsPlant, [type](const Level_10_PlantInfo& each) {
        // An entry without a prefab is passed over, so a later one of the same type can still be
        // found. With none at all, the pot and its sign stay as they were.
        return each.typePlant == type && each.prefab_Plant;
      });
  if (info == level->list_PrefabsPlant.end()) return;
  script_PotLogo->Show(info->prefab_Plant->plantLogoStr);
  Plant& plant = Instantiate(*info->prefab_Plant);
  // Placed before it gets its parent; keeping the world pose then holds the plant on plantPosGO.
  plant.node().SetPosition(plantPosGO->Position());
  plant.node().SetParent(&node(), Keep::WorldPose);
  script_Plant = &plant;
}

void Pot::OnGrow() {
  if (script_Plant) script_Plant->OnGorw(false);
}

// Each pot makes one task copy at first need and uses it again. Null means that the copy is still
// active, and the caller then leaves it alone.
Level_10_TaskGeneral* Pot::Script_CurTask() {
  if (!script_CurTask) {
    script_CurTask = &Instantiate(*prefab_Task);
    return script_CurTask.get();
  }
  if (script_CurTask->node().IsActiveSelf()) return nullptr;
  return script_CurTask.get();
}

void Pot::ShowTaskIco(Level_10_TaskGeneral& task) {
  Level_10_TaskGeneral* copy = Script_CurTask();
  if (!copy) return;
  if (!task.IsComplete()) {
    const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
    // The help timer starts only together with the voice, so another request while the voice plays
    // does not start it again.
    if (!Sound().IsVoicePlayNow(voice)) {
      Sound().PlayVoice(voice);
      Level_10_General::Instance()->TaskHelpTimerStart();
    }
  }
  Vec3 at = node().Position() + Vec3(0, kCopyAbovePot, 0);
  // The plant's own place for the task, where it has one, wins over the default of 100 above the
  // pot.
  if (script_Plant && script_Plant->taskGenerationGO) {
    at = script_Plant->taskGenerationGO->Position();
  }
  copy->node().SetPosition({at.x, at.y, at.z + 0.1f});
  copy->InitTask(task);
}

// The garden.

void Garden::Describe(TypeBuilder<Garden>& /*type*/) {}

void Garden::OnCreate() {
  list_PotController.clear();
  // Inactive pots are listed too, so the garden waits for their growth as well.
  for (Pot* pot : node().GetAllBelow<Pot>(Inactive::Include)) list_PotController.emplace_back(pot);
}

void Garden::Init() {
  for (const Ref<Pot>& pot : list_PotController) {
    if (!pot || !pot->script_Plant) continue;
    pot->script_Plant->OnPlantGorwComplete = {this, &Garden::OnPlantGorwComplete};
    pot->script_Plant->OnPlantRipenComplete = {this, &Garden::OnPlantRipenComplete};
  }
}

void Garden::OnPlantGorwComplete(Plant& plant) {
  Level_10_General* level = Level_10_General::Instance();
  for (const Ref<Pot>& pot : list_PotController) {
    // This is called after every growth clip, so the phase test lets only the fourth one complete
    // the task.
    if (pot->script_Plant.get() != &plant || plant.curAnimPhase != kGrowthClips) continue;
    PlayTrueOnce();
    Sound().PlaySoundEffect(SOUND_TYPE::Common_Success);
    if (pot->particle_TaskCompleteStar) pot->particle_TaskCompleteStar->Play();
    level->script_TaskController->Complete(*pot);
  }
  // A pot with no plant counts as not grown and holds the whole garden back.
  const bool isAllGrown = std::ranges::all_of(list_PotController, [](const Ref<Pot>& pot) {
    return pot->script_Plant && pot->script_Plant->curAnimPhase == kGrowthClips;
  });
  if (isAllGrown && !isGrow) {
    // The flag is set before the call, so the report goes out once even if the handler leads back
    // here.
    isGrow = true;
    if (auto call = OnGardenControllerGrowComplete) call();
  }
}

void Garden::OnPlantRipenComplete(Plant& plant) {
  Level_10_General* level = Level_10_General::Instance();
  bool isAllRipe = true;
  for (const Ref<Pot>& pot : list_PotController) {
    Plant* own = pot->script_Plant.get();
    // Unlike in growth, an empty pot does not hold the garden back. A plant with three products
    // stops here at its first two calls, and its task completes with the third.
    if (own && !IsAllRipe(*own)) {
      isAllRipe = false;
      continue;
    }
    if (own != &plant) continue;
    if (pot->particle_TaskCompleteStar) pot->particle_TaskCompleteStar->Play();
    Sound().PlaySoundEffect(SOUND_TYPE::Common_Success);
    level->script_TaskController->Complete(*pot);
    PlayTrueOnce();
  }
  if (isAllRipe && !isRipen) {
    isRipen = true;
    if (auto call = OnGardenControllerRipenComplete) call();
  }
}

}  // namespace orlo
