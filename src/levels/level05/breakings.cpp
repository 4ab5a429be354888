/*
 * Brings broken things into the scene by crane, one after another, and takes them away again.
 * `AddBreakingToScene` creates an item, fixes the hand to it and starts a chain of moves, each
 * begun by the completion of the one before: down, across, then down to its resting place. There
 * it becomes touchable and the hand lets go. A finished repair sends the hand back to grip it;
 * once the fingers have closed, the item is lifted out and destroyed, and the battery's charge
 * decides whether another follows. `list_Breakings` holds items that have landed, while the hand's
 * `catchItem` also covers one still arriving.
 */
#include "levels/level05/breakings.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "levels/level05/battery.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using STATE = Level_05_BreakingsItem::STATE;

/// Units a second, for every move of the crane.
constexpr float kCraneSpeed = 200;
constexpr float kArrivalDelay = 1;
/// Where a thing first comes down to, before it is carried across.
constexpr float kArrivalY = 150;
constexpr float kDepartureDelay = 1;
/// A thing rests at least this far across from where it came down.
constexpr float kLeastCarry = 300;
/// Enough for any area that allows a resting place at all.
constexpr int kMostDraws = 64;
constexpr float kHiddenZ = -20;

constexpr float kStandRaisedY = -350;
constexpr float kStandLoweredY = -510;
constexpr float kStandSeconds = 1;

AudioController& Sound() { return AudioController::Instance(); }
Level_05_ControllPanel* Panel() {
  Level_05_General* level = Level_05_General::Instance();
  return level ? level->script_ControllPanel.get() : nullptr;
}
// Null when the level, its panel or the panel's battery is absent, so callers test the result.
Level_05_Battarey* Battery() {
  Level_05_ControllPanel* panel = Panel();
  return panel ? panel->script_Battarey.get() : nullptr;
}
// Positive whichever way round the measured rectangle runs.
float HeightOf(Level_05_BreakingsItem& item) {
  return std::abs(item.script_objectSizeGetter->ObjectRect().height);
}

}  // namespace

// The fingers.

void Level_05_BreakingsHandFingers::Describe(TypeBuilder<Level_05_BreakingsHandFingers>& type) {
  using Self = Level_05_BreakingsHandFingers;
  type.Field("script_leftCatchSprite", &Self::script_leftCatchSprite)
      .Field("script_rightCatchSprite", &Self::script_rightCatchSprite)
      .Field("rotationLeftCatchGO", &Self::rotationLeftCatchGO)
      .Field("rotationRightCatchGO", &Self::rotationRightCatchGO)
      .Field("openAngle", &Self::openAngle)
      .Field("closeAngle", &Self::closeAngle)
      .Field("time", &Self::time)
      .Method("OnOpenComplete", &Self::OnOpenComplete)
      .Method("OnCloseComplete", &Self::OnCloseComplete);
}

void Level_05_BreakingsHandFingers::Open() {
  Turn(openAngle, {this, &Level_05_BreakingsHandFingers::OnOpenComplete});
}

void Level_05_BreakingsHandFingers::Close() {
  Turn(closeAngle, {this, &Level_05_BreakingsHandFingers::OnCloseComplete});
}

// The fingers turn by opposite angles in the same time, so the callback hangs on just one of them
// and each turn is reported once.
void Level_05_BreakingsHandFingers::Turn(float angle, Callback<> onComplete) {
  Tween::RotateTo(*rotationRightCatchGO, {.z = angle}).Time(time).Ease(Ease::InOutSine);
  Tween::RotateTo(*rotationLeftCatchGO, {.z = -angle})
      .Time(time)
      .Ease(Ease::InOutSine)
      .OnComplete(std::move(onComplete));
}

void Level_05_BreakingsHandFingers::OnOpenComplete() {
  if (auto call = OnBreakingsHandFingersOpen) call();
}

void Level_05_BreakingsHandFingers::OnCloseComplete() {
  if (auto call = OnBreakingsHandFingersClose) call();
}

// The hand.

void Level_05_BreakingsHand::Describe(TypeBuilder<Level_05_BreakingsHand>& type) {
  using Self = Level_05_BreakingsHand;
  type.Field("catchPosGO", &Self::catchPosGO)
      .Field("script_Fingers", &Self::script_Fingers)
      .Method("OnMoveToItemComplete", &Self::OnMoveToItemComplete);
}

void Level_05_BreakingsHand::OnStart() {
  script_Fingers->OnBreakingsHandFingersClose = {
      this, &Level_05_BreakingsHand::OnBreakingsHandFingersClose};
  script_Fingers->OnBreakingsHandFingersOpen = {
      this, &Level_05_BreakingsHand::OnBreakingsHandFingersOpen};
}

void Level_05_BreakingsHand::ConnectToItem(Level_05_BreakingsItem& item) {
  catchItem = item;
  // As a child of the item, the hand follows the moves of the item without tweens of its own.
  node().SetParent(&item.node());
  const Vec3 itemPos = item.node().Position();
  const Vec3 grip = catchPosGO->LocalPosition();
  const Node& itemGrip = *item.positionHandCatchGO;
  // Brings the two grip points together. With the item at x 100, its grip 5 to the right and the
  // hand's own grip 10 to the right, the hand goes to 100 - 10 + 5 = 95.
  node().SetPosition({itemPos.x - grip.x + itemGrip.LocalPosition().x,
                      itemPos.y - grip.y + itemGrip.LocalPosition().y, itemGrip.Position().z});
}

void Level_05_BreakingsHand::HideEmpty() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_05_Mechanism_Put);
  script_Fingers->Open();
}

// The hand rises only after the fingers are open. It is still a child of the item, but the tween
// moves the hand alone, so the item stays on its place.
void Level_05_BreakingsHand::OnBreakingsHandFingersOpen() {
  const Node& finger = script_Fingers->script_leftCatchSprite->node();
  const float height = std::abs(script_Fingers->script_leftCatchSprite->Size().y);
  Tween::MoveTo(node(), {.y = UsefulFeatures::CameraSize().y / 2 - finger.Position().y + height})
      .Speed(kCraneSpeed)
      .Ease(Ease::InSine);
}

void Level_05_BreakingsHand::CatchItemHand(Level_05_BreakingsItem& item) {
  // Marked before the hand sets off, so `HideForcibly` passes over an item that is already being
  // fetched.
  item.SetSelfStatus(STATE::hide);
  // Height alone is needed: the hand went up without moving across, so it is still in line with
  // the item's grip.
  const float y = item.node().Position().y - catchPosGO->LocalPosition().y +
                  item.positionHandCatchGO->LocalPosition().y;
  Tween::MoveTo(node(), {.y = y})
      .Speed(kCraneSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_05_BreakingsHand::OnMoveToItemComplete);
}

// Second step of the catch: the hand has arrived, the fingers close, and their report lets the
// controller lift the item.
void Level_05_BreakingsHand::OnMoveToItemComplete() { script_Fingers->Close(); }

void Level_05_BreakingsHand::OnBreakingsHandFingersClose() {
  if (auto call = OnBreakingsHandCatchComplete) call();
}

// The stand.

void Level_05_BreakingsStand::Show(float x) {
  // The stand jumps across at once and only its rise is animated.
  node().SetX(x);
  // Ends a raise or lowering still under way, which would otherwise compete with the new move for
  // the same height.
  Tween::Stop(node());
  Tween::MoveTo(node(), {.y = kStandRaisedY}).Time(kStandSeconds).Ease(Ease::OutSine);
}

void Level_05_BreakingsStand::Hide() {
  Tween::Stop(node());
  Tween::MoveTo(node(), {.y = kStandLoweredY}).Time(kStandSeconds).Ease(Ease::InSine);
}

// The shadow.

void Level_05_BreakingsItemShadow::Describe(TypeBuilder<Level_05_BreakingsItemShadow>& type) {
  using Self = Level_05_BreakingsItemShadow;
  type.Field("script_SpriteRender", &Self::script_SpriteRender)
      .Field("breakingsItem", &Self::breakingsItem)
      .Field("maxDistance", &Self::maxDistance);
}

void Level_05_BreakingsItemShadow::SetShowPos(Vec3 pos, Level_05_BreakingsItem& item) {
  breakingsItem = item;
  showPos = pos;
  SetColot(0);
  // A sibling of the item, not a child, so that it waits at the landing place while the item
  // travels.
  node().SetParent(item.node().Parent());
  const float shadowHeight = std::abs(script_SpriteRender->Size().y);
  // Lines up the lower edges: for an item 200 high resting at y -100, a shadow 40 high is centred
  // at -100 - 100 + 20 = -180, and both end at -200.
  node().SetPosition({pos.x, pos.y - HeightOf(item) / 2 + shadowHeight / 2, pos.z});
}

void Level_05_BreakingsItemShadow::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
}

void Level_05_BreakingsItemShadow::SetColot(float val) {
  script_SpriteRender->selfSprite->color = {val, val, val, val};
}

void Level_05_BreakingsItemShadow::OnUpdate() {
  // Destroying the item does not take its sibling along, so the shadow removes itself.
  if (!breakingsItem) return Destroy(node());
  // Only height counts, not the distance across. With `maxDistance` at 400, an item 100 above its
  // resting place gives 0.75, and one 400 or more away gives 0.
  const float value = std::clamp(
      1 - std::abs(showPos.y - breakingsItem->node().Position().y) / maxDistance, 0.0f, 1.0f);
  if (value != script_SpriteRender->selfSprite->color.a) SetColot(value);
}

// The controller.

void Level_05_BreakingsController::Describe(TypeBuilder<Level_05_BreakingsController>& type) {
  using Self = Level_05_BreakingsController;
  type.Field("areaBorder", &Self::areaBorder)
      .Field("list_BreakingsPrefab", &Self::list_BreakingsPrefab)
      .Field("script_Hand", &Self::script_Hand)
      .Field("script_BreakingsStand", &Self::script_BreakingsStand)
      .Method("OnItemHideStart", &Self::OnItemHideStart);
}

void Level_05_BreakingsController::OnStart() {
  // Worked out once; `GetShowPos` needs it, so no item may be added before this has run.
  areaBorderRect = UsefulFeatures::BezierCurveToRect(*areaBorder);
  script_Hand->OnBreakingsHandCatchComplete = {
      this, &Level_05_BreakingsController::OnBreakingsHandCatchComplete};
}

void Level_05_BreakingsController::AddBreakingToScene() {
  auto& item = Instantiate(*Random::Pick(list_BreakingsPrefab), &node());
  item.OnBreakingsItemRepearingComplete = {
      this, &Level_05_BreakingsController::OnBreakingsItemRepearingComplete};
  // An item that reports itself out of view is cleared away by the same path as one lifted out by
  // the crane.
  item.OnBreakingsItemHideFromCamera = {this, &Level_05_BreakingsController::OnItemHideComplete};
  script_Hand->ConnectToItem(item);
  // The order matters: `GetShowPos` reads the hide position to keep its distance from it.
  item.SetHidePos(GetHidePos(item));
  item.SetShowPos(GetShowPos(item));
  ShowToCenter(item);
}

Vec3 Level_05_BreakingsController::GetHidePos(Level_05_BreakingsItem& item) const {
  // With a view 800 high and an item 200 high, y is 400 + 100 = 500, so the item's lower edge
  // touches the top of the view.
  return {Camera::Main()->node().Position().x,
          UsefulFeatures::CameraSize().y / 2 + HeightOf(item) / 2, kHiddenZ};
}

Vec3 Level_05_BreakingsController::GetShowPos(Level_05_BreakingsItem& item) const {
  const float hideX = item.HidePos().x;
  const float xMin = areaBorderRect.x;
  const float xMax = areaBorderRect.x + areaBorderRect.width;
  // The draws are bounded: a view wider than the area leaves no place far enough.
  float x = std::abs(xMin - hideX) > std::abs(xMax - hideX) ? xMin : xMax;
  // For an area from -600 to 600 and a start at 0, draws between -300 and 300 are refused. For one
  // from -250 to 200 all draws fail, and x keeps the farther edge, -250.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const float drawn = Random::Range(xMin, xMax);
    if (std::abs(drawn - hideX) >= kLeastCarry) {
      x = drawn;
      break;
    }
  }
  const float floor = areaBorderRect.y + areaBorderRect.height;
  // Positions are centres, so half the height is added: with the floor at -300, an item 200 high
  // rests at -200.
  return {x, floor + HeightOf(item) / 2, item.node().Position().z};
}

void Level_05_BreakingsController::ShowToCenter(Level_05_BreakingsItem& item) {
  item.node().SetPosition(item.HidePos());
  // First of three legs. They are set by speed, not time, so a longer way takes longer.
  Tween::MoveTo(item.node(), {.y = kArrivalY})
      .Delay(kArrivalDelay)
      .Speed(kCraneSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_05_BreakingsController::OnItemShowToCenterComplete, item);
}

void Level_05_BreakingsController::OnItemShowToCenterComplete(Level_05_BreakingsItem& item) {
  Tween::MoveTo(item.node(), {.x = item.ShowPos().x})
      .Speed(kCraneSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_05_BreakingsController::Show, item);
}

void Level_05_BreakingsController::Show(Level_05_BreakingsItem& item) {
  // Raised during the last descent, so that the stand comes up under the item as it lands.
  script_BreakingsStand->Show(item.ShowPos().x);
  Tween::MoveTo(item.node(), {.y = item.ShowPos().y})
      .Speed(kCraneSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_05_BreakingsController::OnItemShowComplete, item);
}

void Level_05_BreakingsController::OnItemShowComplete(Level_05_BreakingsItem& item) {
  item.SetSelfStatus(STATE::broken);
  // Listed only on landing; `HideForcibly` relies on this to tell a resting item from one still
  // hanging on the crane.
  list_Breakings.emplace_back(item);
  // Touch is enabled no earlier than this, so a thing can't be repaired in mid-air.
  item.selfBoxColider2D->SetEnabled(true);
  GamesMainTouchableController::SceneTouches().AddWatchObject(*item.script_RepairLogo);
  script_Hand->HideEmpty();
  // The idle countdown starts with the landing, so the crane's travel costs no charge.
  if (Level_05_Battarey* battery = Battery()) battery->StartIdleTimer();
}

void Level_05_BreakingsController::OnBreakingsItemRepearingComplete(Level_05_BreakingsItem& item) {
  script_Hand->CatchItemHand(item);
}

void Level_05_BreakingsController::OnBreakingsHandCatchComplete() {
  Hide(script_Hand->catchItem.get());
}

void Level_05_BreakingsController::Hide(Level_05_BreakingsItem* item) {
  // The hand's reference may be empty by the time the fingers have closed.
  if (!item) return;
  // Straight up from wherever the item is, with the hand carried along as its child.
  Tween::MoveTo(item->node(), {.y = GetHidePos(*item).y})
      .Delay(kDepartureDelay)
      .Speed(kCraneSpeed)
      .Ease(Ease::InOutSine)
      .OnStart(this, &Level_05_BreakingsController::OnItemHideStart)
      .OnComplete(this, &Level_05_BreakingsController::OnItemHideComplete, *item);
}

void Level_05_BreakingsController::OnItemHideStart() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_05_Mechanism_Put);
  script_BreakingsStand->Hide();
}

void Level_05_BreakingsController::OnItemHideComplete(Level_05_BreakingsItem& item) {
  Tween::Stop(item.node());
  // The hand has to leave the item before the item is destroyed, or it would be destroyed with it
  // and there would be no crane for the next one.
  script_Hand->node().SetParent(&node());
  // Does nothing for an item that was sent away before it landed, since that one was never listed.
  std::erase(list_Breakings, Ref<Level_05_BreakingsItem>(item));
  Destroy(item.node());
  Level_05_Battarey* battery = Battery();
  // A charged battery keeps the cycle going; an empty or absent one ends it with the report to the
  // panel.
  if (battery && battery->GetSegmentCount() > 0) return AddBreakingToScene();
  ReportAllGone();
}

void Level_05_BreakingsController::ReportAllGone() {
  if (Level_05_ControllPanel* panel = Panel()) {
    // Set before the call, so the panel already sees that the items are gone while it handles the
    // report.
    panel->isBreakingItemHide = true;
    panel->OnRobotTaskComplete();
  }
}

// Ends the present item whatever its stage. A resting one is fetched by the hand, one already
// leaving is left to finish, one still arriving is turned back, and with none at all the end is
// reported at once.
void Level_05_BreakingsController::HideForcibly() {
  if (!list_Breakings.empty()) {
    for (const Ref<Level_05_BreakingsItem>& item : list_Breakings) {
      if (item && item->SelfStatus() != STATE::hide) return script_Hand->CatchItemHand(*item);
    }
    // The departure under way reaches `OnItemHideComplete` by itself, so reporting here would be
    // too early.
    return;
  }
  Level_05_BreakingsItem* arriving = script_Hand->catchItem.get();
  if (!arriving) return ReportAllGone();
  // Stops the arrival leg, whose completion would start the next one. The hand still holds the
  // item, so no catch is needed before the lift.
  Tween::Stop(arriving->node());
  Hide(arriving);
}

void Level_05_BreakingsController::RemoveRepearsFromTouches() {
  for (const Ref<Level_05_BreakingsItem>& item : list_Breakings) {
    // Undoes the registration made on landing; the items themselves stay listed.
    if (item) item->RemoveLogoFromTiuches();
  }
}

}  // namespace orlo
