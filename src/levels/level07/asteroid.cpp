/*
 * Runs the asteroids that carry a sum: their glow, their wobble, and the result that floats up
 * when one is tapped. Create splits the answer into addends, prepares the outline and starts the
 * wobble. A tap flashes the outline and takes a label from the pool, which the label rejoins after
 * fading. The outline's tweens share one node, so a single Tween::Stop ends them all; one callback
 * writes only alpha and another only red, green and blue, which lets a fade and a colour change
 * run together.
 */
#include "levels/level07/asteroid.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// Taps closer together than this, in fixed-step seconds, are ignored.
constexpr double kTapPause = 1;
constexpr float kAnswerRise = 50;
constexpr float kAnswerSeconds = 2;
constexpr float kLowestGlow = 0.15f;
constexpr float kBlinkGlow = 0.5f;
constexpr float kBlinkHalf = 0.25f;
constexpr float kTurnToColour = 1;
/// The first addend reads at a glance.
constexpr int kLargestFirstAddend = 9;
constexpr float kMostTilt = 10;

}  // namespace

// The outline.

void Level_07_AsteroidExerciseOutline::Describe(
    TypeBuilder<Level_07_AsteroidExerciseOutline>& type) {
  type.Field("script_SpriteRender", &Level_07_AsteroidExerciseOutline::script_SpriteRender)
      .Field("colorTrue", &Level_07_AsteroidExerciseOutline::colorTrue)
      .Field("colorFalse", &Level_07_AsteroidExerciseOutline::colorFalse)
      .Field("colorSelect", &Level_07_AsteroidExerciseOutline::colorSelect)
      .Field("shineSpeed", &Level_07_AsteroidExerciseOutline::shineSpeed)
      .Method("ShineLoop", &Level_07_AsteroidExerciseOutline::ShineLoop)
      .Method("OnColorUpdate", &Level_07_AsteroidExerciseOutline::OnColorUpdate)
      .Method("OnTutorialColorUpdate", &Level_07_AsteroidExerciseOutline::OnTutorialColorUpdate)
      .Method("OnShineHideComplete", &Level_07_AsteroidExerciseOutline::OnShineHideComplete);
}

// Hands out the sprite's live colour, so writing to the result changes the picture at once.
Color& Level_07_AsteroidExerciseOutline::OutlineColor() const {
  return script_SpriteRender->selfSprite->color;
}

void Level_07_AsteroidExerciseOutline::Init() {
  SpriteRenderer& sprite = *script_SpriteRender->selfSprite;
  sprite.material = Material::Named("Particles", sprite.MainTexture());
  // The fallback has to come before the next line, which uses the material without a check.
  if (!sprite.material) sprite.material = Material::Named("Additive", sprite.MainTexture());
  sprite.material->blend = Blend::Additive;
  // Alpha 0 matters beyond hiding the glow: ShineShow keeps the alpha it finds, so the first
  // fade-in starts from here.
  OutlineColor() = Color{0, 0, 0, 0};
}

Color Level_07_AsteroidExerciseOutline::GetColorByType(SHINE_TYPE shineType) const {
  switch (shineType) {
    case SHINE_TYPE::wrong:
      return colorFalse;
    case SHINE_TYPE::right:
      return colorTrue;
    default:
      return colorSelect;
  }
}

void Level_07_AsteroidExerciseOutline::ShineShow(SHINE_TYPE shineType, float delay) {
  // The first call wins: until ShineHide clears the flag, later calls change neither the colour
  // nor the delay.
  if (isShine) return;
  isShine = true;
  const Color target = GetColorByType(shineType);
  const Color shown = delay == 0 ? target : colorSelect;
  Color& color = OutlineColor();
  // Takes over the colour but keeps alpha, so a glow caught while fading out brightens again from
  // where it was.
  color = Color{shown.r, shown.g, shown.b, color.a};
  // Must precede the new tweens. A fade-out still running would fight over alpha, and its
  // completion calls Tween::Stop, which would end the new tweens too.
  Tween::Stop(node());
  if (delay > 0) {
    Tween::Value(node(), Vec3(color.r, color.g, color.b), Vec3(target.r, target.g, target.b))
        .Delay(delay)
        .Time(kTurnToColour)
        .Ease(Ease::Linear)
        .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnTutorialColorUpdate);
  }
  // The speed is in alpha a second: from 0.4 with shineSpeed 1 the rise takes 0.6 s. Its
  // completion leads into the endless pulse.
  Tween::Value(node(), color.a, 1)
      .Speed(shineSpeed)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnColorUpdate)
      .OnComplete(this, &Level_07_AsteroidExerciseOutline::ShineLoop);
}

void Level_07_AsteroidExerciseOutline::ShineLoop() {
  // Nothing is stopped here, because a delayed colour turn from ShineShow may still be waiting on
  // this node. Note that shineSpeed serves as seconds in this tween, but as a rate in ShineShow
  // and ShineHide.
  Tween::Value(node(), 1, kLowestGlow)
      .Time(shineSpeed)
      .Ease(Ease::Linear)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnColorUpdate);
}

void Level_07_AsteroidExerciseOutline::ShineHide() {
  if (!isShine) return;
  isShine = false;
  // Ends the pulse and any pending colour turn; the pulse never completes by itself and would go
  // on writing alpha against the fade-out.
  Tween::Stop(node());
  // Fades from the present alpha at one and a half times the rate of the rise: from 1 with
  // shineSpeed 1 it takes about 0.67 s.
  Tween::Value(node(), OutlineColor().a, 0)
      .Speed(1.5f * shineSpeed)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnColorUpdate)
      .OnComplete(this, &Level_07_AsteroidExerciseOutline::OnShineHideComplete);
}

void Level_07_AsteroidExerciseOutline::ShineBlink() {
  Tween::Stop(node());
  Color& color = OutlineColor();
  color = Color{colorSelect.r, colorSelect.g, colorSelect.b, color.a};
  Tween::Value(node(), 0, kBlinkGlow)
      .Time(kBlinkHalf)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnColorUpdate);
  // The delay equals the length of the rise, so the fall follows straight after it: 0.25 s up and
  // 0.25 s down.
  Tween::Value(node(), kBlinkGlow, 0)
      .Delay(kBlinkHalf)
      .Time(kBlinkHalf)
      .Ease(Ease::Linear)
      .OnUpdate(this, &Level_07_AsteroidExerciseOutline::OnColorUpdate);
}

void Level_07_AsteroidExerciseOutline::OnColorUpdate(float val) { OutlineColor().a = val; }

void Level_07_AsteroidExerciseOutline::OnTutorialColorUpdate(Vec3 color) {
  Color& own = OutlineColor();
  own = Color{color.r, color.g, color.b, own.a};
}

void Level_07_AsteroidExerciseOutline::OnShineHideComplete() { Tween::Stop(node()); }

// The wobble.

void Level_07_AsteroidShaker::Describe(TypeBuilder<Level_07_AsteroidShaker>&) {}

// Starts at one end of both swings. With a = 7 and s1 = 1 the part begins at y = 7 and moves
// between 7 and -7. With r = 8, s2 = 1 and a present angle of 0 it begins at 8 degrees and turns
// between 8 and 0. The random signs and speeds keep neighbouring asteroids out of step.
void Level_07_AsteroidShaker::ShakeStart() {
  const int a = Random::Int(5, 9);
  const int s1 = UsefulFeatures::GetSign();
  const float moveSpeed = Random::Range(1.75f, 2.5f);
  const float r = Random::Range(5, 10);
  const int s2 = UsefulFeatures::GetSign();
  const float turnSpeed = Random::Range(1.5f, 3);

  // The height is set outright, but the tilt is added to the present angle, so the old tweens must
  // have stopped before that angle is read.
  ShakeStop();
  node().SetLocalPosition({0, static_cast<float>(a * s1), 0});
  const float rest = node().LocalAngle() + r * s2;
  node().SetLocalAngle(rest);
  Tween::MoveTo(node(), {.y = static_cast<float>(-a * s1)}, Space::Local)
      .Speed(moveSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
  Tween::RotateTo(node(), {.z = rest - r * s2})
      .Speed(turnSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
}

void Level_07_AsteroidShaker::ShakeStop() { Tween::Stop(node()); }

// The floating result.

void Level_07_AsteroidAnswer::Describe(TypeBuilder<Level_07_AsteroidAnswer>& type) {
  type.Base<ObjectPoolItemList>()
      .Field("textMesh_FontNumber", &Level_07_AsteroidAnswer::textMesh_FontNumber)
      .Method("OnColorUpdate", &Level_07_AsteroidAnswer::OnColorUpdate)
      .Method("OnShowComplete", &Level_07_AsteroidAnswer::OnShowComplete);
}

void Level_07_AsteroidAnswer::Show(int answer, float dist) {
  textMesh_FontNumber->text = std::to_string(answer);
  // A label from the pool may have faded to 0 in its last use.
  textMesh_FontNumber->color.a = 1;
  Tween::MoveBy(node(), {.y = dist})
      .Time(kAnswerSeconds)
      .Ease(Ease::OutCirc)
      .OnComplete(this, &Level_07_AsteroidAnswer::OnShowComplete);
  // The two easings keep the number readable: at half time the label has risen about 87% of the
  // way but lost only about 13% of its alpha.
  Tween::Value(node(), 1, 0)
      .Time(kAnswerSeconds)
      .Ease(Ease::InCirc)
      .OnUpdate(this, &Level_07_AsteroidAnswer::OnColorUpdate);
}

void Level_07_AsteroidAnswer::OnColorUpdate(float val) { textMesh_FontNumber->color.a = val; }

void Level_07_AsteroidAnswer::OnShowComplete() {
  // Both tweens must be off before the label is back in the pool, or a leftover fade could write
  // to it in its next use.
  Tween::Stop(node());
  ObjectPool->addObject(*this);
}

// The asteroid.

void Level_07_AsteroidExercise::Describe(TypeBuilder<Level_07_AsteroidExercise>& type) {
  type.Base<Level_07_ObjectMain>()
      .Field("script_SpriteRender", &Level_07_AsteroidExercise::script_SpriteRender)
      .Field("script_Outline", &Level_07_AsteroidExercise::script_Outline)
      .Field("script_AsteroidShaker", &Level_07_AsteroidExercise::script_AsteroidShaker)
      .Field("selfPolygon", &Level_07_AsteroidExercise::selfPolygon)
      .Field("script_AnswerObjectPool", &Level_07_AsteroidExercise::script_AnswerObjectPool);
}

void Level_07_AsteroidExercise::Create(Level_07_StartPoint& pointStruct, int answer, bool isHide) {
  Level_07_ObjectMain::Create(pointStruct, answer, isHide);
  GenerateAsteroid(answer);
  script_AsteroidShaker->ShakeStart();
}

void Level_07_AsteroidExercise::GenerateAsteroid(int answer) {
  // The answer must be at least 2, or the range is upside down. For 15, a draw of 4 gives 4+11,
  // while a draw of 12 is cut to 9 and gives 9+6; for large answers 9 therefore comes up more
  // often than other first addends.
  num1 = std::min(Random::Int(1, answer - 1), kLargestFirstAddend);
  num2 = answer - num1;
  textMesh_FontNumber->text = fmt::format("{0}+{1}", num1, num2);
  node().SetLocalAngles({0, 0, Random::Range(-kMostTilt, kMostTilt)});
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
  SpriteTexturesController::ChangeSpriteRenderTexture(
      script_Outline->script_SpriteRender->selfSprite);
  // Comes after the texture change, since Init builds the glow's material from the sprite's main
  // texture.
  script_Outline->Init();
}

float Level_07_AsteroidExercise::MoveToStartPos() {
  const float time = Level_07_ObjectMain::MoveToStartPos();
  if (time != 0) {
    const float angle = node().LocalAngle();
    // Runs from the offset angle back to the present one, so the tilt chosen in GenerateAsteroid
    // is where it ends: with a tilt of 5 and an offset of 20 it turns from 25 to 5. A time of 0
    // skips the turn.
    Tween::RotateFrom(node(), {.z = angle + static_cast<float>(Random::Int(-30, 29))})
        .Time(time)
        .Ease(Ease::InOutSine);
  }
  return time;
}

void Level_07_AsteroidExercise::OnTouchDown() {
  const double now = Clock::Fixed();
  // Only accepted taps move clickTime, so ignored ones do not lengthen the pause: of taps at 10,
  // 10.6 and 11 s the first and third count. The lowest float as its start value lets the first
  // tap through.
  if (now - clickTime < kTapPause) return;
  clickTime = static_cast<float>(now);

  auto& label = script_AnswerObjectPool->getObject<Level_07_AsteroidAnswer>();
  // Hung beside the asteroid and not under it, so the label does not take on its tilt or movement.
  label.node().SetParent(node().Parent());
  script_Outline->ShineBlink();
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_07_AsteroidTap);
  const Vec3 picture = script_SpriteRender->node().Position();
  // Uses the picture's own position, which includes the wobble; the small step in z keeps label
  // and picture from sharing a depth.
  label.node().SetPosition({picture.x, picture.y, picture.z + 0.02f});
  label.Show(iAnswer, script_SpriteRender->Size().y / 2 + kAnswerRise);
}

}  // namespace orlo
