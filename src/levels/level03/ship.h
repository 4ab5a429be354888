#pragma once

#include "levels/common/boy_controller.h"
#include "levels/common/collectibles.h"
#include "levels/level03/ship_fire.h"
#include "levels/level03/ship_shield.h"

namespace orlo {

/// The hero's ship. The child steers it up and down; it keeps its place from left to right, and
/// pulling that way speeds up the flight instead.
class Level_03_Ship : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_03_Ship>& type);

  Ref<Level_03_ShipShield> script_ShipShield;
  Ref<BoyController> script_BoyController;
  /// With the skins "Blue", "Yellow" and "Green".
  Ref<Skeleton> skeletonAnimation;
  Ref<PolygonCollider> selfCollider;
  Ref<Level_03_ShipFire> script_ShipFire;
  /// The design of level 2 that it stands for.
  SHIP_TYPE shipType = SHIP_TYPE::NONE;

  Vec3 StartPos() const { return startPos; }
  /// Tells the flame the flight's speed factor.
  void SetShipSpeed(float k) { script_ShipFire->SetFireIntencity(k); }

  /// Whether the piece's centre is on the ship.
  bool CheckGarbageIntersect(const Level_03_GarbageItem& piece) const;
  void ShowShield(const Level_03_GarbageItem& piece) { script_ShipShield->Show(piece); }
  /// Straight away from the ship.
  Vec2 GetImpulse(const Level_03_GarbageItem& piece) const;

  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& watchObj) override;
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  /// Eases the flight back to normal.
  void OnTouchUp(WatchTouchableObjects& watchObj) override;

  void OnStart() override;
  void OnUpdate() override;

 private:
  static float easeOutSine(float start, float end, float value);

  Vec3 startPos;
};

}  // namespace orlo
