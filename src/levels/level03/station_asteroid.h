#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/level03/garbage.h"

namespace orlo {

/// A piece of the cargo, on its one fall from the ship into the station.
class Level_03_StationAsteroid : public Level_03_GarbageMain {
 public:
  /// Just before it is destroyed.
  Callback<void(Level_03_StationAsteroid&)> OnStationAsteroidMoveComplete;

  /// After the delay it grows from nothing and drops out of the view.
  void Move(float delay);

 protected:
  void SetGarbageImg(std::string_view prefix) override;

 private:
  void OnMoveStart();
  void OnMoveComplete();
};

/// Throws a cargo into the station, piece after piece.
class Level_03_StationAsteroidController : public Component {
 public:
  static void Describe(TypeBuilder<Level_03_StationAsteroidController>& type);

  /// The last piece has landed; with no cargo, at once.
  Callback<> OnStationAsteroidControllerComplete;

  Template<Level_03_StationAsteroid> prefab_StationAsteroid;

  /// Of a large cargo, only the first six are shown.
  void StartLoading(const std::vector<Level_03_GarbageStruct>& cargo, Vec3 from);

 private:
  void OnStationAsteroidMoveComplete(Level_03_StationAsteroid& piece);

  /// Those that have yet to land.
  std::vector<Ref<Level_03_StationAsteroid>> list_StationAsteroids;
};

}  // namespace orlo
