#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/level02/level_configurator.h"
#include "levels/level02/rocket_segment.h"

namespace orlo {

// The ship's table of segments: by storey, then by design, then by colour. A `name` is only a
// label.

struct Level_02_ShipSegmentColor {
  static void Describe(TypeBuilder<Level_02_ShipSegmentColor>& type);

  std::string name;
  SEGMENT_COLOR Color = SEGMENT_COLOR::NONE;
  std::shared_ptr<const Atlas> atlas;
};

struct Level_02_ShipSegmentPrefabs {
  static void Describe(TypeBuilder<Level_02_ShipSegmentPrefabs>& type);

  std::string name;
  SHIP_TYPE shipType = SHIP_TYPE::NONE;
  Template<Level_02_RocketSegment> prefab_Segment;
  std::vector<Level_02_ShipSegmentColor> list_ColorStruct;
};

struct Level_02_ShipSegmentType {
  static void Describe(TypeBuilder<Level_02_ShipSegmentType>& type);

  std::string name;
  SEGMENT_TYPE Type = SEGMENT_TYPE::NONE;
  std::vector<Level_02_ShipSegmentPrefabs> list_PrefabsStruct;
};

/// Where a storey stands. Only the bottom one needs a place: the others are stacked on it.
struct Level_02_ShipSegmentPos {
  static void Describe(TypeBuilder<Level_02_ShipSegmentPos>& type);

  std::string name;
  SEGMENT_TYPE Type = SEGMENT_TYPE::NONE;
  Ref<Node> PosGo;
};

/// The rocket, as the list of its segments.
class Level_02_ShipControler : public Puzzle_ObjectContainer {
 public:
  static void Describe(TypeBuilder<Level_02_ShipControler>& type);

  std::vector<Level_02_ShipSegmentType> list_ShipPrefabs;
  std::vector<Level_02_ShipSegmentPos> list_SegmentPos;
  /// Taken from the first segment that has a flame.
  Ref<Node> fireContainerGO;

  /// Makes the segments that the configurator drew, hidden, one upon the other.
  void BuildShip();

  /// `BuildShip` has hidden the segments already.
  void OnStart() override {}

 private:
  // Each answers the first entry that matches, or null.

  const Level_02_ShipSegmentType* GetSegmentType(SEGMENT_TYPE segment) const;
  static const Level_02_ShipSegmentPrefabs* GetSegmentPrefab(const Level_02_ShipSegmentType& storey,
                                                             SHIP_TYPE ship);
  static const Level_02_ShipSegmentColor* GetSegmentAtlas(const Level_02_ShipSegmentPrefabs& design,
                                                          SEGMENT_COLOR color);
  Ref<Node> GetSegmentPosGO(SEGMENT_TYPE segment) const;

  void AddSegment(const Level_02_LevelConfiguratorStruct& drawn);
  void SetSegmentPos();
};

}  // namespace orlo
