/*
 * Keeps one helicopter at a time in the air by letting the end of each flight start the timer for
 * the next. The controller waits a random time, creates a helicopter, hooks its
 * OnHelicopterDestroy and calls Move. An undisturbed crossing and a tapped climb both finish in
 * OnMoveComplete, which fades the engine out, tells the controller and destroys the node.
 */
#include "levels/level02/helicopter.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/scene_root.h"
#include "levels/level02/loop_sound.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

// The body has a track of its own, so a tap can replace its animation while the load and the
// propeller keep looping.
constexpr int kBodyTrack = 0;
constexpr int kLoadTrack = 1;
constexpr int kPropellerTrack = 3;

constexpr float kEngineVolume = 0.05f;
constexpr float kEngineInSeconds = 0.5f;
constexpr float kEngineOutSeconds = 0.25f;
constexpr float kTapVolume = 0.25f;
/// It hovers this long after a tap.
constexpr float kClimbDelay = 1;
/// A flight begins and ends this far outside the view.
constexpr float kOffstage = 150;

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void Level_02_Helicopter::Describe(TypeBuilder<Level_02_Helicopter>& type) {
  type.Base<GamesTouchableObject>().Field("skeletonAnimation",
                                          &Level_02_Helicopter::skeletonAnimation);
}

void Level_02_Helicopter::Move(Vec3 from, Vec3 to, float flightSpeed) {
  FadeLoopIn(SOUND_TYPE::Level_02_HelicopterFly, kEngineInSeconds, kEngineVolume);
  Init();
  speed = flightSpeed;
  if (from.x > to.x) node().SetLocalScale({-1, 1, 1});
  node().SetPosition(from);
  // Only x and y are tweened, so the depth set from `from` holds for the whole flight.
  Tween::MoveTo(node(), Axes::XY(to))
      .Speed(speed)
      .OnComplete(this, &Level_02_Helicopter::OnMoveComplete);
}

void Level_02_Helicopter::Init() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
  AddTouch();
  skeletonAnimation->Play(kBodyTrack, "Move_Side", {.loop = true});
  skeletonAnimation->Play(kLoadTrack, "Box", {.loop = true});
  skeletonAnimation->Play(kPropellerTrack, "Propeller", {.loop = true});
}

void Level_02_Helicopter::AddTouch() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType);
}

void Level_02_Helicopter::DeleteTouch() {
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
}

void Level_02_Helicopter::OnTouchDown(WatchTouchableObjects&) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_02_HelicopterTap,
                                              {.volume = kTapVolume});
  // The touch goes first, so that a second tap cannot restart the climb. The crossing has to be
  // stopped too, or its tween would go on moving the node sideways and end the flight by itself.
  DeleteTouch();
  Tween::Stop(node());
  skeletonAnimation->Play(kBodyTrack, "Move_Up");
  Tween::MoveTo(node(), {.y = UsefulFeatures::CameraSize().y})
      .Delay(kClimbDelay)
      .Speed(speed)
      .Ease(Ease::InSine)
      .OnComplete(this, &Level_02_Helicopter::OnMoveComplete);
}

void Level_02_Helicopter::OnMoveComplete() {
  AudioController::Instance().FadeSoundOut(SOUND_TYPE::Level_02_HelicopterFly, kEngineOutSeconds);
  // After a tap the node is no longer watched, so this removes it a second time; on an undisturbed
  // crossing it is the first.
  DeleteTouch();
  // The callback must come before Destroy, as it belongs to the component on that node.
  OnHelicopterDestroy();
  Destroy(node());
}

void Level_02_HelicopterController::Describe(TypeBuilder<Level_02_HelicopterController>& type) {
  using Self = Level_02_HelicopterController;
  type.Field("prefab_Helicopter", &Self::prefab_Helicopter)
      .Field("generationTimeRange", &Self::generationTimeRange)
      .Field("yPositionRange", &Self::yPositionRange)
      .Field("helicopterSpeedRange", &Self::helicopterSpeedRange);
}

void Level_02_HelicopterController::StartTimerGeneration() {
  CallAfter("Generation", Draw(generationTimeRange), &Level_02_HelicopterController::Generation);
}

void Level_02_HelicopterController::Generation() {
  Level_02_Helicopter& helicopter = Instantiate(*prefab_Helicopter, &node());
  // Hooked up before Move, because without this call at the flight's end no further helicopter
  // would be scheduled.
  helicopter.OnHelicopterDestroy = {this, &Level_02_HelicopterController::OnHelicopterDestroy};

  // In a view 1280 wide this is 640 + 150, so a flight runs from 790 to -790 or the other way.
  const float startX = (UsefulFeatures::CameraSize().x / 2 + kOffstage) * UsefulFeatures::GetSign();
  const float z = node().Position().z;
  const Vec3 from{startX, Draw(yPositionRange), z};
  // The height is drawn again for the far end, so the path usually slants.
  const Vec3 to{-startX, Draw(yPositionRange), z};
  helicopter.Move(from, to, Draw(helicopterSpeedRange));
}

}  // namespace orlo
