/*
 * Carries a numbered drone from the press to its exit with an asteroid. During a drag, `OnMove`
 * keeps `nearestAsteroid` current and lights that asteroid; letting go compares the two answers
 * and either flies the drone back to `startPos` or hands the asteroid to the catcher. The catcher
 * then works as a chain of callbacks: a tween to a spot above the asteroid, the catch animation,
 * its events or the leg contacts, and the tweens that take both off the screen. `nearestAsteroid`
 * stays set through that flight, because the drone controller reads it at the end to return the
 * asteroid to its pool.
 */
#include "levels/level07/dron.h"

#include <cmath>
#include <limits>

#include "engine/animation/rig.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/touchable_object_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level07/asteroid.h"
#include "levels/level07/general.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using ANIMATION_TYPE = Level_07_DronAnimation::ANIMATION_TYPE;
using SHINE_TYPE = Level_07_AsteroidExerciseOutline::SHINE_TYPE;

/// Farther from every asteroid than this, a drone has none near it.
constexpr float kReach = 100;
/// Units a second.
constexpr float kMoveBackSpeed = 150;
constexpr float kToAsteroidSpeed = 100;
/// How far above the asteroid's top the drone hovers to grab it.
constexpr float kAboveAsteroid = 30;
// Taken off the asteroid's z when a catch starts, so the drone gets a smaller z than its load.
constexpr float kInFrontOfAsteroid = 0.4f;
// The local z of `legCenterGO` from the middle of the catch animation on; `kLegsIn` is its z at
// the start of a round.
constexpr float kLegsOut = 1;
constexpr float kLegsIn = 0.1f;
// Degrees, with the sign chosen by the exit side: 15 when leaving to the left, -15 to the right.
constexpr float kLeaveTilt = 15;
/// Degrees a second.
constexpr float kRockSpeed = 4;

AudioController& Sound() { return AudioController::Instance(); }

Level_07_ExerciseController& Exercise() {
  return *Level_07_General::Instance()->script_ExerciseController;
}

// This is the controller's own list, not a copy, so the erase in `SelectRight` takes the asteroid
// out of the round for every drone.
std::vector<Ref<Level_07_ObjectMain>>& Asteroids() {
  return Exercise().script_AsteroidController->List_Objects();
}

Level_07_AsteroidExercise* AsAsteroid(const Ref<Level_07_ObjectMain>& object) {
  return object.As<Level_07_AsteroidExercise>();
}

/// How long the glow stays neutral before it tells right from wrong; below 0, for ever.
float ShineDelay(GAME_DIFFICULTY difficulty) {
  switch (difficulty) {
    case GAME_DIFFICULTY::FIRST:
      return 0;
    case GAME_DIFFICULTY::EASY:
      return 1;
    case GAME_DIFFICULTY::NORMAL:
      return 3;
    case GAME_DIFFICULTY::HARD:
      return 5;
    // EXPERT and PROFESSIONAL end up here, so at those levels the glow doesn't give the answer
    // away.
    default:
      return -1;
  }
}

}  // namespace

// The animation.

void Level_07_DronAnimation::Describe(TypeBuilder<Level_07_DronAnimation>& type) {
  type.Field("droneAnimation", &Level_07_DronAnimation::droneAnimation);
}

std::string_view Level_07_DronAnimation::GetAnimationString(ANIMATION_TYPE aType) {
  switch (aType) {
    case ANIMATION_TYPE::idle:
      return "Idle";
    case ANIMATION_TYPE::move:
      return "Move";
    case ANIMATION_TYPE::open:
      return "Open";
    case ANIMATION_TYPE::close:
      return "Close";
    case ANIMATION_TYPE::catch_asteroid:
      return "Catch";
  }
  return "";
}

void Level_07_DronAnimation::SetAnimation(ANIMATION_TYPE aType) {
  if (aType == ANIMATION_TYPE::close) return;
  const bool isLoop = aType == ANIMATION_TYPE::idle || aType == ANIMATION_TYPE::move;
  droneAnimation->Play(0, GetAnimationString(aType), {.loop = isLoop});
  // Only the loops draw a new pace. A single play such as `open` keeps the time scale it finds:
  // after a draw of 0.7 it also runs at 0.7.
  if (isLoop) SetAnimationSpeed();
}

void Level_07_DronAnimation::SetAnimationSpeed() {
  droneAnimation->timeScale = Random::Range(0.5f, 1);
}

// The zero lasts until `idle` or `move` is set again, since `SetAnimation` changes the time scale
// for those two alone.
void Level_07_DronAnimation::StopAnimation() { droneAnimation->timeScale = 0; }

void Level_07_DronAnimation::OnCreate() {
  droneAnimation->eventReached.Add(this, &Level_07_DronAnimation::OnEvent);
}

void Level_07_DronAnimation::OnDestroy() {
  if (droneAnimation) droneAnimation->eventReached.Remove(this, &Level_07_DronAnimation::OnEvent);
}

void Level_07_DronAnimation::OnEvent(const Playback&, const AnimationEvent& event) {
  if (event.name == "OnCatchMiddle") {
    // The callback is copied before the call, so a handler may reassign the field while it runs.
    if (auto call = OnDronAnimationCatchMiddle) call();
  } else if (event.name == "OnCatchComplete") {
    if (auto call = OnDronAnimationCatchComplete) call();
  }
}

// A leg.

void Level_07_DronLegCollider::Describe(TypeBuilder<Level_07_DronLegCollider>&) {}

// `Init` clears the flag with false and a contact sets it with true. Either way the leg stays off
// until `OnDronAnimationCatchMiddle` switches it on for the next catch.
void Level_07_DronLegCollider::SetIsIntersect(bool value) {
  isIntersect = value;
  node().SetActive(false);
}

void Level_07_DronLegCollider::OnTriggerEnter(Collider&) {
  // The flag must be set before the callback, because the catcher's handler reads the flags of all
  // the legs, this one included.
  SetIsIntersect(true);
  if (auto call = OnDronLegColliderEnter) call();
}

// The claw.

void Level_07_DronCatcher::Describe(TypeBuilder<Level_07_DronCatcher>& type) {
  type.Field("script_DronAnimation", &Level_07_DronCatcher::script_DronAnimation)
      .Field("legCenterGO", &Level_07_DronCatcher::legCenterGO)
      .Field("list_DronLegCollider", &Level_07_DronCatcher::list_DronLegCollider)
      .Method("OnMoveToPosComplete", &Level_07_DronCatcher::OnMoveToPosComplete)
      .Method("OnRotateToAngleComplete", &Level_07_DronCatcher::OnRotateToAngleComplete)
      .Method("OnRotateUpdate", &Level_07_DronCatcher::OnRotateUpdate)
      .Method("OnMoveUpdateX", &Level_07_DronCatcher::OnMoveUpdateX)
      .Method("OnMoveUpdateY", &Level_07_DronCatcher::OnMoveUpdateY)
      .Method("OnDronLeaveComplete", &Level_07_DronCatcher::OnDronLeaveComplete);
}

void Level_07_DronCatcher::OnCreate() {
  script_DronAnimation->OnDronAnimationCatchMiddle = {
      this, &Level_07_DronCatcher::OnDronAnimationCatchMiddle};
  script_DronAnimation->OnDronAnimationCatchComplete = {
      this, &Level_07_DronCatcher::OnDronAnimationCatchComplete};
  for (const Ref<Level_07_DronLegCollider>& leg : list_DronLegCollider) {
    leg->OnDronLegColliderEnter = {this, &Level_07_DronCatcher::OnDronLegColliderEnter};
  }
}

void Level_07_DronCatcher::Init() {
  const Vec3 at = legCenterGO->LocalPosition();
  legCenterGO->SetLocalPosition({at.x, at.y, kLegsIn});
  // A drone from the pool still has the flags of its last catch. Left set, they would let the
  // first leg to touch pass for all of them.
  for (const Ref<Level_07_DronLegCollider>& leg : list_DronLegCollider) leg->SetIsIntersect(false);
}

void Level_07_DronCatcher::Catch(Level_07_AsteroidExercise& _asteroid) {
  asteroidToCatch = &_asteroid;
  // Arms the guard in `OnDronAnimationCatchComplete` for this one catch.
  isCatchComplete = false;
  // The position is read just once, below. An asteroid still moved by a tween would leave the
  // drone flying to an old spot.
  Tween::Stop(_asteroid.node());
  const Vec3 at = _asteroid.node().Position();
  // An asteroid 80 high gives 80 / 2 + 30 = 70 units above its node.
  const float above = _asteroid.script_SpriteRender->Size().y / 2 + kAboveAsteroid;
  Tween::MoveTo(node(), {.x = at.x, .y = at.y + above})
      .Speed(kToAsteroidSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_07_DronCatcher::OnMoveToPosComplete);
}

void Level_07_DronCatcher::OnMoveToPosComplete() {
  script_DronAnimation->SetAnimation(Level_07_DronAnimation::ANIMATION_TYPE::catch_asteroid);
}

// The legs become active only now, halfway through the animation, so nothing they brush against on
// the flight to the asteroid counts as a grab.
void Level_07_DronCatcher::OnDronAnimationCatchMiddle() {
  const Vec3 at = legCenterGO->LocalPosition();
  legCenterGO->SetLocalPosition({at.x, at.y, kLegsOut});
  for (const Ref<Level_07_DronLegCollider>& leg : list_DronLegCollider) {
    leg->node().SetActive(true);
  }
}

// Each contact checks the whole list again. With three legs the first two calls return early and
// the third completes the catch; if a leg never touches, the animation's own event does it.
void Level_07_DronCatcher::OnDronLegColliderEnter() {
  for (const Ref<Level_07_DronLegCollider>& leg : list_DronLegCollider) {
    if (!leg->IsIntersect()) return;
  }
  OnDronAnimationCatchComplete();
}

void Level_07_DronCatcher::OnDronAnimationCatchComplete() {
  // The legs and the animation's event both end a catch; the second must not start another flight.
  if (isCatchComplete || !asteroidToCatch) return;
  isCatchComplete = true;

  Sound().PlaySoundEffect(SOUND_TYPE::Level_07_Asteroid_Catch);
  script_DronAnimation->StopAnimation();
  asteroidToCatch->script_AsteroidShaker->ShakeStop();
  // As a child of this node the asteroid is carried along by the tweens below, with no movement of
  // its own.
  asteroidToCatch->node().SetParent(&node());

  const Vec2 view = UsefulFeatures::CameraSize();
  const Vec3 at = node().Position();
  const float wa = asteroidToCatch->script_SpriteRender->Size().x;
  // The nearer side is the exit, and x = 0 counts as left. The target lies a whole asteroid width
  // past the edge: with a view 800 wide, an asteroid 100 wide and the claw at -50, it is -400 -
  // 100 = -500.
  const float targetX = at.x <= 0 ? -view.x / 2 - wa : view.x / 2 + wa;
  const float targetY = Random::Range(at.y + 0.125f * view.y, at.y + view.y / 5);
  const float speed = static_cast<float>(Random::Int(125, 174));
  // Both axes share this time, so they end together. From -50 to -500 at a speed of 150 it is 450
  // / 150 = 3 seconds.
  const float time = std::abs(at.x - targetX) / speed;

  // The tilt takes the first quarter of the flight, 0.75 of 3 seconds, and the rocking fills the
  // rest.
  Tween::Value(node(), 0, targetX < 0 ? kLeaveTilt : -kLeaveTilt)
      .Time(0.25f * time)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_07_DronCatcher::OnRotateUpdate)
      .OnComplete(this, &Level_07_DronCatcher::OnRotateToAngleComplete);
  // Only the x tween reports the end of the flight; a second report would return the same drone
  // twice.
  Tween::Value(node(), at.x, targetX)
      .Time(time)
      .Ease(Ease::InSine)
      .OnUpdate(this, &Level_07_DronCatcher::OnMoveUpdateX)
      .OnComplete(this, &Level_07_DronCatcher::OnDronLeaveComplete);
  // This easing overshoots at both ends, so the claw dips a little before it climbs and rises past
  // the target before settling.
  Tween::Value(node(), at.y, targetY)
      .Time(time)
      .Ease(Ease::InOutBack)
      .OnUpdate(this, &Level_07_DronCatcher::OnMoveUpdateY);
}

// Rocks between the tilt reached and a fifth of the way back to upright. The angle is first
// brought into 0 to 360, so -15 reads as 345: `back` is 15 and the swing runs from 345 to 348. For
// a tilt of 15, `back` is -15 and it runs from 15 to 12.
void Level_07_DronCatcher::OnRotateToAngleComplete() {
  float angle = std::fmod(node().LocalAngle(), 360.0f);
  if (angle < 0) angle += 360;
  const float back = angle > 180 ? 360 - angle : -angle;
  Tween::Value(node(), angle, angle + back / 5)
      .Speed(kRockSpeed)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_07_DronCatcher::OnRotateUpdate);
}

void Level_07_DronCatcher::OnRotateUpdate(float val) { node().SetLocalAngles({0, 0, val}); }

// x and y are set separately because two tweens with different easings run at once; setting the
// whole position from one would undo the other.
void Level_07_DronCatcher::OnMoveUpdateX(float val) { node().SetX(val); }

void Level_07_DronCatcher::OnMoveUpdateY(float val) { node().SetY(val); }

void Level_07_DronCatcher::OnDronLeaveComplete() {
  // The rocking loops without end, so it has to be stopped here, before the callback lets the
  // drone go back to the pool.
  Tween::Stop(node());
  if (auto call = OnDronCatcherLeaveComplete) call();
}

// The drone.

void Level_07_Dron::Describe(TypeBuilder<Level_07_Dron>& type) {
  type.Base<Level_07_ObjectMain>()
      .Field("script_DronCatcher", &Level_07_Dron::script_DronCatcher)
      .Field("script_DronAnimation", &Level_07_Dron::script_DronAnimation)
      .Field("list_MeshRenderParts", &Level_07_Dron::list_MeshRenderParts)
      .Method("OnMoveBackComplete", &Level_07_Dron::OnMoveBackComplete);
}

void Level_07_Dron::Create(Level_07_StartPoint& pointStruct, int answer, bool) {
  Level_07_ObjectMain::Create(pointStruct, answer, true);
  textMesh_FontNumber->text = std::to_string(answer);
  // A drone can be pressed before its fly-in has begun, and then dragged into view.
  ShowRealPictures();
}

void Level_07_Dron::OnMoveToStartPosStart() {
  script_DronAnimation->SetAnimation(ANIMATION_TYPE::move);
  ShowRealPictures();
}

void Level_07_Dron::ShowRealPictures() {
  for (const Ref<Renderer>& part : list_MeshRenderParts) {
    SpriteTexturesController::ChangeSkeletonMeshRenderer(part);
  }
}

void Level_07_Dron::OnMoveToStartPosComplete() {
  Level_07_ObjectMain::OnMoveToStartPosComplete();
  script_DronAnimation->SetAnimation(ANIMATION_TYPE::idle);
}

void Level_07_Dron::OnTouchDown() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_07_Robot_Tap);
  Level_07_General::Instance()->TaskHelpTimerStop();
  // Ends a fly-in or a return under way, which would otherwise pull against the finger. `startPos`
  // is untouched, so `MoveBack` still knows the way home.
  Tween::Stop(node());
  // A press let go without any move must not use the asteroid found in an earlier drag.
  nearestAsteroid = nullptr;
  script_DronAnimation->SetAnimation(ANIMATION_TYPE::open);
}

// Searches all the asteroids again on each move, by x and y only. A distance of exactly 100 still
// counts, the earlier in the list wins a tie, and an empty list leaves `nearestAsteroid` null.
void Level_07_Dron::OnMove() {
  nearestAsteroid = nullptr;
  const Vec2 at = node().Position();
  float nearest = std::numeric_limits<float>::max();
  Level_07_AsteroidExercise* found = nullptr;
  for (const Ref<Level_07_ObjectMain>& each : Asteroids()) {
    Level_07_AsteroidExercise* asteroid = AsAsteroid(each);
    if (!asteroid) continue;
    const float distance = glm::distance(at, Vec2(asteroid->node().Position()));
    if (distance < nearest) nearest = distance, found = asteroid;
  }
  if (nearest <= kReach) nearestAsteroid = found;

  const float delay = ShineDelay(GamesDifficultyAnalysis::GetLevelDifficulty());
  // A copy, so the loop stays valid whatever happens to the list while the outlines change.
  const auto asteroids = Asteroids();
  for (const Ref<Level_07_ObjectMain>& each : asteroids) {
    Level_07_AsteroidExercise* asteroid = AsAsteroid(each);
    if (!asteroid) continue;
    if (asteroid == nearestAsteroid.get()) {
      const bool isRight = asteroid->IAnswer() == iAnswer;
      asteroid->script_Outline->ShineShow(isRight ? SHINE_TYPE::right : SHINE_TYPE::wrong, delay);
    } else {
      asteroid->script_Outline->ShineHide();
    }
  }
}

void Level_07_Dron::OnTouchUp() {
  // Must come before `SelectRight`, which stops the timer again once the last asteroid is taken.
  Level_07_General::Instance()->TaskHelpTimerStart();
  if (nearestAsteroid && nearestAsteroid->IAnswer() == iAnswer) return SelectRight();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_07_Robot_Tap);
  SelectWrong();
}

void Level_07_Dron::SelectWrong() {
  // Only a drop near an asteroid counts as a mistake. A drone let go in open space just flies
  // home.
  if (nearestAsteroid) {
    GamesDifficultyAnalysis::AddMistake();
    nearestAsteroid = nullptr;
    Sound().PlayVoice(VOICE_TYPE::FALSE);
    if (auto& hero = Level_07_General::Instance()->script_BoyController) hero->AnimFalse();
  }
  MoveBack();
}

void Level_07_Dron::MoveBack() {
  for (const Ref<Level_07_ObjectMain>& each : Asteroids()) {
    if (Level_07_AsteroidExercise* asteroid = AsAsteroid(each))
      asteroid->script_Outline->ShineHide();
  }
  // The tween is given only x and y, so the depth has to be restored by hand.
  node().SetZ(startPos.z);
  Tween::MoveTo(node(), {.x = startPos.x, .y = startPos.y})
      .Speed(kMoveBackSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_07_Dron::OnMoveBackComplete);
  script_DronAnimation->SetAnimation(ANIMATION_TYPE::move);
}

void Level_07_Dron::OnMoveBackComplete() {
  script_DronAnimation->SetAnimation(ANIMATION_TYPE::idle);
}

// Needs `nearestAsteroid` to be set, which `OnTouchUp` has checked.
void Level_07_Dron::SelectRight() {
  Level_07_General& level = *Level_07_General::Instance();
  if (level.script_BoyController) level.script_BoyController->AnimTrue();
  Sound().PlayVoice(VOICE_TYPE::TRUE);

  Level_07_AsteroidExercise& asteroid = *nearestAsteroid;
  TouchableObjectController& touches = *level.script_TouchableObjectController;
  // Neither of the two may be pressed or dragged again while the catch is running.
  touches.RemoveWatchObject(asteroid.node());
  touches.RemoveWatchObject(node());
  // Taken out at the start of the catch, so no other drone can match this asteroid. The drone
  // stays in its own controller's list until it has left.
  std::erase(Asteroids(), Ref<Level_07_ObjectMain>(asteroid));

  script_DronCatcher->OnDronCatcherLeaveComplete = {this,
                                                    &Level_07_Dron::OnDronCatcherLeaveComplete};
  if (Asteroids().empty()) level.TaskHelpTimerStop();
  node().SetZ(asteroid.node().Position().z - kInFrontOfAsteroid);
  asteroid.script_Outline->ShineHide();
  script_DronCatcher->Catch(asteroid);
}

void Level_07_Dron::OnDronCatcherLeaveComplete() {
  if (auto call = OnDronLeaveComplete) call(*this);
}

}  // namespace orlo
