#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/common/object_pool.h"

namespace orlo {

class Level_03_Station;

/// Things that stream past the ship at one speed.
class Level_03_ParalaxLayersMain : public Component {
 public:
  /// Units a second; negative is leftwards.
  void OnSpeedUpdate(float value);

  /// Moves the items. An override calls it first.
  void OnUpdate() override;

 protected:
  virtual void OnSpeedChange() {}
  virtual void OnItemPosUpdate(Component& item);

  std::vector<Ref<Component>> list_ParalaxItems;
  float layerCurSpeed = 0;
};

/// One tile of a background layer, as wide as its picture with the transparent borders.
class Level_03_BGStars : public Component {
 public:
  static void Describe(TypeBuilder<Level_03_BGStars>& type);

  Ref<SpriteRenderer> selfSprite;

  float HalfWidth() const {
    return std::abs(selfSprite->LocalBounds().width * node().Scale().x) / 2;
  }
  float RightEdge() const { return node().Position().x + HalfWidth(); }
};

/// An endless band: a tile that has left the view goes to the end of the line. Together the tiles
/// must be a tile wider than the view.
class Level_03_ParalaxLayerBack : public Level_03_ParalaxLayersMain {
 public:
  static void Describe(TypeBuilder<Level_03_ParalaxLayerBack>& type);

  std::vector<Ref<Level_03_BGStars>> list_Stars;

  /// The rightmost tile.
  Level_03_BGStars& getLastSprite() const;

  void OnStart() override { list_ParalaxItems.assign(list_Stars.begin(), list_Stars.end()); }
  void OnUpdate() override;
};

/// Brings a station into view, and the flight to rest beside it.
class Level_03_ParalaxLayerFront : public Level_03_ParalaxLayersMain {
 public:
  static void Describe(TypeBuilder<Level_03_ParalaxLayerFront>& type);

  /// Of stations.
  Ref<ObjectPoolControllerList> script_ObjectPoolControllerList;

  void ShowStation(float delay);
  /// Forgets the station, which then no longer moves with the flight.
  void RemoveStation();
  Ref<Level_03_Station> CurrentShowStation() const { return currentShowStation; }

 private:
  void StartShow();
  void StopParalax();

  Ref<Level_03_Station> currentShowStation;
};

}  // namespace orlo
