/*
 * Slides the level's platform through the view and runs the decorations around it. Show and Hide
 * each drive x with one tween, whose end is passed on through a callback set by the owner, so the
 * flow of a round can wait for it. The hover is separate and changes only the local y. The alien
 * lives on a chain of delayed calls: each idle clip books the next, and a tap breaks the chain
 * until the tap clip has ended.
 */
#include "levels/level09/platform.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Platform = Level_09_Platform;
using Shake = Level_09_PlatformShake;
using Alien = Level_09_DecorationAlien;

/// Units a second.
constexpr float kSlideSpeed = 200;
constexpr float kShowSoundDelay = 0.5f;
constexpr float kShakeSeconds = 5;
constexpr float kLeastIdlePause = 4;
constexpr float kLongestIdlePause = 10;

}  // namespace

// The platform.

void Level_09_Platform::Describe(TypeBuilder<Level_09_Platform>& type) {
  type.Field("script_SpriteRender", &Platform::script_SpriteRender)
      .Method("OnMoveUpdate", &Platform::OnMoveUpdate)
      .Method("OnShowComplete", &Platform::OnShowComplete)
      .Method("OnHideComplete", &Platform::OnHideComplete);
}

// The absolute value keeps the half width positive even when the sprite reports a negative x size,
// so both ends of the slide stay outside the view.
float Level_09_Platform::HalfWidth() { return std::abs(script_SpriteRender->Size().x) / 2; }

void Level_09_Platform::SetStartPos() {
  // With a view 1000 wide and a platform 300 wide, x becomes -500 - 150 = -650.
  node().SetX(-UsefulFeatures::CameraSize().x / 2 - HalfWidth());
}

void Level_09_Platform::Show() {
  SetStartPos();
  // The count goes up only at the end of this method, so the first show is silent and the sound
  // begins with the second.
  if (showCount > 0) {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show,
                                                {.delay = kShowSoundDelay});
  }
  // The tween is given a speed, not a time, so a longer way takes longer: 650 units take 3.25
  // seconds.
  Tween::Value(node(), node().Position().x, 0)
      .Speed(kSlideSpeed)
      .Ease(Ease::OutSine)
      .OnUpdate(this, &Platform::OnMoveUpdate)
      .OnComplete(this, &Platform::OnShowComplete);
  ++showCount;
}

void Level_09_Platform::Hide() {
  Tween::Value(node(), node().Position().x, UsefulFeatures::CameraSize().x / 2 + HalfWidth())
      .Speed(kSlideSpeed)
      .Ease(Ease::InSine)
      .OnUpdate(this, &Platform::OnMoveUpdate)
      .OnComplete(this, &Platform::OnHideComplete);
}

void Level_09_Platform::OnMoveUpdate(float val) { node().SetX(val); }

void Level_09_Platform::OnShowComplete() {
  // The callback is copied before the call, so the handler may replace or clear the member while
  // it runs. An unset one is skipped.
  if (auto call = OnPlatformShowComplete) call();
}

void Level_09_Platform::OnHideComplete() {
  if (auto call = OnPlatformHideComplete) call();
}

// The hover.

void Level_09_PlatformShake::Describe(TypeBuilder<Level_09_PlatformShake>& type) {
  type.Field("spriteShadow", &Shake::spriteShadow)
      .Field("shakeAmlitude", &Shake::shakeAmlitude)
      .Field("shadowFadeAmpitude", &Shake::shadowFadeAmpitude)
      .Method("OnShakeUpdate", &Shake::OnShakeUpdate);
}

void Level_09_PlatformShake::StartShake() {
  Tween::Value(node(), 0, 1)
      .Time(kShakeSeconds)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Shake::OnShakeUpdate);
}

void Level_09_PlatformShake::OnShakeUpdate(float val) {
  // The position is read afresh each time and only y is changed, so the slide's x is kept.
  Vec3 local = node().LocalPosition();
  local.y = std::lerp(shakeAmlitude.x, shakeAmlitude.y, val);
  node().SetLocalPosition(local);
  if (!spriteShadow) return;
  // The ends are passed in reverse, so brightness falls as the node rises: with 0.5 and 1, val 0
  // gives 1, val 0.5 gives 0.75 and val 1 gives 0.5.
  const float a = std::lerp(shadowFadeAmpitude.y, shadowFadeAmpitude.x, val);
  spriteShadow->color = {a, a, a, a};
}

// The alien.

void Level_09_DecorationAlien::Describe(TypeBuilder<Level_09_DecorationAlien>& type) {
  type.Base<GamesMainDecoration>().Method("PlayIdleAnimation", &Alien::PlayIdleAnimation);
}

void Level_09_DecorationAlien::OnStart() {
  InitAnimatiioEvents();
  StartIdleTimer();
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
}

void Level_09_DecorationAlien::StartIdleTimer() {
  // StopIdleTimer cancels by this same string, so the two must stay equal.
  CallAfter("PlayIdleAnimation", Random::Range(kLeastIdlePause, kLongestIdlePause),
            &Alien::PlayIdleAnimation);
}

void Level_09_DecorationAlien::StopIdleTimer() { CancelCalls("PlayIdleAnimation"); }

void Level_09_DecorationAlien::PlayIdleAnimation() {
  if (list_IdleAnimation.empty()) return;
  skeletonAnimation->Play(0, list_IdleAnimation.front());
  // The next pause is counted from the start of this clip, not from its end.
  StartIdleTimer();
}

void Level_09_DecorationAlien::PlayTapAnimation() {
  if (list_TapAnimation.empty() || !IsCanTaoAnimation()) return;
  // A pending idle would otherwise cut into the tap clip, as both play on track 0.
  StopIdleTimer();
  skeletonAnimation->Play(0, list_TapAnimation.front());
}

void Level_09_DecorationAlien::OnAnimationComplete(const Playback& entry) {
  // Only the tap clip books a new wait here. An idle clip has already booked its own, and a second
  // would run two chains side by side.
  if (!list_TapAnimation.empty() && entry.Name() == list_TapAnimation.front()) StartIdleTimer();
}

void Level_09_DecorationAlien::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "Show") {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_08_BucketFrog_Appear);
  } else if (e.name == "Hello") {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_08_BucketFrog_Hello);
  }
}

// The cabin and the smoke.

void Level_09_DecorationCabine::Describe(TypeBuilder<Level_09_DecorationCabine>& type) {
  type.Base<GamesMainDecoration>();
}

void Level_09_DecorationCabine::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "Hello") AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Menu_Bear_Hello);
}

void Level_09_DecorationSmoke::Describe(TypeBuilder<Level_09_DecorationSmoke>& type) {
  type.Base<GamesMainDecoration>();
}

}  // namespace orlo
