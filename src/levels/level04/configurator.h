#pragma once

#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "levels/common/collectibles.h"

namespace orlo {

/// A planet with the names of its pictures.
struct Level_04_LevelConfiguratorStruct {
  PLANET_TYPE planet;
  std::string atlas;
  std::string bg;
};

/// Chooses the planets of a visit. They go round from Mercury to Pluto, and each visit takes up
/// after the last one that was restored.
class Level_04_LevelConfigurator {
 public:
  using Planets = std::vector<PLANET_TYPE>;

  static void Init() { GenerateCollectPlanets(); }
  static void GenerateCollectPlanets();
  /// The three to restore, in the order of the rounds; it chooses anew.
  static const Planets& GetCollectPlanets();
  /// Those, and then the three that only lend pieces; it chooses only if nothing is chosen yet.
  static const Planets& GetAllPlanets();

 private:
  static inline RunLong<Planets> list_CollectPlanet;
  static inline RunLong<Planets> list_AllPlanet;
};

}  // namespace orlo
