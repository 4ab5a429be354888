/*
 * Fades the cart's light in, lets it pulse and fades it out. The fades are value tweens on this
 * component's node, while the sway is tied to the beams themselves, so the two are stopped
 * separately. Show ends in Idle through the completion of the glow's fade, and Hide may come at
 * any point of this. Each fade starts from the alpha found in the sprites, which is why the update
 * methods must keep writing it.
 */
#include "levels/level01/cart_shine.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

// The low points of the pulse.
constexpr float kDimmestBeams = 0.25f;
constexpr float kDimmestShine = 0.75f;

}  // namespace

void Level_01_CartShineController::Describe(TypeBuilder<Level_01_CartShineController>& type) {
  type.Field("spriteShine", &Level_01_CartShineController::spriteShine)
      .Field("spriteBeamArr", &Level_01_CartShineController::spriteBeamArr)
      .Field("spriteBeamArrGo", &Level_01_CartShineController::spriteBeamArrGo)
      .Field("particleStars", &Level_01_CartShineController::particleStars)
      .Field("shineSpeed", &Level_01_CartShineController::shineSpeed);
}

void Level_01_CartShineController::OnStart() {
  OnColorUpdateBeam(0);
  OnColorUpdateShine(0);
}

void Level_01_CartShineController::Show() {
  // Ends a pulse or fade still running on this node, which would otherwise write the same colours
  // as the new one.
  Tween::Stop(node());
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_CartShineOn);
  SwayBeams();
  FadeBeams(1, shineSpeed);
  FadeShine(1, shineSpeed).OnComplete(this, &Level_01_CartShineController::Idle);
  particleStars->node().SetActive(true);
  particleStars->loops = true;
  particleStars->Play();
}

void Level_01_CartShineController::SwayBeams() {
  // Drawn once for all beams, so they swing by the same angle and in the same time.
  float swing = Random::Range(5, 11);
  swing *= UsefulFeatures::GetSign();
  const float seconds = Random::Range(3, 5);
  for (const Ref<Node>& beam : spriteBeamArrGo) {
    beam->SetLocalAngle(beam->Angle() + swing);
    Tween::RotateTo(*beam, {.z = beam->Angle() - swing})
        .Time(seconds)
        .Ease(Ease::InOutSine)
        .Loop(LoopType::PingPong);
  }
}

// At a shineSpeed of 0.5 the beams go from 1 to 0.25 at a third of it, in 4.5 seconds, and the
// glow goes from 1 to 0.75 at a sixth, in 3 seconds. The two therefore pulse out of step.
void Level_01_CartShineController::Idle() {
  Tween::Stop(node());
  FadeBeams(kDimmestBeams, shineSpeed / 3).Loop(LoopType::PingPong);
  FadeShine(kDimmestShine, shineSpeed / 6).Loop(LoopType::PingPong);
}

void Level_01_CartShineController::Hide() {
  Tween::Stop(node());
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_CartShineOff);
  for (const Ref<SpriteRenderer>& beam : spriteBeamArr) Tween::Stop(beam->node());
  FadeBeams(0, shineSpeed);
  FadeShine(0, shineSpeed);
  // The emitter's node stays active and only the looping ends. Show sets the flag again.
  particleStars->loops = false;
}

TweenSetup<float> Level_01_CartShineController::FadeBeams(float to, float speed) {
  // The first beam stands for all, as they share one brightness. An empty list throws here.
  return ValueUpdate(spriteBeamArr.at(0)->color.a, to, speed)
      .OnUpdate(this, &Level_01_CartShineController::OnColorUpdateBeam);
}

TweenSetup<float> Level_01_CartShineController::FadeShine(float to, float speed) {
  return ValueUpdate(spriteShine->color.a, to, speed)
      .OnUpdate(this, &Level_01_CartShineController::OnColorUpdateShine);
}

// Timed by speed, not by duration, so a fade from half way takes half as long: from 0.5 to 1 at
// 0.5 a second is one second.
TweenSetup<float> Level_01_CartShineController::ValueUpdate(float from, float to, float speed) {
  return Tween::Value(node(), from, to).Speed(speed).Ease(Ease::InOutSine);
}

void Level_01_CartShineController::OnColorUpdateBeam(float val) {
  // The factor scales the colour together with its alpha, which FadeBeams reads back as the
  // current brightness.
  for (const Ref<SpriteRenderer>& beam : spriteBeamArr) beam->color = kWhite * val;
}

void Level_01_CartShineController::OnColorUpdateShine(float val) {
  spriteShine->color = kWhite * val;
}

}  // namespace orlo
