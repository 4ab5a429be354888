/*
 * Reads and writes the child's progress in the settings: stars per level, the last level played
 * and what was collected. Each value has its own key, either fixed or made from a stem and a
 * number. Most collected things are stored as enum numbers, the rocket's parts as names. Reading
 * goes through helpers that take a fallback, so callers get `none` or `NONE` where no usable value
 * is found.
 */
#include "levels/common/games_config.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "levels/common/stored_values.h"

namespace orlo {
namespace {

// Stored progress is found by these exact strings, so changing one cuts off what was saved under
// it.
constexpr char kLastLevelKey[] = "PlayLastLevel";
constexpr char kShipColorKey[] = "Level_02_Collect_ShipColorType";
constexpr char kShipTypeStem[] = "Level_02_Collect_ShipType_";
constexpr char kPlanetKey[] = "Level_04_Collect_Planet";
constexpr char kRobotStem[] = "Level_05_Collect_Robot_Round";
constexpr char kConstellationStem[] = "Level_06_Collect_Constellations_Round";

// The stem for robots with round 2 gives "Level_05_Collect_Robot_Round2".
std::string NumberedKey(const char* stem, int number) { return stem + std::to_string(number); }

// The rocket's colour and designs are stored by name.

template <class E>
void StoreName(const std::string& key, E value) {
  // The comparison relies on `NONE` standing after `COUNT` in these enums, so that neither is
  // stored as a name. Renaming an enumerator would make its saved values unreadable, while
  // reordering the real ones would not.
  ConfigMain::SetString(key, std::string(value < E::COUNT ? EnumName(value) : ""));
}

template <class E>
E StoredName(const std::string& key) {
  // A name that matches no enumerator becomes `NONE`, and so does `COUNT`, which is no real
  // choice.
  const E value = EnumFromName<E>(ConfigMain::GetString(key, "")).value_or(E::NONE);
  return value < E::COUNT ? value : E::NONE;
}

// The list has one entry for each round from 0, and a round with nothing usable keeps its place,
// so the index is still the round number.
template <class E>
std::vector<E> StoredRounds(const char* stem, int roundCount) {
  std::vector<E> rounds;
  for (int round = 0; round < roundCount; ++round) {
    rounds.push_back(StoredEnum(NumberedKey(stem, round), E::COUNT, E::none));
  }
  return rounds;
}

}  // namespace

std::string GamesConfig::GetStringByGameList(GAME_LIST games) {
  if (games == GAME_LIST::MainMenu) return "MainMenu";
  if (games == GAME_LIST::SelectGame) return "LevelSelect";
  // Values start at 0 and names at 1: `Level_01` is 0 and gives "Level_01", `Level_10` is 9 and
  // gives "Level_10". The result is also the key of the star count and the start of the difficulty
  // keys.
  return fmt::format("Level_{:02}", static_cast<int>(games) + 1);
}

void GamesConfig::AddGameStar(GAME_LIST game) {
  ConfigMain::SetInt(GetStringByGameList(game), GetGameStar(game) + 1);
  // The count rises with each star, but the list takes a game once: two stars for one level leave
  // a count 2 higher and a single entry.
  if (std::ranges::count(*list_LevelAchievementReceive, game) == 0) {
    list_LevelAchievementReceive->push_back(game);
  }
}

int GamesConfig::GetGameStar(GAME_LIST game) { return StoredCount(GetStringByGameList(game)); }

GAME_LIST GamesConfig::GetPlayLastLevel() {
  return StoredEnum(kLastLevelKey, GAME_LIST::COUNT, GAME_LIST::NONE);
}

void GamesConfig::SetPlayLastLevel(GAME_LIST level) {
  ConfigMain::SetInt(kLastLevelKey, static_cast<int>(level));
}

void GamesConfig::SetCollectColorType(SEGMENT_COLOR colorType) {
  StoreName(kShipColorKey, colorType);
}

SEGMENT_COLOR GamesConfig::GetCollectShipColor() {
  return StoredName<SEGMENT_COLOR>(kShipColorKey);
}

void GamesConfig::SetCollectShipType(SHIP_TYPE shipType, int segmentID) {
  StoreName(NumberedKey(kShipTypeStem, segmentID), shipType);
}

SHIP_TYPE GamesConfig::GetCollectShipType(int segmentID) {
  return StoredName<SHIP_TYPE>(NumberedKey(kShipTypeStem, segmentID));
}

void GamesConfig::SetCollectPlanet(PLANET_TYPE planet) {
  // One key serves for the planet, so a new choice replaces the last, unlike robots and
  // constellations, which have a key per round.
  ConfigMain::SetInt(kPlanetKey, static_cast<int>(planet));
}

PLANET_TYPE GamesConfig::GetCollectPlanet() {
  return StoredEnum(kPlanetKey, PLANET_TYPE::COUNT, PLANET_TYPE::none);
}

void GamesConfig::SetCollectRobot(ROBOT_TYPE robotType, int roundNum) {
  ConfigMain::SetInt(NumberedKey(kRobotStem, roundNum), static_cast<int>(robotType));
}

std::vector<ROBOT_TYPE> GamesConfig::GetCollectRobot(int maxRoundCount) {
  return StoredRounds<ROBOT_TYPE>(kRobotStem, maxRoundCount);
}

void GamesConfig::SetCollectConstellations(CONSTELLATION_TYPE constType, int roundNum) {
  ConfigMain::SetInt(NumberedKey(kConstellationStem, roundNum), static_cast<int>(constType));
}

std::vector<CONSTELLATION_TYPE> GamesConfig::GetCollectConstellations(int maxRoundCount) {
  return StoredRounds<CONSTELLATION_TYPE>(kConstellationStem, maxRoundCount);
}

int GamesConfig::GetToysRoomBoxStarCount() {
  // Grows by one star with the count and stays at 3: counts of 0, 1, 2 and 7 give 1, 2, 3 and 3.
  switch (*ToysRoomPoolCount) {
    case 0:
      return 1;
    case 1:
      return 2;
    default:
      return 3;
  }
}

}  // namespace orlo
