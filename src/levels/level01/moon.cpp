/*
 * Runs the moon through a cycle of tweens, each of which starts the next from its completion:
 * swelling at a tap, flight, burst, absence and return. The busy flag is set by a tap and is
 * cleared when the swelling ends or, after the last tap, only when the moon is home again. The tap
 * count sets the size throughout and goes back to zero at the end of the cycle.
 */
#include "levels/level01/moon.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level01/moon_trajectory.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kBlowSeconds = 0.5f;
constexpr int kFlightPoints = 10;
/// Behind the meadow.
constexpr Vec2 kRisePosition{728, -332};
constexpr float kRiseSeconds = 3;

}  // namespace

void Level_01_Moon::Describe(TypeBuilder<Level_01_Moon>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_MoonTraectoryController", &Level_01_Moon::script_MoonTraectoryController)
      .Field("selfSprite", &Level_01_Moon::selfSprite)
      .Field("bezierCurve", &Level_01_Moon::bezierCurve)
      .Field("curveSpeed", &Level_01_Moon::curveSpeed)
      .Field("curveSize", &Level_01_Moon::curveSize)
      .Field("maxTapCount", &Level_01_Moon::maxTapCount)
      .Field("scaleBlowK", &Level_01_Moon::scaleBlowK)
      .Field("prefab_ParticleSystem", &Level_01_Moon::prefab_ParticleSystem)
      .Field("scriptPolygonCollider2D", &Level_01_Moon::scriptPolygonCollider2D);
}

void Level_01_Moon::OnTouchDown(WatchTouchableObjects&) {
  if (isBusy) return;
  isBusy = true;
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_MoonTap);
  ++tapCountNumber;
  // The target is worked out from the count, so the growth does not compound: with a step of 0.075
  // three taps give 1.075, 1.15 and 1.225.
  Tween::ScaleTo(node(), Axes::XY(Vec2(BlownScale())))
      .Time(kBlowSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Level_01_Moon::OnBlowComplete);
}

void Level_01_Moon::OnBlowComplete() {
  // With a maximum of 3, the first two taps release the moon here and the third sends it off,
  // still busy.
  if (tapCountNumber >= maxTapCount) {
    Fly();
  } else {
    isBusy = false;
  }
}

void Level_01_Moon::Fly() {
  scriptPolygonCollider2D->SetEnabled(false);
  prevPos = node().Position();
  script_MoonTraectoryController->GeneratePath(prevPos, Random::Range(-90, -45), kFlightPoints);
  // The flight is timed by its sound, so that both end together.
  const float seconds = AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_MoonFly);
  Tween::Value(node(), 0, 1)
      .Time(seconds)
      .OnUpdate(this, &Level_01_Moon::OnFlyUpdate)
      .OnComplete(this, &Level_01_Moon::OnFlyComplete);
}

void Level_01_Moon::OnFlyUpdate(float val) {
  selfSprite->node().SetLocalScale(Vec3(BlownScale() * curveSize.Evaluate(val)));
  const Vec3 position = bezierCurve->PointAt(curveSpeed.Evaluate(val));
  // Two points that coincide have no direction between them; the moon then keeps its last angle.
  node().SetPosition(position);
  // Head first.
  if (!Near(position, prevPos)) node().SetAngle(UsefulFeatures::GetAngle(prevPos, position));
  prevPos = position;
}

void Level_01_Moon::OnFlyComplete() {
  const float bang = AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_MoonDestroy);
  const float absence = bang + Random::Range(2, 4);
  Instantiate(*prefab_ParticleSystem).SetPosition(node().Position());
  // Only the picture goes off. The node itself carries the tweens of the return.
  selfSprite->SetEnabled(false);
  node().SetXY(kRisePosition);

  // Two eases make an arc.
  Tween::Value(node(), kRisePosition.x, showPos.x)
      .Delay(absence)
      .Time(kRiseSeconds)
      .OnUpdate(this, &Level_01_Moon::OnMoveBackXUpdate);
  // It shares its delay and time with the tween of x, so its start and completion serve for both.
  Tween::Value(node(), kRisePosition.y, showPos.y)
      .Delay(absence)
      .Time(kRiseSeconds)
      .Ease(Ease::OutCirc)
      .OnStart(this, &Level_01_Moon::OnMoveBackStart)
      .OnUpdate(this, &Level_01_Moon::OnMoveBackYUpdate)
      .OnComplete(this, &Level_01_Moon::OnMoveBackComplete);
}

void Level_01_Moon::OnMoveBackStart() {
  // The angle and size of the flight are undone before the picture comes on, so the change is not
  // seen.
  selfSprite->node().SetAngle(0);
  selfSprite->node().SetLocalScale(Vec3(1));
  selfSprite->SetEnabled(true);
}

void Level_01_Moon::OnMoveBackComplete() {
  // Drops whatever is left of the x tween, so that no late step can move the moon off its home.
  Tween::Stop(node());
  node().SetPosition(showPos);
  scriptPolygonCollider2D->SetEnabled(true);
  tapCountNumber = 0;
  isBusy = false;
}

}  // namespace orlo
