/*
 * Sets rocks swinging with two endless tweens each, started once when the rock starts, and passes
 * a decoration's skeleton to the texture controller on creation.
 */
#include "levels/level06/decoration.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void Level_06_Asteroid::Describe(TypeBuilder<Level_06_Asteroid>& type) {
  using Self = Level_06_Asteroid;
  type.Field("udShakeRange", &Self::udShakeRange)
      .Field("angleShakeRange", &Self::angleShakeRange)
      .Field("udSpeedRange", &Self::udSpeedRange)
      .Field("angleSpeedRange", &Self::angleSpeedRange);
}

void Level_06_Asteroid::OnStart() {
  curUpShake = Draw(udShakeRange);
  curAngleShake = Draw(angleShakeRange);
  curUpSpeed = Draw(udSpeedRange);
  curAngleSpeed = Draw(angleSpeedRange);
  const auto a = static_cast<float>(UsefulFeatures::GetSign());
  const auto b = static_cast<float>(UsefulFeatures::GetSign());

  // The rock first jumps to one end of its swing, and the tween then covers twice the shake, so
  // the placed height stays in the middle. Placed at y 10 with a = 1 and a shake of 3, it moves to
  // 13 and then swings between 13 and 7.
  node().MoveBy({0, a * curUpShake, 0});
  node().SetAngle(node().Angle() + b * curAngleShake);
  Tween::MoveTo(node(), {.y = node().Position().y - 2 * a * curUpShake})
      .Speed(curUpSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
  // Reads the angle after the jump above, for the same reason. The separate speed lets the tilt
  // drift out of step with the bobbing.
  Tween::RotateTo(node(), {.z = node().Angle() - 2 * b * curAngleShake})
      .Speed(curAngleSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
}

void Level_06_Decoration::Describe(TypeBuilder<Level_06_Decoration>& type) {
  type.Base<GamesTouchableObject>().Field("skeletonAnimation",
                                          &Level_06_Decoration::skeletonAnimation);
}

void Level_06_Decoration::OnCreate() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
}

}  // namespace orlo
