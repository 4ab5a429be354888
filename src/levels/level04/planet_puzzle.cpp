/*
 * Supplies the general picture puzzle with planets. Init fixes the choice for the visit,
 * GetCollectPlanet picks the one for the current round, and SetImageList puts that one first among
 * the pictures.
 */
#include "levels/level04/planet_puzzle.h"

#include "engine/base/random.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level04/configurator.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void Level_04_ClasicPuzzleGeneral::Init() {
  // This call chooses anew, and the next returns the six of that same choice. In the other order
  // the two lists could come from different choices.
  list_CollectPlanets = Level_04_LevelConfigurator::GetCollectPlanets();
  list_AllPlanets = Level_04_LevelConfigurator::GetAllPlanets();
  for (const ClasicPuzzle_ImageStruct& picture : list_PuzzleImageStruct) {
    if (std::ranges::count(list_AllPlanets, picture.planetType) == 0) continue;
    ClasicPuzzle_ImageCapture& capture = *picture.script_PuzzleImageCapture;
    capture.node().SetActive(true);
    SpriteTexturesController::ChangeSkeletonTexture(
        capture.script_PuzzleAnimation->skeletonAnimation);
  }
}

PLANET_TYPE Level_04_ClasicPuzzleGeneral::GetCollectPlanet() const {
  // The count of rounds played is the index; at() throws once it goes past the last chosen planet.
  return list_CollectPlanets.at(GamesDifficultyAnalysis::GetRoundPlayCount());
}

const ClasicPuzzle_ImageStruct* Level_04_ClasicPuzzleGeneral::GetPlanetStruct(
    PLANET_TYPE pType) const {
  const auto found =
      std::ranges::find(list_PuzzleImageStruct, pType, &ClasicPuzzle_ImageStruct::planetType);
  return found != list_PuzzleImageStruct.end() ? &*found : nullptr;
}

ClasicPuzzle_Generation::Pictures Level_04_ClasicPuzzleGeneral::SetImageList() {
  Pictures pictures;
  std::vector<PLANET_TYPE> left = list_AllPlanets;
  while (!left.empty()) {
    // The round's planet goes first, and the others follow in random order. Each is erased once
    // used, so none comes twice.
    const PLANET_TYPE planet = pictures.empty() ? GetCollectPlanet() : Random::Pick(left);
    const ClasicPuzzle_ImageStruct* picture = GetPlanetStruct(planet);
    if (!picture) throw std::logic_error("a planet in play has no picture");
    pictures.push_back(*picture);
    std::erase(left, planet);
  }
  return pictures;
}

}  // namespace orlo
