/*
 * Checks two things about the rockets of level 2: which atlases are preloaded for them, and
 * whether the segment templates agree with their drawings. GetLoadingResources makes a fresh
 * choice at each call, and the level opened afterwards builds the latest one. That choice and the
 * stored colour and ship type outlive a single call, so the order of calls matters in the first
 * two tests. The last test leaves choices aside and walks every design and colour of the ship
 * template.
 */
#include <set>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/render/atlas.h"
#include "levels/common/games_config.h"
#include "levels/level02/ship_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

using Configurator = Level_02_LevelConfigurator;

/// The names of all atlases that many visits ask for.
std::set<std::string> AtlasesOfManyVisits() {
  // A single call names the atlases of one rocket only, so many calls are merged; the set drops
  // the repeats.
  std::set<std::string> names;
  for (int visit = 0; visit < 200; ++visit) {
    for (const LevelResourcesStruct& atlas : Configurator::GetLoadingResources())
      names.insert(atlas.img);
  }
  return names;
}

TEST(Level02Rocket, EveryRocketCanBeDrawnButNothingOfTheLastOne) {
  Driver game("");
  // The same 36 that the last test counts in the template, so with nothing stored no design or
  // colour is left out.
  EXPECT_EQ(AtlasesOfManyVisits().size(), 36u);

  GamesConfig::SetCollectColorType(SEGMENT_COLOR::yellow);
  GamesConfig::SetCollectShipType(SHIP_TYPE::ship_03, 1);
  const std::set<std::string> names = AtlasesOfManyVisits();
  // 36 atlases are 12 pairs of design and segment in 3 colours. Storing a colour and one pair
  // leaves 2 colours and 11 pairs, so 22.
  EXPECT_EQ(names.size(), 2u * 11);
  EXPECT_TRUE(names.contains("Level_02_Ship_03_1_Green"));
  // The stored index counts from 0 and the name from 1: index 1 rules out "03_2", while "03_1" can
  // still come.
  EXPECT_FALSE(names.contains("Level_02_Ship_03_2_Green"));
  EXPECT_FALSE(names.contains("Level_02_Ship_01_1_Yellow"));
}

TEST(Level02Rocket, TheLevelBuildsTheRocketThatWasLastPreloaded) {
  Driver game("");
  // This result is dropped on purpose: a level that kept an earlier choice would fail the
  // comparison below.
  Configurator::GetLoadingResources();
  const std::vector<LevelResourcesStruct> atlases = Configurator::GetLoadingResources();
  ASSERT_TRUE(game.Open("Level_02"));

  const auto segments = game["Level"].GetAllBelow<Level_02_RocketSegment>(Inactive::Include);
  ASSERT_EQ(segments.size(), 4u);
  ASSERT_EQ(atlases.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    for (auto* sprite : segments[i]->node().GetAllBelow<SpriteRenderer>(Inactive::Include)) {
      EXPECT_EQ(sprite->sprite.texture->name, atlases[i].img) << sprite->Description();
    }
  }
}

/// The templates repeat numbers from the drawings; this notices when a drawing has moved on.
void ExpectAsDrawn(Node& segment, const Atlas& atlas, SEGMENT_COLOR color) {
  const auto sprites = segment.GetAllBelow<SpriteRenderControllier>(Inactive::Include);
  EXPECT_EQ(sprites.size(), atlas.regions.size());
  for (SpriteRenderControllier* sprite : sprites) {
    // The template's sprites carry the names of one colour, so the name is first turned into that
    // of the colour under test.
    const std::string name =
        Level_02_RocketSegment::GetTextureNameReplaceTo(sprite->GetTextureName(), color);
    const AtlasRegion* region = atlas.Find(name);
    // An assertion here leaves only this helper; the caller goes on with the next atlas.
    ASSERT_TRUE(region) << name;
    EXPECT_LT(glm::distance(region->pivot, Vec2(sprite->node().Position())), 1) << name;
  }
}

TEST(Level02Rocket, AllSegmentsMatchTheirDrawingsFitTheStripAndStack) {
  Driver game("");
  game.Load("[]");
  const auto& ship = *LoadTemplate("Level_02_Ship").Get<Level_02_ShipControler>();
  constexpr float kStoreyHeights[] = {290, 280, 280};

  int atlases = 0;
  for (const Level_02_ShipSegmentType& storey : ship.list_ShipPrefabs) {
    for (const Level_02_ShipSegmentPrefabs& design : storey.list_PrefabsStruct) {
      SCOPED_TRACE(design.list_ColorStruct.at(0).atlas->name);
      Level_02_RocketSegment& segment = Instantiate(*design.prefab_Segment);
      for (const Level_02_ShipSegmentColor& paint : design.list_ColorStruct) {
        ExpectAsDrawn(segment.node(), *paint.atlas, paint.Color);
        ++atlases;
      }
      for (const ObjectPartContainer& part : segment.List_ObjectsParts()) {
        EXPECT_GE(std::min(part.TouchSize.x, part.TouchSize.y), 96) << part.SelfObj->name;
        EXPECT_LE(part.TouchSize.y, 220) << part.SelfObj->name;
      }
      EXPECT_EQ(static_cast<bool>(segment.fireContainerGO), storey.Type == SEGMENT_TYPE::part_01);
      // kStoreyHeights has no entry for the top part, so it must be skipped before the lookup.
      if (storey.Type == SEGMENT_TYPE::part_04) continue;
      // The shadow is one unit taller than its storey: 291 for a height of 290.
      EXPECT_EQ(segment.script_shadowSpriteRender->Size().y - 1,
                kStoreyHeights[static_cast<int>(storey.Type)]);
    }
  }
  EXPECT_EQ(atlases, 36);
}

}  // namespace
}  // namespace orlo
