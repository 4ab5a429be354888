/*
 * Builds the rocket from the configurator's draw by looking each entry up in nested tables.
 * BuildShip first creates the segments one by one and then stacks them all in a single pass. The
 * two steps meet in list_PuzzleObject, whose order is the order of the draw and becomes the order
 * from the bottom up.
 */
#include "levels/level02/ship_controller.h"

#include "engine/base/log.h"
#include "engine/render/atlas.h"
#include "engine/scene/describe.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// Each segment overlaps the one below, so that no sky shows between them.
constexpr float kOverlap = 1;

// The key is a member pointer, so one linear search serves all four tables. The result points into
// the vector itself and holds only while that vector is not resized or destroyed.
template <class Entry, class Key>
const Entry* FindBy(const std::vector<Entry>& entries, Key Entry::*key, Key wanted) {
  const auto found = std::ranges::find(entries, wanted, key);
  return found != entries.end() ? &*found : nullptr;
}

}  // namespace

void Level_02_ShipSegmentColor::Describe(TypeBuilder<Level_02_ShipSegmentColor>& type) {
  using Self = Level_02_ShipSegmentColor;
  type.Field("name", &Self::name).Field("Color", &Self::Color).Field("atlas", &Self::atlas);
}

void Level_02_ShipSegmentPrefabs::Describe(TypeBuilder<Level_02_ShipSegmentPrefabs>& type) {
  using Self = Level_02_ShipSegmentPrefabs;
  type.Field("name", &Self::name)
      .Field("shipType", &Self::shipType)
      .Field("prefab_Segment", &Self::prefab_Segment)
      .Field("list_ColorStruct", &Self::list_ColorStruct);
}

void Level_02_ShipSegmentType::Describe(TypeBuilder<Level_02_ShipSegmentType>& type) {
  using Self = Level_02_ShipSegmentType;
  type.Field("name", &Self::name)
      .Field("Type", &Self::Type)
      .Field("list_PrefabsStruct", &Self::list_PrefabsStruct);
}

void Level_02_ShipSegmentPos::Describe(TypeBuilder<Level_02_ShipSegmentPos>& type) {
  using Self = Level_02_ShipSegmentPos;
  type.Field("name", &Self::name).Field("Type", &Self::Type).Field("PosGo", &Self::PosGo);
}

void Level_02_ShipControler::Describe(TypeBuilder<Level_02_ShipControler>& type) {
  using Self = Level_02_ShipControler;
  type.Base<Puzzle_ObjectContainer>()
      .Field("list_ShipPrefabs", &Self::list_ShipPrefabs)
      .Field("list_SegmentPos", &Self::list_SegmentPos)
      .Field("fireContainerGO", &Self::fireContainerGO);
}

// The segments are appended without clearing the list, so this is meant to be called once for a
// ship.
void Level_02_ShipControler::BuildShip() {
  for (const auto& drawn : Level_02_LevelConfigurator::GetLoadingShip()) AddSegment(drawn);
  SetSegmentPos();
}

void Level_02_ShipControler::AddSegment(const Level_02_LevelConfiguratorStruct& drawn) {
  // A miss at one level makes the levels after it null as well, so the single test of `paint`
  // covers all three lookups.
  const auto* storey = GetSegmentType(drawn.segment);
  const auto* design = storey ? GetSegmentPrefab(*storey, drawn.ship) : nullptr;
  const auto* paint = design ? GetSegmentAtlas(*design, drawn.color) : nullptr;
  // An entry that is not in the tables is logged and left out. The ones after it close the gap,
  // because stacking goes by the list and not by storey.
  if (!paint) return Log::Error("{} has no segment for {}", Description(), drawn.atlasStruct.img);

  Level_02_RocketSegment& segment = Instantiate(*design->prefab_Segment, &node());
  segment.SetAtlas(paint->atlas, drawn.ship, drawn.color);
  SpriteTexturesController::ChangeTexturesAllChild(segment.node());
  segment.node().SetActive(false);
  list_PuzzleObject.emplace_back(segment);
  // A segment without a flame leaves this null and the next one is tried. Once set, it is kept.
  if (!fireContainerGO) fireContainerGO = segment.fireContainerGO;
}

void Level_02_ShipControler::SetSegmentPos() {
  // list_SegmentPos must have an entry for part_01 even if no segment was made, since its position
  // is read before the loop.
  Vec3 floor = GetSegmentPosGO(SEGMENT_TYPE::part_01)->Position();
  for (const Ref<Puzzle_Object>& segment : list_PuzzleObject) {
    segment->node().SetPosition(floor);
    // Only y changes, so all segments share the x and z of the bottom place. With a first floor at
    // 0 and outlines 200 and 150 high, the next floors are at 199 and 348.
    floor.y += segment->script_shadowSpriteRender->Size().y - kOverlap;
  }
}

const Level_02_ShipSegmentType* Level_02_ShipControler::GetSegmentType(SEGMENT_TYPE segment) const {
  return FindBy(list_ShipPrefabs, &Level_02_ShipSegmentType::Type, segment);
}

const Level_02_ShipSegmentPrefabs* Level_02_ShipControler::GetSegmentPrefab(
    const Level_02_ShipSegmentType& storey, SHIP_TYPE ship) {
  return FindBy(storey.list_PrefabsStruct, &Level_02_ShipSegmentPrefabs::shipType, ship);
}

const Level_02_ShipSegmentColor* Level_02_ShipControler::GetSegmentAtlas(
    const Level_02_ShipSegmentPrefabs& design, SEGMENT_COLOR color) {
  return FindBy(design.list_ColorStruct, &Level_02_ShipSegmentColor::Color, color);
}

Ref<Node> Level_02_ShipControler::GetSegmentPosGO(SEGMENT_TYPE segment) const {
  const auto* place = FindBy(list_SegmentPos, &Level_02_ShipSegmentPos::Type, segment);
  return place ? place->PosGo : nullptr;
}

}  // namespace orlo
