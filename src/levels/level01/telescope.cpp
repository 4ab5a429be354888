/*
 * Answers a tap with a sound and two turns of the tube, the second started by the completion of
 * the first.
 */
#include "levels/level01/telescope.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

// Degrees a second.
constexpr float kSwingSpeed = 30;
constexpr float kSpringSpeed = 5;

}  // namespace

void Level_01_Telescope::Describe(TypeBuilder<Level_01_Telescope>& type) {
  type.Base<GamesTouchableObject>().Field("lensGO", &Level_01_Telescope::lensGO);
}

void Level_01_Telescope::OnTouchDown(WatchTouchableObjects&) {
  AudioController& audio = AudioController::Instance();
  // Cuts off the sound of an earlier tap, so that quick taps restart it.
  audio.FadeSoundOut(SOUND_TYPE::Level_01_TelescoprTap, 0);
  audio.PlaySoundEffect(SOUND_TYPE::Level_01_TelescoprTap);

  const float swing = Random::Int(10, 19);
  Tween::RotateTo(*lensGO, {.z = swing * UsefulFeatures::GetSign()})
      .Speed(kSwingSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_01_Telescope::OnFirstPosComplete);
}

void Level_01_Telescope::OnFirstPosComplete() {
  // Much slower than the way out: 15 degrees take half a second there and 3 seconds here, which
  // leaves room for the spring.
  Tween::RotateTo(*lensGO, {.z = 0}).Speed(kSpringSpeed).Ease(Ease::OutElastic);
}

}  // namespace orlo
