/*
 * Launch starts the roar, the boy's gesture and the eased climb together, and sets the flag that
 * lets OnUpdate watch the height. OnUpdate reports when the node passes a line, not when the tween
 * ends.
 */
#include "levels/level02/rocket_launch.h"

#include "engine/animation/tween.h"
#include "framework/core/useful_features.h"
#include "levels/common/boy_controller.h"
#include "levels/common/scene_root.h"
#include "levels/level02/loop_sound.h"

namespace orlo {
namespace {

constexpr float kRoarVolume = 0.25f;
constexpr float kRoarInSeconds = 1;
/// From the ignition until the roar begins to die away.
constexpr float kRoarSeconds = 4;
constexpr float kRoarOutSeconds = 2;

constexpr float kSpeed = 300;
/// The flight ends this many view heights up.
constexpr float kFlightHeight = 1.5f;
constexpr float kCompleteY = 100;

}  // namespace

void Level_02_RocketLaunch::Launch() {
  FadeLoopIn(SOUND_TYPE::Level_02_RocketFly, kRoarInSeconds, kRoarVolume);
  // The fade-out starts at 4 s and lasts 2, so the roar is gone about 6 s after ignition, however
  // long the climb takes.
  CallAfter("SoundPlayStop", kRoarSeconds, &Level_02_RocketLaunch::SoundPlayStop);
  GamesMainTouchableController::instance->script_BoyController->PlayAnim(
      BoyController::ANIMATION_TYPE::TAP_HAND);
  isLaunchStart = true;
  Tween::MoveTo(node(), {.y = kFlightHeight * UsefulFeatures::CameraSize().y})
      .Speed(kSpeed)
      .Ease(Ease::InSine);
}

void Level_02_RocketLaunch::OnUpdate() {
  if (!isLaunchStart || isComplete || node().Position().y <= kCompleteY) return;
  // Set before the callback runs, so that later updates of the climbing node don't report again.
  isComplete = true;
  OnRocketLaunchComplete();
}

void Level_02_RocketLaunch::SoundPlayStop() {
  AudioController::Instance().FadeSoundOut(SOUND_TYPE::Level_02_RocketFly, kRoarOutSeconds);
}

}  // namespace orlo
