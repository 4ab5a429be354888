/*
 * Keeps an endless row of rocks drifting across the screen, and sets the hero and his rope in
 * motion. The controller takes rocks from a pool and lines them up, each behind the one before,
 * until one lies wholly outside the edge where rocks enter; that one is flagged as last. The rocks
 * then move themselves and report back: when the flagged rock begins to show, the controller adds
 * another behind it and passes the flag on, and when a rock has left, it is dropped from the list
 * and returned to the pool.
 */
#include "levels/level07/belt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// How deep the rocks may lie behind the controller.
constexpr float kDepthSpread = 0.1f;
// Degrees a second for the hero's rocking; the range below holds the width of that swing in
// degrees.
constexpr Vec2 kSpinSpeedRange{1, 2};
constexpr Vec2 kRockRange{5, 10};
const Vec2 kRopeAnchor{-785, 269};
constexpr float kRopeSeconds = 2;

}  // namespace

// A rock.

void Level_07_AsteroidBelt::Describe(TypeBuilder<Level_07_AsteroidBelt>& type) {
  type.Base<ObjectPoolItemList>().Field("script_SpriteRender",
                                        &Level_07_AsteroidBelt::script_SpriteRender);
}

// Renews what a pooled rock kept from its last use, except startPos: SetPos has to follow before
// the first update, which takes its base height from there.
void Level_07_AsteroidBelt::Create(const std::string& strTexture, float _speedMove,
                                   float _speedRotation, float _traectoryDiametr) {
  SpriteTexturesController::ChangeTextures(script_SpriteRender->node());
  node().SetLocalAngles({0, 0, static_cast<float>(Random::Int(0, 359))});
  curMoveSpeed = _speedMove;
  curRotationSpeed = _speedRotation;
  traectoryDiametr = _traectoryDiametr;
  script_SpriteRender->SetTextureByName(strTexture);
  isAsteroidLast = false;
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
}

// Gives start at value 0 and end at 1, rising fast at first: halfway it has covered about 71% of
// the distance.
float Level_07_AsteroidBelt::easeOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * std::numbers::pi_v<float> / 2) + start;
}

// The offset is 0 at the screen's side edges and greatest in the middle. With half = 500, a
// traectoryDiametr of 100 and x = 250, r is 0.5 and the offset about 71. It is negative for rocks
// drifting right and positive for those drifting left. The max holds r at 0 for rocks outside the
// screen.
float Level_07_AsteroidBelt::GetAddY(float x) const {
  const float half = UsefulFeatures::CameraSize().x / 2;
  const float r = std::max(half - std::abs(x), 0.0f) / half;
  const float sign = curMoveSpeed >= 0 ? 1.0f : -1.0f;
  return -sign * easeOutSine(0, traectoryDiametr, r);
}

float Level_07_AsteroidBelt::GetAddY() const { return GetAddY(node().Position().x); }

void Level_07_AsteroidBelt::SetPos(Vec3 pos) {
  // The base is kept without the arc's offset. OnUpdate adds a fresh offset to it each time, so
  // the offsets never pile up.
  startPos = pos;
  node().SetPosition({pos.x, pos.y + GetAddY(pos.x), pos.z});
}

float Level_07_AsteroidBelt::Width() const { return script_SpriteRender->Size().x; }

void Level_07_AsteroidBelt::OnUpdate() {
  const Vec3 at = node().Position();
  const float addY = GetAddY(at.x);
  const float x = at.x + curMoveSpeed;
  node().SetPosition({x, startPos.y + addY, at.z});
  node().SetLocalAngle(node().LocalAngle() + curRotationSpeed);

  const float half = UsefulFeatures::CameraSize().x / 2;
  const float w = Width();
  const bool isLeft = curMoveSpeed < 0;
  // Waits for a full width past the edge, though half would hide an upright rock; the rest leaves
  // room for its spin. With half = 500 and a width of 80, a rock drifting right goes once x is
  // above 580.
  if ((isLeft && x + w < -half) || (!isLeft && x - w > half)) {
    // The controller must drop the rock from its list before the pool gets it; the pool may hand
    // it out again, and it would then be listed twice. The return keeps the rest of the update
    // away from a rock already given back.
    if (auto call = OnAsteroidBeltHide) call(*this);
    ObjectPool->addObject(*this);
    return;
  }
  if (isAsteroidLast && (isLeft ? x - w / 2 < half : x + w / 2 > -half)) {
    // Cleared before the call so that the report comes once; left set, it would bring in a new
    // rock on every update.
    isAsteroidLast = false;
    if (auto call = OnAsteroidBeltShow) call(*this);
  }
}

// The belt.

void Level_07_AsteroidBeltController::Describe(TypeBuilder<Level_07_AsteroidBeltController>& type) {
  type.Field("script_ObjectPoolControllerList",
             &Level_07_AsteroidBeltController::script_ObjectPoolControllerList)
      .Field("direction", &Level_07_AsteroidBeltController::direction)
      .Field("asteroidTextureArr", &Level_07_AsteroidBeltController::asteroidTextureArr)
      .Field("speedMoveRange", &Level_07_AsteroidBeltController::speedMoveRange)
      .Field("speedRotationRange", &Level_07_AsteroidBeltController::speedRotationRange)
      .Field("distanceRangeX", &Level_07_AsteroidBeltController::distanceRangeX)
      .Field("distanceRangeY", &Level_07_AsteroidBeltController::distanceRangeY)
      .Field("traectoryDiametr", &Level_07_AsteroidBeltController::traectoryDiametr);
}

void Level_07_AsteroidBeltController::OnCreate() { StartGeneration(); }

Level_07_AsteroidBelt& Level_07_AsteroidBeltController::Generate() {
  auto& rock = script_ObjectPoolControllerList->getObject<Level_07_AsteroidBelt>();
  // The direction gives the speed its sign, so speedMoveRange is meant to hold positive numbers.
  // The spin gets a random sign of its own.
  rock.Create(Random::Pick(asteroidTextureArr),
              Random::Range(speedMoveRange.x, speedMoveRange.y) * static_cast<float>(direction),
              Random::Range(speedRotationRange.x, speedRotationRange.y) *
                  static_cast<float>(UsefulFeatures::GetSign()),
              traectoryDiametr);
  rock.node().SetParent(&node());
  rock.OnAsteroidBeltHide = {this, &Level_07_AsteroidBeltController::OnAsteroidBeltHide};
  rock.OnAsteroidBeltShow = {this, &Level_07_AsteroidBeltController::OnAsteroidBeltShow};
  list_Asteroids.emplace_back(rock);
  return rock;
}

Vec2 Level_07_AsteroidBeltController::GetXYPos(Level_07_AsteroidBelt& tmpNew,
                                               Level_07_AsteroidBelt* lastAsteroid) {
  const auto d = static_cast<float>(direction);
  const float half = UsefulFeatures::CameraSize().x / 2;
  // Positions are worked out edge to edge. Drifting right with half = 500 and gaps of 20, a first
  // rock 80 wide lands at 500 - 40 - 20 = 440; the next, 60 wide, starts from the edge at 400 and
  // lands at 350.
  const float edge =
      lastAsteroid ? lastAsteroid->node().Position().x - d * lastAsteroid->Width() / 2 : d * half;
  const float gap = Random::Range(distanceRangeX.x, distanceRangeX.y);
  return {edge - d * tmpNew.Width() / 2 - d * gap,
          node().Position().y + Random::Range(distanceRangeY.x, distanceRangeY.y)};
}

float Level_07_AsteroidBeltController::GetZPos() {
  const float z0 = node().Position().z;
  float z = 0;
  // Draws again until the depth differs from that of each listed rock. The new rock is already in
  // the list, so its own old depth is ruled out as well.
  do {
    z = Random::Range(z0, z0 - kDepthSpread);
  } while (std::ranges::any_of(list_Asteroids, [z](const Ref<Level_07_AsteroidBelt>& rock) {
    return rock && rock->node().Position().z == z;
  }));
  return z;
}

void Level_07_AsteroidBeltController::Place(Level_07_AsteroidBelt& rock,
                                            Level_07_AsteroidBelt* behind) {
  const Vec2 xy = GetXYPos(rock, behind);
  rock.SetPos({xy, GetZPos()});
}

void Level_07_AsteroidBeltController::StartGeneration() {
  const float half = UsefulFeatures::CameraSize().x / 2;
  while (true) {
    // Read before Generate, which appends the new rock to the list; afterwards back() would be the
    // new rock itself.
    Level_07_AsteroidBelt* last = list_Asteroids.empty() ? nullptr : list_Asteroids.back().get();
    Level_07_AsteroidBelt& rock = Generate();
    Place(rock, last);
    const float x = rock.node().Position().x;
    const float w = rock.Width();
    // Stops at the first rock wholly outside the entry edge: drifting right with half = 500 and a
    // width of 80, at x = -540 or less. A direction of 0 stops after one rock, since the row would
    // never advance. Otherwise widths and gaps together must move the row along, or the loop would
    // not end.
    if (direction > 0 ? x + w / 2 <= -half : direction < 0 ? x - w / 2 >= half : true) break;
  }
  list_Asteroids.back()->SetIsAsteroidLast(true);
}

void Level_07_AsteroidBeltController::OnAsteroidBeltShow(Level_07_AsteroidBelt& self) {
  Level_07_AsteroidBelt& rock = Generate();
  // The rock that has just begun to show is the one to queue behind, so the new rock starts
  // outside the screen if the gap is not negative.
  Place(rock, &self);
  rock.SetIsAsteroidLast(true);
}

void Level_07_AsteroidBeltController::OnAsteroidBeltHide(Level_07_AsteroidBelt& self) {
  std::erase(list_Asteroids, Ref<Level_07_AsteroidBelt>(self));
}

// The hero's float.

void Level_07_BoyMover::Describe(TypeBuilder<Level_07_BoyMover>& type) {
  type.Field("amplitudeMoveRangeX", &Level_07_BoyMover::amplitudeMoveRangeX)
      .Field("amplitudeMoveRangeY", &Level_07_BoyMover::amplitudeMoveRangeY)
      .Field("speedMoveRangeX", &Level_07_BoyMover::speedMoveRangeX)
      .Field("speedMoveRangeY", &Level_07_BoyMover::speedMoveRangeY)
      .Method("OnMoveUpdateX", &Level_07_BoyMover::OnMoveUpdateX)
      .Method("OnMoveUpdateY", &Level_07_BoyMover::OnMoveUpdateY)
      .Method("OnRotateUpdate", &Level_07_BoyMover::OnRotateUpdate);
}

void Level_07_BoyMover::OnCreate() {
  const float sx = Random::Range(speedMoveRangeX.x, speedMoveRangeX.y);
  const float sy = Random::Range(speedMoveRangeY.x, speedMoveRangeY.y);
  const float spin = Random::Range(kSpinSpeedRange.x, kSpinSpeedRange.y);
  const float ax = Random::Range(amplitudeMoveRangeX.x, amplitudeMoveRangeX.y);
  const float ay = Random::Range(amplitudeMoveRangeY.x, amplitudeMoveRangeY.y);
  const float r = Random::Range(kRockRange.x, kRockRange.y);

  const Vec3 at = node().Position();
  // Begins at the far end of the drift, and the tweens lead back to his place: from x = 100 with
  // ax = 8 he moves between 92 and 100.
  node().SetPosition({at.x - ax, at.y - ay, at.z});
  node().SetAngles({0, 0, -r});
  // Read back instead of taken as -r, so the swing fits whichever form the node reports: for r =
  // 8, either -8 to 0 or 352 to 360.
  const float angle = node().Angle();
  Tween::Value(node(), at.x - ax, at.x)
      .Speed(sx)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_07_BoyMover::OnMoveUpdateX);
  // Each axis has a tween and speed of its own, and its callback writes that axis alone, so the
  // drifts overlap without undoing each other. A drop of 40 at 8 units a second takes 5 s.
  Tween::Value(node(), at.y - ay, at.y)
      .Speed(sy)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_07_BoyMover::OnMoveUpdateY);
  Tween::Value(node(), angle, angle + r)
      .Speed(spin)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_07_BoyMover::OnRotateUpdate);
}

void Level_07_BoyMover::OnMoveUpdateX(float val) { node().SetX(val); }

void Level_07_BoyMover::OnMoveUpdateY(float val) { node().SetY(val); }

void Level_07_BoyMover::OnRotateUpdate(float val) { node().SetAngles({0, 0, val}); }

// The rope.

void Level_07_RopeMover::Describe(TypeBuilder<Level_07_RopeMover>&) {}

void Level_07_RopeMover::OnCreate() {
  // No loop is set, so the glide runs once, from wherever the scene placed the rope.
  Tween::MoveTo(node(), {.x = kRopeAnchor.x, .y = kRopeAnchor.y})
      .Time(kRopeSeconds)
      .Ease(Ease::InOutSine);
}

}  // namespace orlo
