/*
 * Refills one shared list with the full set, strikes out what the last play stored, and trims the
 * rest at random. Each request runs all of this again, so a caller should keep its copy for the
 * whole play.
 */
#include "levels/level06/level_configurator.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "levels/common/games_config.h"

namespace orlo {

void Level_06_LevelConfigurator::Init() {
  InitAdditionalResources();
  GenerateCollectConstellations();
}

void Level_06_LevelConfigurator::InitAdditionalResources() {
  using enum CONSTELLATION_TYPE;
  *list_CollectConstellations = {Aries, Bear, Capricorn, Fish, Lion, Taurus};
}

void Level_06_LevelConfigurator::GenerateCollectConstellations() {
  std::vector<CONSTELLATION_TYPE>& list = *list_CollectConstellations;
  for (const CONSTELLATION_TYPE played : GamesConfig::GetCollectConstellations(MAX_ROUND_COUNT)) {
    // A stored value that is not in the list is passed over, as erasing the end is undefined.
    // Three different stored ones leave exactly three of six, and nothing is trimmed.
    if (const auto found = std::ranges::find(list, played); found != list.end()) list.erase(found);
  }
  while (list.size() > MAX_ROUND_COUNT) list.erase(list.begin() + Random::Index(list.size()));
}

std::vector<CONSTELLATION_TYPE> Level_06_LevelConfigurator::GetCollectConstellation() {
  Init();
  return *list_CollectConstellations;
}

std::string Level_06_LevelConfigurator::GetConstellationName(CONSTELLATION_TYPE type) {
  if (type <= CONSTELLATION_TYPE::none || type >= CONSTELLATION_TYPE::COUNT) return "";
  return std::string(EnumName(type));
}

}  // namespace orlo
