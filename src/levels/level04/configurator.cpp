/*
 * Works out which planets a visit uses and in what order. GenerateCollectPlanets rebuilds both
 * lists from the last restored planet, so the two belong to one choice. GetCollectPlanets makes a
 * fresh choice, so call it before GetAllPlanets.
 */
#include "levels/level04/configurator.h"

#include "engine/base/random.h"
#include "levels/common/games_config.h"

namespace orlo {
namespace {

constexpr int kPlanetCount = static_cast<int>(PLANET_TYPE::Pluto);
constexpr int kPlanetsToRestore = 3;
constexpr int kPlanetsInPlay = 6;

}  // namespace

void Level_04_LevelConfigurator::GenerateCollectPlanets() {
  const int lastRestored = static_cast<int>(GamesConfig::GetCollectPlanet());
  Planets planets;
  for (int i = 0; i < kPlanetCount; ++i) {
    // Wraps past the end: after planet 9 of 9, (9 + 0) % 9 + 1 gives 1.
    planets.push_back(static_cast<PLANET_TYPE>((lastRestored + i) % kPlanetCount + 1));
  }
  // Starts at 3 so the planets to restore keep their order.
  for (int i = kPlanetsToRestore; i < kPlanetsInPlay; ++i) {
    std::swap(planets[i], planets[Random::Int(i, kPlanetCount - 1)]);
  }
  list_CollectPlanet->assign(planets.begin(), planets.begin() + kPlanetsToRestore);
  list_AllPlanet->assign(planets.begin(), planets.begin() + kPlanetsInPlay);
}

const Level_04_LevelConfigurator::Planets& Level_04_LevelConfigurator::GetCollectPlanets() {
  GenerateCollectPlanets();
  return *list_CollectPlanet;
}

const Level_04_LevelConfigurator::Planets& Level_04_LevelConfigurator::GetAllPlanets() {
  if (list_AllPlanet->empty()) GenerateCollectPlanets();
  return *list_AllPlanet;
}

}  // namespace orlo
