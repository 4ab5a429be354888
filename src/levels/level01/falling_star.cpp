/*
 * Throws a star across the sky again and again. A look every ten seconds compares its position
 * with the one noted before: if it has moved, the position is noted anew, and if not, a throw
 * follows after a short random delay. Each throw schedules the next look itself, so the cycle
 * keeps going.
 */
#include "levels/level01/falling_star.h"

#include "engine/animation/trail.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

constexpr float kSecondsBetweenLooks = 10;
constexpr float kLowestStart = 50;

Vec2 DrawStart() {
  // A view 900 high gives a reach of 400, so the star starts between 50 and 400. The view must be
  // higher than 112.5, or the range would turn round.
  const Vec2 reach = UsefulFeatures::CameraSize() / 2.25f;
  return {Random::Range(-reach.x, reach.x), Random::Range(kLowestStart, reach.y)};
}

/// Down to the right, or down to the left.
Vec2 DrawImpulse() {
  const float strength = Random::Int(125, 149);
  const float angle = Random::Int(-60, -25);
  // The angle lies between -60 and -25 degrees, and the turn by 90 brings it to between -150 and
  // -115, down to the left.
  return strength * Direction(angle - 90 * Random::Int(0, 1));
}

}  // namespace

void Level_01_FallingStar::Describe(TypeBuilder<Level_01_FallingStar>& type) {
  type.Field("script_TrailRenderer", &Level_01_FallingStar::script_TrailRenderer)
      .Field("selfRigitBody2D", &Level_01_FallingStar::selfRigitBody2D)
      .Method("OnFallComplete", &Level_01_FallingStar::OnFallComplete);
}

void Level_01_FallingStar::StartTimer() {
  if (Near(node().Position(), prevPos)) {
    CallAfter("Fall", Random::Range(1, 2), &Level_01_FallingStar::Fall);
  } else {
    RestartTimer();
  }
}

void Level_01_FallingStar::RestartTimer() {
  prevPos = node().Position();
  CallAfter("StartTimer", kSecondsBetweenLooks, &Level_01_FallingStar::StartTimer);
}

void Level_01_FallingStar::Fall() {
  // No trail is to be drawn across the jump.
  script_TrailRenderer->SetEnabled(false);
  node().SetXY(DrawStart());
  script_TrailRenderer->SetEnabled(true);
  selfRigitBody2D->AddImpulse(DrawImpulse());
  RestartTimer();
}

}  // namespace orlo
