#pragma once

#include "levels/level04/puzzle/generation.h"

namespace orlo {

/// The picture puzzle with planets for pictures: one to restore in each round, while the others in
/// play lend their pieces.
class Level_04_ClasicPuzzleGeneral : public ClasicPuzzle_Generation {
 public:
  /// Chooses the planets of this visit, and wakes their capture objects.
  void Init() override;

  /// The planet of the round in play.
  PLANET_TYPE GetCollectPlanet() const;
  /// Null if the scene has no picture of it.
  const ClasicPuzzle_ImageStruct* GetPlanetStruct(PLANET_TYPE pType) const;

 protected:
  Pictures SetImageList() override;

 private:
  std::vector<PLANET_TYPE> list_CollectPlanets;
  std::vector<PLANET_TYPE> list_AllPlanets;
};

}  // namespace orlo
