#pragma once

#include <string_view>
#include <vector>

#include "levels/common/collectibles.h"
#include "shell/loading/level_resources.h"

namespace orlo {

/// The rocket's segments, from the bottom up.
enum class SEGMENT_TYPE { part_01, part_02, part_03, part_04, COUNT, NONE };

/// One segment in one design and colour, and the atlas with its pictures.
struct Level_02_LevelConfiguratorStruct {
  LevelResourcesStruct atlasStruct;
  SEGMENT_COLOR color;
  SEGMENT_TYPE segment;
  SHIP_TYPE ship;
};

/// Draws the rocket of a visit: a colour, and a design for each segment, all unlike those of the
/// rocket that the child built last. The draw is made early, so that only its atlases are loaded.
class Level_02_LevelConfigurator {
 public:
  using Records = std::vector<Level_02_LevelConfiguratorStruct>;

  /// Draws a new rocket.
  static void Init();
  /// Draws a new rocket, and answers its four atlases.
  static std::vector<LevelResourcesStruct> GetLoadingResources();
  /// The latest draw, from the bottom up; the run's first request draws if nothing has yet.
  static const Records& GetLoadingShip();

  /// As in the atlases' names; "" for what is no colour.
  static std::string_view GetColorString(SEGMENT_COLOR color);

 private:
  static void InitAdditionalResources();
  /// Null when there is no such segment.
  static const LevelResourcesStruct* GetAtlasStr(SEGMENT_COLOR color, SEGMENT_TYPE segment,
                                                 SHIP_TYPE ship);
  static SEGMENT_COLOR GetShipColorRnd();
  static SHIP_TYPE GetShipTypeRnd(SEGMENT_TYPE segment);
  static void GenerateRndShip();
};

}  // namespace orlo
