#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "framework/input/object_size_getter.h"
#include "levels/level03/station_asteroid.h"

namespace orlo {

class Level_03_Ship;

/// The recycling station that comes by after every second round. The ship docks above it and
/// unloads; then the station sinks out of view and the ship flies on.
class Level_03_Station : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_03_Station>& type);

  /// With "Wait", "Loading" and "Complete".
  Ref<Skeleton> skeletonAnimation;
  Ref<Level_03_StationAsteroidController> script_StationAsteroidController;
  /// Where the ship docks.
  Ref<Node> pointShipGO;
  Ref<PolygonCollider> selfPolygonCollider2D;
  Ref<objectSizeGetter> script_objectSizeGetter;

  /// Stands on the bottom of the view, just beyond its right edge.
  void Show();
  /// Takes it from here, up to the level's `OnStationActionComplete`.
  void AddShip(Level_03_Ship& visitor, std::vector<Level_03_GarbageStruct> cargo);

  void OnStart() override;

 private:
  // A visit, in order.
  void MoveToStation();
  void OnMoveToStationComplete();
  void PlayAnimation();
  void OnStationAsteroidControllerComplete();
  void OnPlayAnimationComplete();
  /// The ship returns to its place or, after the last round, flies out on the right.
  void LeaveStation();
  void OnLeaveStationComplete() {}
  void Hide();
  void OnHideMoveUpdate(float y) { node().SetY(y); }
  void OnHideStationComplete() { ObjectPool->addObject(*this); }

  std::vector<Level_03_GarbageStruct> list_GarbageStruct;
  Ref<Level_03_Ship> ship;
};

}  // namespace orlo
