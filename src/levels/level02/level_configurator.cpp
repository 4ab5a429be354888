/*
 * Holds two lists for the whole run: a table of every combination of design, segment and colour
 * with its atlas name, and the rocket drawn from that table. Init rebuilds the first and then
 * draws the second. GetLoadingResources draws anew on each call, while GetLoadingShip hands out
 * the existing draw, so the rocket that is built matches the atlases that were requested.
 */
#include "levels/level02/level_configurator.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/base/run_long.h"
#include "levels/common/games_config.h"

namespace orlo {
namespace {

using Configurator = Level_02_LevelConfigurator;

/// Every segment that there is.
RunLong<Configurator::Records> list_AdditionalResources;
/// Empty until the first draw of the run.
RunLong<Configurator::Records> list_LevelShip;

/// The values below `COUNT`.
template <class Enum>
std::vector<Enum> All() {
  std::vector<Enum> values;
  // This relies on enumerators that run from 0 without gaps. Whatever follows COUNT, such as
  // SEGMENT_TYPE::NONE, is left out.
  for (int i = 0; i < static_cast<int>(Enum::COUNT); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

template <class Enum>
Enum DrawOtherThan(Enum last) {
  std::vector<Enum> candidates = All<Enum>();
  // After a yellow rocket, blue and green stay in the draw. If `last` is not a real value, nothing
  // is erased and the draw is open to all. The enum needs at least two values, or no candidate
  // would be left.
  std::erase(candidates, last);
  return Random::Pick(candidates);
}

}  // namespace

void Level_02_LevelConfigurator::Init() {
  // The table has to be filled first, because GenerateRndShip dereferences what GetAtlasStr finds
  // in it.
  InitAdditionalResources();
  GenerateRndShip();
}

std::vector<LevelResourcesStruct> Level_02_LevelConfigurator::GetLoadingResources() {
  Init();
  std::vector<LevelResourcesStruct> atlases;
  for (const auto& segment : *list_LevelShip) atlases.push_back(segment.atlasStruct);
  return atlases;
}

const Configurator::Records& Level_02_LevelConfigurator::GetLoadingShip() {
  if (list_LevelShip->empty()) Init();
  return list_LevelShip;
}

std::string_view Level_02_LevelConfigurator::GetColorString(SEGMENT_COLOR color) {
  switch (color) {
    case SEGMENT_COLOR::blue:
      return "Blue";
    case SEGMENT_COLOR::yellow:
      return "Yellow";
    case SEGMENT_COLOR::green:
      return "Green";
    default:
      return "";
  }
}

void Level_02_LevelConfigurator::InitAdditionalResources() {
  list_AdditionalResources->clear();
  for (const SHIP_TYPE ship : All<SHIP_TYPE>()) {
    for (const SEGMENT_COLOR color : All<SEGMENT_COLOR>()) {
      for (const SEGMENT_TYPE segment : All<SEGMENT_TYPE>()) {
        // Designs and segments count from 1 in the names: the first design's third segment in blue
        // is "Level_02_Ship_01_3_Blue".
        const std::string name =
            fmt::format("Level_02_Ship_{:02}_{}_{}", static_cast<int>(ship) + 1,
                        static_cast<int>(segment) + 1, GetColorString(color));
        list_AdditionalResources->push_back({{.img = name}, color, segment, ship});
      }
    }
  }
}

const LevelResourcesStruct* Level_02_LevelConfigurator::GetAtlasStr(SEGMENT_COLOR color,
                                                                    SEGMENT_TYPE segment,
                                                                    SHIP_TYPE ship) {
  for (const auto& record : *list_AdditionalResources) {
    if (record.color == color && record.segment == segment && record.ship == ship) {
      // This points into list_AdditionalResources, so it is valid only until the next Init clears
      // that list. GenerateRndShip copies the struct at once.
      return &record.atlasStruct;
    }
  }
  return nullptr;
}

SEGMENT_COLOR Level_02_LevelConfigurator::GetShipColorRnd() {
  return DrawOtherThan(GamesConfig::GetCollectShipColor());
}

SHIP_TYPE Level_02_LevelConfigurator::GetShipTypeRnd(SEGMENT_TYPE segment) {
  return DrawOtherThan(GamesConfig::GetCollectShipType(static_cast<int>(segment)));
}

void Level_02_LevelConfigurator::GenerateRndShip() {
  list_LevelShip->clear();
  // The colour is drawn once, outside the loop, so all segments share it, while each gets its own
  // design.
  const SEGMENT_COLOR color = GetShipColorRnd();
  for (const SEGMENT_TYPE segment : All<SEGMENT_TYPE>()) {
    const SHIP_TYPE ship = GetShipTypeRnd(segment);
    list_LevelShip->push_back({*GetAtlasStr(color, segment, ship), color, segment, ship});
  }
}

}  // namespace orlo
