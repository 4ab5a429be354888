/*
 * Lets the child drag a planet on a rope within a range of distances, and hands it to physics when
 * released. The body's type doubles as the record of a drag: static while held, dynamic otherwise.
 * While held, the planet is turned towards the line of the rope. The rope's picture is refitted in
 * each late update, whether the drag or physics moved the planet.
 */
#include "levels/level04/planet_rope.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/scene_root.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kNoLimit = -1;
/// The share of the way that it turns in a second.
constexpr float kTurnRate = 5;

/// The angle at which something hangs from `top` towards `bottom`; 0 is straight down.
float HangingAngle(const Node& top, const Node& bottom) {
  return UsefulFeatures::GetAngle(top.Position(), bottom.Position()) - 180;
}

}  // namespace

void Level_04_PlanetRope::Describe(TypeBuilder<Level_04_PlanetRope>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfRigitBody", &Level_04_PlanetRope::selfRigitBody)
      .Field("ropeConnectStart", &Level_04_PlanetRope::ropeConnectStart)
      .Field("ropeConnectEnd", &Level_04_PlanetRope::ropeConnectEnd)
      .Field("spriteRope", &Level_04_PlanetRope::spriteRope)
      .Field("distanceRange", &Level_04_PlanetRope::distanceRange);
}

void Level_04_PlanetRope::OnStart() {
  selfRigitBody->SetType(BodyType::Dynamic);
  StretchRope();
}

void Level_04_PlanetRope::OnTouchDown(WatchTouchableObjects&) {
  isSoundPlay = false;
  // Drops the spin left from the last swing, so that it doesn't carry on after release.
  selfRigitBody->angularVelocity = 0;
  selfRigitBody->SetType(BodyType::Static);
}

Vec3 Level_04_PlanetRope::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  // The exchange returns the old flag and sets it, so the sound plays on the first move of a drag
  // and a mere touch stays silent.
  if (!std::exchange(isSoundPlay, true)) {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_04_StretchRubber);
  }
  OnAngleUpdate();
  return GetPos(newPos);
}

void Level_04_PlanetRope::LetGo() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_04_ReleaseRubber);
  selfRigitBody->SetType(BodyType::Dynamic);
}

void Level_04_PlanetRope::OnLateUpdate() {
  // A pop-up or a swap of blocks ends a drag without telling; the planet must not stick in mid-air.
  const Ref<GamesMainTouchableController> root = GamesMainTouchableController::instance;
  const bool isHeld = selfRigitBody->Type() == BodyType::Static;
  // LetGo makes the body dynamic, so a drag that ended through OnTouchUp isn't released, or heard,
  // a second time.
  if (isHeld && !root->script_TouchableObjectController->IsDragging(node())) LetGo();
  StretchRope();
}

Vec3 Level_04_PlanetRope::GetPos(Vec3 newPos) const {
  const Vec3 start = ropeConnectStart->Position();
  const float distance = glm::distance(Vec2(start), Vec2(newPos));
  const bool isTooNear = distance < distanceRange.x;
  // With {-1, -1} neither test can hold, and the point comes back unchanged. With {100, 300}, a
  // pull to 400 is brought back to 300 on the same line, and one to 50 is pushed out to 100.
  const bool isTooFar = distance > distanceRange.y && distanceRange.y > kNoLimit;
  if (!isTooNear && !isTooFar) return newPos;

  const Vec2 direction = Direction(UsefulFeatures::GetAngle(start, newPos) + 90);
  return {Vec2(start) + direction * (isTooNear ? distanceRange.x : distanceRange.y), newPos.z};
}

void Level_04_PlanetRope::OnAngleUpdate() {
  const float angle = node().LocalAngle();
  const float turn = ShortestTurn(angle, HangingAngle(*ropeConnectStart, *ropeConnectEnd));
  // A frame of 0.02 s covers a tenth of the remaining turn. The clamp stops a frame longer than
  // 0.2 s from turning past the target.
  node().SetLocalAngle(angle + turn * Clamp01(kTurnRate * Clock::Delta()));
}

void Level_04_PlanetRope::StretchRope() {
  const Vec3 end = ropeConnectEnd->Position();
  const float length = glm::distance(Vec2(ropeConnectStart->Position()), Vec2(end));
  Node& rope = spriteRope->node();
  rope.SetAngle(HangingAngle(*ropeConnectStart, *ropeConnectEnd));
  // Scales by length over the picture's own height: a picture 2 high, for ends 3 apart, gets 1.5.
  rope.SetLocalScale({1, length / spriteRope->sprite.bounds.height, 1});
}

}  // namespace orlo
