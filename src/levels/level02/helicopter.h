#pragma once

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class Skeleton;

/// Crosses the sky once, or flies off upwards when it is tapped. It is drawn facing right.
class Level_02_Helicopter : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_02_Helicopter>& type);

  Ref<Skeleton> skeletonAnimation;
  /// It has left the view, and is about to be destroyed.
  Callback<> OnHelicopterDestroy;

  void Move(Vec3 from, Vec3 to, float flightSpeed);

  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  void Init();
  void AddTouch();
  void DeleteTouch();
  void OnMoveComplete();

  float speed = 0;
};

/// Sends helicopters across the sky, one at a time, from either side.
class Level_02_HelicopterController : public Component {
 public:
  static void Describe(TypeBuilder<Level_02_HelicopterController>& type);

  Template<Level_02_Helicopter> prefab_Helicopter;
  // Each is a least and a greatest value.

  /// Seconds of empty sky before the next.
  Vec2 generationTimeRange{3, 7};
  Vec2 yPositionRange{50, 200};
  Vec2 helicopterSpeedRange{50, 150};

  void OnStart() override { StartTimerGeneration(); }

 private:
  void StartTimerGeneration();
  void Generation();
  void OnHelicopterDestroy() { StartTimerGeneration(); }
};

}  // namespace orlo
