/*
 * Lets the child steer the ship and turns a sideways pull into flight speed. While the ship is
 * dragged, OnMovePos limits where it may go and OnUpdate sets the flight's factor from the length
 * of the pull; letting go eases the factor back to 1. The speed goes through the parallax
 * controller, which in turn tells this ship's flame. The remaining methods test and push garbage
 * pieces.
 */
#include "levels/level03/ship.h"

#include "engine/scene/describe.h"
#include "framework/input/polygon_collider_controller.h"
#include "levels/level03/garbage_item.h"
#include "levels/level03/general.h"
#include "levels/level03/parallax_controller.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kStartY = -100;
/// How far it keeps above the lowest row.
constexpr float kGroundClearance = 50;

// Pulling further than this gains no more speed.
constexpr float kLongestPull = 500;
constexpr float kFullPullFactor = 5;
constexpr float kSlowDownSeconds = 1;

constexpr float kImpulse = 2000;

/// Of the seated hero, these would stick out below the hull.
constexpr std::string_view kSlotsBelowTheSeat[] = {"leg_l", "leg_r", "boot_l", "boot_r", "shadow"};

Level_03_ParalaxController& Flight() {
  return *Level_03_General::Instance().script_ParalaxController;
}

}  // namespace

void Level_03_Ship::Describe(TypeBuilder<Level_03_Ship>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_ShipShield", &Level_03_Ship::script_ShipShield)
      .Field("script_BoyController", &Level_03_Ship::script_BoyController)
      .Field("skeletonAnimation", &Level_03_Ship::skeletonAnimation)
      .Field("selfCollider", &Level_03_Ship::selfCollider)
      .Field("script_ShipFire", &Level_03_Ship::script_ShipFire)
      .Field("shipType", &Level_03_Ship::shipType);
}

void Level_03_Ship::OnStart() {
  node().SetY(kStartY);
  // Taken after the height is set, because the drag keeps to this x and the station later sends
  // the ship back to this point.
  startPos = node().Position();
  script_ShipFire->Init();
  for (std::string_view slot : kSlotsBelowTheSeat) script_BoyController->HideSlot(slot);
}

Vec3 Level_03_Ship::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  const auto [upper, lower] = Level_03_General::Instance().GetBorderArea();
  // With rows at -300 and 400, the height stays between -250 and 400. The rows must lie more than
  // the clearance apart, as std::clamp needs its lower limit not to exceed the upper.
  return {startPos.x, std::clamp(newPos.y, lower + kGroundClearance, upper), newPos.z};
}

void Level_03_Ship::OnTouchDown(WatchTouchableObjects&) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_03_Ship_Tap);
}

void Level_03_Ship::OnUpdate() {
  for (const WatchRecord& drag : Level_03_General::Touch().List_moving_objects()) {
    if (drag->SelfObj != node()) continue;
    const float pull = drag->PointPrevPosition.x - drag->PointTouchDown.x;
    // A pull of 250 is half the longest, and the sine makes that about 0.71 of the way from 1 to
    // 5, a factor of 3.83. A pull to the left clamps to 0 and gives normal flight.
    Flight().SetParalaxSpeed(easeOutSine(1, kFullPullFactor, Clamp01(pull / kLongestPull)));
  }
}

void Level_03_Ship::OnTouchUp(WatchTouchableObjects&) {
  // A tap without a pull leaves the factor at 1, and there is nothing to ease.
  if (Flight().Paralax_speed_k() == 1) return;
  SetShipSpeed(1);
  Flight().SetParalaxSpeed(kSlowDownSeconds, 1);
}

float Level_03_Ship::easeOutSine(float start, float end, float value) {
  return Lerp(start, end, std::sin(value * kPi / 2));
}

bool Level_03_Ship::CheckGarbageIntersect(const Level_03_GarbageItem& piece) const {
  return PolygonCollider2DController::CheckIntersect(*selfCollider, piece.Center());
}

Vec2 Level_03_Ship::GetImpulse(const Level_03_GarbageItem& piece) const {
  return piece.DirectionFrom(node().Position()) * kImpulse;
}

}  // namespace orlo
