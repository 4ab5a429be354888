/*
 * Runs the harvest: a bucket slides in, the player drops fruit into it, and a lid closes it before
 * it slides out. The catch area keeps the bucket's list of fruit and the logos in step, while the
 * bucket checks each frame whether it is full or holds all that is left. Closing it takes its
 * fruit off the shared list of remaining products; the next bucket comes while that list has
 * entries. Once it is empty, the filled buckets rise in a row over the darkened garden and the
 * task ends.
 */
#include "levels/level10/harvest.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "levels/level10/product.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_fade_controller.h"

namespace orlo {
namespace {

using Collect = Level_10_CollectController;
using Bucket = Level_10_Bucket;
using Cup = Level_10_BucketCup;
using Catch = Level_10_BucketCollectController;

constexpr float kBucketShownY = -130;
constexpr float kBucketGoneY = -420;
// Units a second: the way out from -130 to -420 is 290 units and takes 1.45 seconds.
constexpr float kBucketSpeed = 200;
constexpr float kNextBucketDelay = 0.5f;
/// Fruit at rest moves no faster.
constexpr float kRestingSpeed = 5;
constexpr float kLidRise = 25;
constexpr float kLidSeconds = 1;
constexpr float kRowGap = 50;
constexpr float kRowStartY = -550;
constexpr float kRowY = -150;
constexpr float kRowZ = -70;
constexpr float kRowSeconds = 1;
/// Behind the final row of baskets and the celebration, which come up over the darkened garden,
/// and behind the corner buttons.
constexpr float kShadeZ = -49.5f;

AudioController& Sound() { return AudioController::Instance(); }
Level_10_General& Level() { return *Level_10_General::Instance(); }

}  // namespace

// The lid.

void Cup::Describe(TypeBuilder<Cup>& type) {
  type.Field("script_selfSprite", &Cup::script_selfSprite)
      .Method("OnColorUpdate", &Cup::OnColorUpdate)
      .Method("OnMoveComplete", &Cup::OnMoveComplete);
}

// Starts the lid 25 units above its place and lets it sink back while it fades in, both in one
// second. The place is read from the node on each call.
void Cup::Show() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_BottleLid);
  script_selfSprite->SetTextureByName("Level10_Backet_Cup" + std::to_string(Random::Int(1, 2)));
  node().SetActive(true);
  OnColorUpdate(0);
  startY_ = node().Position().y;
  node().SetY(startY_ + kLidRise);
  Tween::Value(node(), 0.0f, 1.0f)
      .Time(kLidSeconds)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Cup::OnColorUpdate);
  Tween::MoveTo(node(), {.y = startY_})
      .Time(kLidSeconds)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Cup::OnMoveComplete);
}

void Cup::OnColorUpdate(float val) {
  if (script_selfSprite && script_selfSprite->selfSprite) {
    script_selfSprite->selfSprite->color = {val, val, val, val};
  }
}

void Cup::OnMoveComplete() {
  // Fade and fall last equally long, so the fade may be stopped before its last step; the full
  // colour is therefore set by hand.
  Tween::Stop(node());
  OnColorUpdate(1);
  if (auto call = OnBucketCupShowComplete) call();
}

// The bucket.

void Bucket::Describe(TypeBuilder<Bucket>& type) {
  type.Field("script_selfSprite", &Bucket::script_selfSprite)
      .Field("script_BucketCup", &Bucket::script_BucketCup);
}

void Bucket::OnStart() { SpriteTexturesController::ChangeAllSpriteRenderTexture(node()); }

void Bucket::OnBucketCupShowComplete() {
  if (auto call = OnBucketNeedHide) call();
}

// Closes the bucket when it is full or no fruit is left outside, and all its fruit has been let go
// and lies still. It also closes empty when no products remain.
void Bucket::OnUpdate() {
  if (isHide) return;
  Level_10_General* level = Level_10_General::Instance();
  if (!level) return;
  Collect& collect = *level->script_CollectController;
  const auto* products = collect.List_Products();
  if (!products) return;
  const int held = static_cast<int>(list_Product.size());
  // The shared list still counts fruit in the open bucket, so the difference is what lies outside.
  // With 5 on the list and 3 held, 2 are outside and a bucket with room waits; with 5 and 5 it
  // goes on.
  if (static_cast<int>(products->size()) - held > 0 && held < MAX_PRODUCT_COUNT) return;
  for (const Ref<Level_10_Product>& fruit : list_Product) {
    if (!fruit) continue;
    const RigidBody* body = fruit->SeflRigidbody2D();
    // A fruit still held by the player or still rolling puts the closing off to a later frame.
    if (!fruit->IsTouchUp() || (body && glm::length(body->velocity) > kRestingSpeed)) return;
  }
  script_BucketCup->OnBucketCupShowComplete = {this, &Bucket::OnBucketCupShowComplete};
  script_BucketCup->Show();
  for (const Ref<Level_10_Product>& fruit : list_Product) {
    if (!fruit) continue;
    collect.RemoveProduct(*fruit);
    // The fruit becomes a child of the bucket without moving on screen, so it travels along with
    // it from now on.
    fruit->node().SetParent(&node(), Keep::WorldPose);
    // Destroys the product component and not its node, so the fruit's picture stays in the bucket.
    // The entries stay in `list_Product` too, and ShowBuckets tells a filled bucket by them.
    Destroy(fruit.get());
  }
  if (!list_Product.empty()) Sound().PlayVoice(VOICE_TYPE::TRUE);
  // Keeps the next frame from closing the bucket again and makes the catch area ignore what enters
  // or leaves later.
  isHide = true;
}

// The catch area.

void Catch::Describe(TypeBuilder<Catch>& type) {
  type.Field("script_Bucket", &Catch::script_Bucket);
}

void Catch::OnTriggerEnter(Collider& other) {
  Level_10_Product* fruit = Level_10_Product::Of(other);
  // A closed bucket takes nothing more: what lands now would be counted but never sealed.
  if (!fruit || !script_Bucket || script_Bucket->isHide) return;
  const bool isKnown =
      std::ranges::any_of(inside_, [&](const auto& each) { return each.first.get() == &other; });
  // Kept per collider, while the bucket's list is kept per fruit. For a fruit with circles A and
  // B, A's entry adds the fruit and B's adds only this record; the fruit leaves the bucket when
  // both are out.
  if (!isKnown) inside_.emplace_back(&other, fruit);
  auto& inBucket = script_Bucket->list_Product;
  const bool isIn = std::ranges::any_of(
      inBucket, [&](const Ref<Level_10_Product>& each) { return each.get() == fruit; });
  if (isIn) return;
  inBucket.emplace_back(fruit);
  Level().script_TaskController->Complete(fruit->node());
  fruit->isInBucket = true;
}

void Catch::OnTriggerExit(Collider& other) {
  // Also clears records whose collider has been destroyed, which could otherwise hold a fruit in
  // the bucket for good. This runs even for a closed bucket.
  std::erase_if(inside_,
                [&](const auto& each) { return !each.first || each.first.get() == &other; });
  Level_10_Product* fruit = Level_10_Product::Of(other);
  if (!fruit || !script_Bucket || script_Bucket->isHide) return;
  // A fruit of several circles is out only when its last circle is.
  const bool isStillIn =
      std::ranges::any_of(inside_, [&](const auto& each) { return each.second.get() == fruit; });
  if (isStillIn) return;
  auto& inBucket = script_Bucket->list_Product;
  const auto before = inBucket.size();
  std::erase_if(inBucket, [&](const Ref<Level_10_Product>& each) { return each.get() == fruit; });
  // The fruit was not in the bucket's list, so no logo has to be undone.
  if (inBucket.size() == before) return;
  Level().script_TaskController->UnComplete(fruit->node());
  fruit->isInBucket = false;
}

// The harvest.

void Collect::Describe(TypeBuilder<Collect>& type) {
  type.Base<Level_10_TaskManager>()
      .Field("bucketContainer", &Collect::bucketContainer)
      .Field("bucketPosGO", &Collect::bucketPosGO)
      .Field("prefab_Bucket", &Collect::prefab_Bucket)
      .Field("list_PointStartPos", &Collect::list_PointStartPos)
      .Method("OnShowComplete", &Collect::OnShowComplete)
      .Method("OnShowBucketsComplete", &Collect::OnShowBucketsComplete);
}

// Gathers the fruit of all pots once. The optional stays set even when its list runs empty, so
// later buckets work on what RemoveProduct has left and never start over.
void Collect::GetProducts() {
  if (list_Products) return;
  list_Products.emplace();
  for (const Ref<Level_10_PlantPotController>& pot :
       Level().script_GardenController->list_PotController) {
    if (!pot || !pot->script_Plant) continue;
    for (Level_10_PlantProductStruct& record : pot->script_Plant->list_ProductsStruct) {
      if (!record.script_Product) continue;
      record.script_Product->OnProductFallDownComplete = {this,
                                                          &Collect::OnProductFallDownComplete};
      list_Products->emplace_back(record.script_Product);
    }
  }
}

// Runs once for each bucket. The container moves, and the new bucket is placed inside it.
void Collect::Show(float delay) {
  if (!list_PointStartPos.empty()) {
    const Node& start = *Random::Pick(list_PointStartPos);
    bucketContainer->SetPosition(start.Position());
    bucketContainer->SetLocalScale(start.LocalScale());
  }
  Bucket& bucket = Instantiate(*prefab_Bucket, bucketContainer.get());
  bucket.node().SetPosition(bucketPosGO->Position());
  bucket.OnBucketNeedHide = {this, &Collect::Hide};
  list_Bucket.emplace_back(&bucket);
  // Must come before the logos, whose number is the smaller of the fruit left and what a bucket
  // holds.
  GetProducts();
  Level().script_TaskController->Init(
      std::min(static_cast<int>(list_Products->size()), Bucket::MAX_PRODUCT_COUNT), false);
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Tween::MoveTo(*bucketContainer, {.y = kBucketShownY})
      .Delay(delay)
      .Speed(kBucketSpeed)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Collect::OnShowComplete);
}

void Collect::OnShowComplete() {
  const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
  if (!Sound().IsVoicePlayNow(voice)) Sound().PlayVoice(voice);
  Level_10_General& level = Level();
  level.TaskHelpTimerStart();
  // The voice and the help timer above belong to every bucket, but the fruit is registered for
  // touch once, when the first bucket has arrived. Until then it cannot be picked.
  if (isInit) return;
  isInit = true;
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  touches.isSetAboveTouchWhenMoving = false;
  for (const Ref<Level_10_PlantPotController>& pot :
       level.script_GardenController->list_PotController) {
    if (!pot || !pot->script_Plant) continue;
    for (Level_10_PlantProductStruct& record : pot->script_Plant->list_ProductsStruct) {
      if (!record.script_Product) continue;
      touches.AddWatchObject(record.script_Product->node(), record.script_Product.get(),
                             touchType::touchTestBy_objectSizeGetter, true);
    }
  }
}

// Drops empty references along with the product, so the list's size stays a true count of the
// fruit left. The fruit takes no more touches.
void Collect::RemoveProduct(Level_10_Product& product) {
  if (list_Products) {
    std::erase_if(*list_Products, [&](const Ref<Level_10_Product>& each) {
      return !each || each.get() == &product;
    });
  }
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(product.node());
}

void Collect::OnProductFallDownComplete(Level_10_Product&) {
  auto& logos = Level().script_TaskController->List_Tasks();
  // With 3 fruit left and 4 logos, one goal can no longer be reached, so one open logo goes. Each
  // call removes one at most.
  if (list_Products && list_Products->size() < logos.size()) {
    Level().script_TaskController->RemoveUncompleteTasck();
  }
}

void Collect::Hide() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Hide);
  Level().TaskHelpTimerStop();
  Level().script_TaskController->Hide();
  Tween::MoveTo(*bucketContainer, {.y = kBucketGoneY})
      .Speed(kBucketSpeed)
      .Ease(Ease::InBack)
      .OnComplete(this, &Collect::OnHideComplete);
}

void Collect::OnHideComplete() {
  if (!list_Bucket.empty() && list_Bucket.back()) {
    Node& last = list_Bucket.back()->node();
    // The container is used again for the next bucket, so the closed one moves out of it, or it
    // would slide back in as well. It stays hidden until the final row.
    last.SetParent(&node(), Keep::WorldPose);
    last.SetActive(false);
  }
  if (list_Products && list_Products->empty()) return ShowBuckets();
  Show(kNextBucketDelay);
}

// Ends the harvest. Buckets that closed empty are left out of the row.
void Collect::ShowBuckets() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Level_10_General& level = Level();
  if (level.BtnTutor()) {
    GamesMainTouchableController::SceneTouches().RemoveWatchObject(level.BtnTutor()->node());
  }
  DarkenBehindTheRow();
  std::vector<Bucket*> full;
  float widths = 0;
  for (const Ref<Bucket>& bucket : list_Bucket) {
    if (!bucket || bucket->list_Product.empty()) continue;
    full.push_back(bucket.get());
    widths += bucket->script_selfSprite->Size().x;
  }
  if (full.empty()) {
    // The empty list tells the level's OnTaskComplete to leave out the praise for a good harvest.
    list_Bucket.clear();
    if (auto call = OnTaskComplete) call();
    return;
  }
  // Centres the row: two buckets 200 wide with a gap of 50 span 450, so x starts at -225 and the
  // centres fall at -125 and 125.
  float x = -(widths + kRowGap * static_cast<float>(full.size() - 1)) / 2;
  for (Bucket* bucket : full) {
    Node& node = bucket->node();
    node.SetActive(true);
    const float width = bucket->script_selfSprite->Size().x;
    x += width / 2;
    node.SetPosition({x, kRowStartY, kRowZ});
    x += width / 2 + kRowGap;
    Tween::MoveTo(node, {.y = kRowY}).Time(kRowSeconds).Ease(Ease::OutBack);
  }
  // Waits as long as the buckets take to rise, so the task ends when they have arrived.
  CallAfter("OnShowBucketsComplete", kRowSeconds);
}

// The pop-ups' shade lies before all, the corner buttons included, and a pop-up opened over the
// row fades it in and out again. Moved behind the row, it left the buttons bright behind the
// rating prompt, and its fade out lit the garden around the row once the prompt had closed: the
// garden darkens behind the row with a plane of its own.
void Collect::DarkenBehindTheRow() {
  const Ref<PopUp_FadeController>& shade = PopUp_FadeController::instance;
  // One plane is enough, and without the pop-ups' shade there is no look to copy.
  if (!shade || rowShade) return;
  const SpriteRenderer& look = *shade->_fadeSR;
  Node& plane = Node::Create("RowShade", &Level().node());
  plane.SetPosition({Camera::Main()->node().Position().x, look.node().Position().y, kShadeZ});
  SpriteRenderer& drawn = plane.AddComponent<SpriteRenderer>();
  drawn.sprite = look.sprite;
  drawn.size = look.size;
  drawn.color = look.color.WithAlpha(0);
  rowShade = drawn;
  // `maxFadeInValue` is on a scale of 0 to 255 and alpha on one of 0 to 1: a value of 51 ends at
  // 0.2.
  Tween::Value(plane, 0.0f, shade->maxFadeInValue / 255.0f)
      .Time(shade->timeToFullBlack)
      .Unscaled()
      .OnUpdate(this, [this](float alpha) {
        if (rowShade) rowShade->color.a = alpha;
      });
}

void Collect::OnShowBucketsComplete() {
  if (auto call = OnTaskComplete) call();
}

}  // namespace orlo
