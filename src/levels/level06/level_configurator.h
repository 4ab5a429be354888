#pragma once

#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "levels/common/collectibles.h"

namespace orlo {

/// Chooses the constellations of a play: never one of those of the play before.
class Level_06_LevelConfigurator {
 public:
  /// Constellations a play, and the rounds that are stored.
  static constexpr int MAX_ROUND_COUNT = 3;
  /// The present play's.
  static inline RunLong<std::vector<CONSTELLATION_TYPE>> list_CollectConstellations;

  static void Init();
  /// The six constellations whose names are spoken, in order.
  static void InitAdditionalResources();
  /// Leaves out those of the last play, then cuts the rest down to three at random.
  static void GenerateCollectConstellations();
  /// Chooses anew at every call.
  static std::vector<CONSTELLATION_TYPE> GetCollectConstellation();
  /// In English; "" for what is no constellation.
  static std::string GetConstellationName(CONSTELLATION_TYPE type);
};

}  // namespace orlo
