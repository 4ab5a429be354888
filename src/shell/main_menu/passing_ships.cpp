/*
 * Sends decorative ships across the sky at random intervals. The controller keeps one timer going;
 * each time it fires, a free lane is taken, a ship is made as a child and started beyond one edge
 * of the view. The ship then moves itself every tick, and events in its animation make it dash and
 * brake. Once past the far edge it reports back, which frees its lane, and destroys itself. A lane
 * is recognised again only by the ship's y, so that must stay as Init set it.
 */
#include "shell/main_menu/passing_ships.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/scene_root.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kShortestPause = 5, kLongestPause = 15;
/// How far beyond the view's edge a ship begins, and ends.
constexpr float kEntryMargin = 200, kExitMargin = 100;
// Units a tick; a dash multiplies the speed by ten, so a ship cruising at 1.2 rises to 12 and
// brakes back to 1.2.
constexpr float kSlowestCruise = 0.75f, kFastestCruise = 1.5f;
constexpr float kDashSeconds = 5.0f / 6, kBrakeSeconds = 1.0f / 3;

}  // namespace

void DecorationShipBgShip::Init(int _moveDirection, float posY) {
  moveDirection = _moveDirection;
  // A negative x scale mirrors the ship for leftward flight. Multiplying keeps the size given by
  // the template, but a second call with -1 would turn the ship round again.
  node().SetLocalScale(node().LocalScale() * Vec3(moveDirection, 1, 1));
  const float entry = UsefulFeatures::CameraSize().x / 2 + kEntryMargin;
  // In a view 1000 wide, a ship with direction 1 starts at x = -700 and one with -1 at x = 700.
  // The depth comes from the parent, so the ship must have one.
  node().SetPosition({-entry * moveDirection, posY, node().Parent()->Position().z});
  normalSpeed = currentSpeed = Random::Range(kSlowestCruise, kFastestCruise);
}

void DecorationShipBgShip::OnUpdate() {
  const float x = node().Position().x + currentSpeed * moveDirection;
  node().SetX(x);
  // The product with the direction is the progress towards the far edge, so one test serves both
  // ways. In a view 1000 wide it runs from -700 and ends the flight beyond 600.
  if (x * moveDirection <= UsefulFeatures::CameraSize().x / 2 + kExitMargin) return;
  // Must come before Destroy, as the handler still reads the ship's node and its y.
  OnDecorationShipHideComplete(*this);
  Destroy(node());
}

void DecorationShipBgShip::PlayTapAnimation() {
  if (IsCanTaoAnimation()) OnPlayTapAnimation(list_TapAnimation.at(0));
}

void DecorationShipBgShip::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "OnFaster") {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_StarShipBg);
    SpeedChange(currentSpeed, currentSpeed * speedIncreaseKoef, kDashSeconds, Ease::OutCirc);
  } else if (e.name == "OnSlower") {
    SpeedChange(currentSpeed, normalSpeed, kBrakeSeconds, Ease::Linear);
  }
}

void DecorationShipBgShip::SpeedChange(float _from, float _to, float time, Ease _type) {
  // Dash and brake both write currentSpeed, so the earlier tween has to end before the next
  // begins.
  Tween::Stop(node());
  Tween::Value(node(), _from, _to)
      .Time(time)
      .Ease(_type)
      .OnUpdate(this, &DecorationShipBgShip::OnSpeedChange);
}

using Lane = DecorationShipBgControllerStruct;

void Lane::Describe(TypeBuilder<Lane>& type) { type.Field("pathY", &Lane::pathY); }

void DecorationShipBgController::Describe(TypeBuilder<DecorationShipBgController>& type) {
  type.Field("list_ShipsPrefab", &DecorationShipBgController::list_ShipsPrefab)
      .Field("list_RoutePath", &DecorationShipBgController::list_RoutePath);
}

void DecorationShipBgController::ScheduleGeneration() {
  CallAfter("Generation", Random::Range(kShortestPause, kLongestPause),
            &DecorationShipBgController::Generation);
}

Lane* DecorationShipBgController::GetRoute() {
  // Holds pointers into list_RoutePath, which must not be resized while the chosen one is in use.
  std::vector<Lane*> free;
  for (Lane& lane : list_RoutePath) {
    if (lane.ShipCount <= 0) free.push_back(&lane);
  }
  return free.empty() ? nullptr : Random::Pick(free);
}

void DecorationShipBgController::Generation() {
  // Each call is a single shot, so the next is booked first; otherwise one round without a free
  // lane would end the traffic for good.
  ScheduleGeneration();
  Lane* lane = GetRoute();
  if (!lane) return;
  ++lane->ShipCount;

  DecorationShipBgShip& ship = Instantiate(*Random::Pick(list_ShipsPrefab), &node());
  GamesMainTouchableController::SceneTouches().AddWatchObject(ship);
  ship.OnDecorationShipHideComplete = {this,
                                       &DecorationShipBgController::OnDecorationShipHideComplete};
  ship.Init(UsefulFeatures::GetSign(), lane->pathY);
}

void DecorationShipBgController::OnDecorationShipHideComplete(DecorationShipBgShip& ship) {
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(ship.node());
  // An exact comparison of floats, which relies on the flight changing x alone.
  const auto lane = std::ranges::find(list_RoutePath, ship.node().Position().y, &Lane::pathY);
  if (lane != list_RoutePath.end()) --lane->ShipCount;
}

}  // namespace orlo
