/*
 * Flies the goods from their building until a barrel takes them. Show grows and lifts a good, then
 * its touches are watched and GeneratePath starts a flight. OnUpdate moves it each frame along the
 * curve between the first two anchors, while a third is already prepared; at the end of a segment
 * the anchors move up by one. A touch holds the good still, and its release asks the judge, with a
 * new flight if no barrel takes it. Speed changes, growth and the barrel's moves are all tweens on
 * the good's node, so the order of stopping and starting them matters.
 */
#include "levels/level09/collect_item.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/touchable_object_controller.h"
#include "levels/common/scene_root.h"
#include "levels/level09/collect.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Item = Level_09_CollectItem;
using Paths = Level_09_CollectItemPathController;
using Puls = Level_09_CollectItemPuls;

constexpr float kNearest = 100;
constexpr float kFarthest = 500;
constexpr float kLowestY = -50;
constexpr float kRise = 100;
constexpr float kShowSeconds = 1;
constexpr float kSpeedSeconds = 1;
constexpr float kFirstSpeed = 5;
constexpr float kCruiseSpeed = 1;
/// Of the handles either side of the straight line.
constexpr float kHandleTurn = 0.43633232f;
constexpr float kDegrees = 0.017453292f;
constexpr float kDepthStep = 0.5f;
constexpr float kNearestDepth = -20;
constexpr float kPulseStopSeconds = 0.5f;

struct Band {
  float left, right, bottom, top;
};

// Worked out anew from the camera's size at each call. A view of 1600 by 1000 gives x from -600 to
// 700 and y from -50 to 400.
Band TheBand() {
  const Vec2 size = UsefulFeatures::CameraSize();
  return {Paths::border.x - size.x / 2, size.x / 2 - Paths::border.y, kLowestY,
          size.y / 2 - Paths::border.y};
}

}  // namespace

void Level_09_CollectItemContainer::Describe(TypeBuilder<Level_09_CollectItemContainer>& type) {
  type.Field("script_CollectItem", &Level_09_CollectItemContainer::script_CollectItem);
}

// The good.

void Level_09_CollectItem::Describe(TypeBuilder<Level_09_CollectItem>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfType", &Item::selfType)
      .Field("bezierPath", &Item::bezierPath)
      .Field("script_CollectItemPuls", &Item::script_CollectItemPuls)
      .Field("selfSprite", &Item::selfSprite)
      .Field("pixelSpeed", &Item::pixelSpeed)
      .Method("OnShowComplete", &Item::OnShowComplete)
      .Method("OnSpeedChange", &Item::OnSpeedChange);
}

void Level_09_CollectItem::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(selfSprite);
}

void Level_09_CollectItem::Show() {
  script_CollectItemPuls->Show(kShowSeconds);
  // The scale is read before it is zeroed, since it is the target of the growth.
  const Vec3 scale = node().LocalScale();
  node().SetLocalScale({0, 0, scale.z});
  Tween::ScaleTo(node(), {.x = scale.x, .y = scale.y}).Time(kShowSeconds).Ease(Ease::OutBack);
  Tween::MoveBy(node(), {.y = kRise})
      .Time(kShowSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Item::OnShowComplete);
}

void Level_09_CollectItem::OnShowComplete() {
  Tween::Stop(node());
  // Fixes the final size, in case the growth was stopped a little short of its end.
  node().SetLocalScale(Vec3(1));
  if (GamesMainTouchableController::instance) {
    GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType, true);
  }
  GeneratePath();
}

// Used for the first flight and after a refused drop. Paths::GeneratePath needs exactly two
// anchors, as it places both and then appends a third. With three left from an earlier flight,
// AddPoint would drop the start just placed, so the front one goes first.
void Level_09_CollectItem::GeneratePath() {
  std::vector<Ref<BezierAnchor>>& anchors = bezierPath->anchors;
  if (anchors.size() == 3) {
    Destroy(anchors.front()->node());
    anchors.erase(anchors.begin());
  }
  Paths::GeneratePath(node().Position(), *bezierPath, bubbleID);
  script_CollectItemPuls->PulseStart();
  curProgress = 0;
  SetSpeed(kFirstSpeed);
}

// Progress runs from 0 to 1 whatever the length, so the speed is divided by the length. With k =
// 5, pixelSpeed 0.5 and a curve 250 long, the target is 0.01 a frame, about 100 frames for the
// segment at full speed. Progress is reset, so a call in the middle of a segment would throw the
// good back to its start.
void Level_09_CollectItem::SetSpeed(float k, Ease) {
  curProgress = 0;
  const std::vector<Ref<BezierAnchor>>& anchors = bezierPath->anchors;
  const float length = BezierSegment(*anchors[0], *anchors[1]).Length();
  // Ends the earlier ease; otherwise two tweens would write curSpeed.
  Tween::Stop(node());
  Tween::Value(node(), curSpeed, k * pixelSpeed / length)
      .Time(kSpeedSeconds)
      .Ease(Ease::OutSine)
      .OnUpdate(this, &Item::OnSpeedChange);
}

void Level_09_CollectItem::OnUpdate() {
  // Before the first flight and while held, the speed is 0 and the position is left to tweens and
  // to the drag.
  if (curSpeed == 0) return;
  // The cap puts the good exactly on the anchor and makes the equality test below reliable.
  curProgress = std::min(curProgress + curSpeed, 1.0f);
  const std::vector<Ref<BezierAnchor>>& anchors = bezierPath->anchors;
  node().SetPosition(BezierSegment(*anchors[0], *anchors[1]).PointAt(curProgress));
  if (curProgress == 1) OnPathComplete();
}

// The anchors move on first, because SetSpeed measures the new first segment. That segment begins
// where the old one ended, so the good doesn't jump.
void Level_09_CollectItem::OnPathComplete() {
  Paths::AddPoint(*bezierPath);
  SetSpeed(kCruiseSpeed);
}

void Level_09_CollectItem::OnTouchDown(WatchTouchableObjects&) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_ItemTap);
  // The ease must stop before the speed is zeroed, or its next step would set the good moving
  // again.
  Tween::Stop(node());
  curSpeed = 0;
  script_CollectItemPuls->PulseStop();
}

void Level_09_CollectItem::OnTouchUp(WatchTouchableObjects&) {
  Level_09_General* level = Level_09_General::Instance();
  // A taken good keeps the speed of 0 from OnTouchDown, so OnUpdate doesn't work against the
  // barrel's tweens.
  const bool isTaken = level && level->script_CollectController->CheckBurrel(*this);
  if (!isTaken) GeneratePath();
}

// The paths.

Level_09_CollectItemPathController* Level_09_CollectItemPathController::instance = nullptr;

void Level_09_CollectItemPathController::Describe(
    TypeBuilder<Level_09_CollectItemPathController>&) {}

void Level_09_CollectItemPathController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Vec3 Level_09_CollectItemPathController::GetRndPos() {
  const Band band = TheBand();
  return {Random::Range(band.left, band.right), Random::Range(band.bottom, band.top), 0};
}

// Draws points until one lies at a fitting distance, measured in x and y alone. From (0, 0), the
// point (60, 60) is about 85 away and is rejected, while (300, 400) is exactly 500 away and is
// taken.
Vec3 Level_09_CollectItemPathController::GetPos(Vec3 pos) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 point = GetRndPos();
    const float distance = glm::distance(Vec2(point), Vec2(pos));
    if (distance >= kNearest && distance <= kFarthest) return {point.x, point.y, pos.z};
  }
  // A good dropped far outside the band, on a very wide screen or beyond the window, heads
  // straight back into it.
  const Band band = TheBand();
  return {std::clamp(pos.x, band.left, band.right), std::clamp(pos.y, band.bottom, band.top),
          pos.z};
}

bool Level_09_CollectItemPathController::IsPosAccept(Vec2 pos) {
  const Band band = TheBand();
  return band.left <= pos.x && pos.x <= band.right && band.bottom <= pos.y && pos.y <= band.top;
}

// The handles are a third of the distance long and turned 25 degrees to either side. For a
// distance of 300 at angle 0, they are about (90.6, -42.3) at the first anchor and (90.6, 42.3) at
// the second.
void Level_09_CollectItemPathController::SetHandles(BezierAnchor& bpoint1, BezierAnchor& bpoint2) {
  const Vec3 from = bpoint1.node().Position();
  const Vec3 to = bpoint2.node().Position();
  const float d = glm::distance(Vec2(from), Vec2(to)) / 3;
  const float a = UsefulFeatures::GetAngle(from, to) * kDegrees;
  const Vec3 first{d * std::cos(a - kHandleTurn), d * std::sin(a - kHandleTurn), 0};
  bpoint1.SetHandleOut(first);
  bpoint1.SetHandleIn(first);
  const Vec3 second{d * std::cos(a + kHandleTurn), d * std::sin(a + kHandleTurn), 0};
  bpoint2.SetHandleIn(second);
  bpoint2.SetHandleOut(second);
}

void Level_09_CollectItemPathController::GeneratePath(Vec3 startPos, BezierCurve& path,
                                                      int bubbleId) {
  BezierAnchor& start = *path.anchors[0];
  // Later goods lie at a greater z: number 0 at -20, number 4 at -18. GetPos passes the depth on
  // to each new target, so a good keeps it through the whole flight.
  start.node().SetPosition(
      {startPos.x, startPos.y, kDepthStep * static_cast<float>(bubbleId) + kNearestDepth});
  BezierAnchor& target = *path.anchors[1];
  target.node().SetPosition(GetPos(start.node().Position()));
  SetHandles(start, target);
  AddPoint(path);
}

// With two anchors, as on the call from GeneratePath, nothing is dropped and the third is just
// added.
void Level_09_CollectItemPathController::AddPoint(BezierCurve& path) {
  std::vector<Ref<BezierAnchor>>& anchors = path.anchors;
  if (anchors.size() == 3) {
    Destroy(anchors.front()->node());
    anchors.erase(anchors.begin());
  }
  BezierAnchor& first = *anchors[0];
  BezierAnchor& added = Instantiate(first, first.node().Parent());
  anchors.emplace_back(added);
  added.node().SetPosition(GetPos(anchors[1]->node().Position()));
  // This replaces the handles the middle anchor got as the end of the first segment. The third
  // anchor must therefore exist before that segment is measured and flown, or its curve would
  // change under way.
  SetHandles(*anchors[1], *anchors[2]);
}

// The pulse.

void Level_09_CollectItemPuls::Describe(TypeBuilder<Level_09_CollectItemPuls>& type) {
  type.Method("PulseLoop", &Puls::PulseLoop);
}

// Each good draws its own pace and strength, so they don't pulse in step.
void Level_09_CollectItemPuls::OnStart() {
  pulseSpeed = Random::Range(0.05f, 0.1f);
  pulseAmplitude = Random::Range(0.025f, 0.075f);
}

void Level_09_CollectItemPuls::Show(float time) {
  Tween::ScaleFrom(node(), {.x = 0, .y = 0}).Time(time).Ease(Ease::OutBack);
}

// Eases from the present scale to one extreme, from which PulseLoop swings. The sign decides which
// axis stretches first: with amplitude 0.05 and sign 1, x goes to 1.05 and y to 0.95.
void Level_09_CollectItemPuls::PulseStart() {
  Tween::Stop(node());
  sign = UsefulFeatures::GetSign();
  const float a = pulseAmplitude * static_cast<float>(sign);
  Tween::ScaleTo(node(), {.x = 1 + a, .y = 1 - a})
      .Speed(pulseSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Puls::PulseLoop);
}

void Level_09_CollectItemPuls::PulseLoop() {
  Tween::Stop(node());
  const float a = pulseAmplitude * static_cast<float>(sign);
  // Starts at the extreme PulseStart reached and goes to the opposite one and back, so the same
  // sign must be used in both.
  Tween::ScaleTo(node(), {.x = 1 - a, .y = 1 + a})
      .Speed(pulseSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
}

void Level_09_CollectItemPuls::PulseStop() {
  Tween::Stop(node());
  Tween::ScaleTo(node(), {.x = 1, .y = 1}).Time(kPulseStopSeconds);
}

}  // namespace orlo
