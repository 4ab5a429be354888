/*
 * Leads the level through its building rounds, task 1, and then the barrels' round, task 2. The
 * configurator draws the kinds, and the station makes one building for each, with the barrels last
 * in its list. A building round waits for two signals, the building standing at its place and the
 * platform hidden, before RestartLevel goes on or changes the task. The barrels' round ends
 * instead when the collect controller reports all barrels full and the praise has been spoken.
 * Several overrides choose between the base behaviour and their own by the task number.
 */
#include "levels/level09/general.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/input/ui_scroll_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/task_manager.h"
#include "levels/level09/building.h"
#include "levels/level09/collect.h"
#include "levels/level09/collect_item.h"
#include "levels/level09/platform.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Self = Level_09_General;

/// Where the strip stands, in its parent.
constexpr Vec2 kStripPlace{-85, 342};
constexpr float kPraiseDelay = 1;
/// Of a level controller that sets none.
constexpr int kDefaultRounds = 4;

}  // namespace

// The draw.

std::vector<std::string> Level_09_LevelConfigurator::list_GeneralAtlas;
Level_09_LevelConfigurator::Records Level_09_LevelConfigurator::list_AdditionalResources;
// Static, so a draw stays until the next Init replaces it, whichever level object asked for it.
Level_09_LevelConfigurator::Records Level_09_LevelConfigurator::list_LevelStation;

void Level_09_LevelConfigurator::InitGeneralAtlas() {
  list_GeneralAtlas.push_back("Level_09_General");
}

void Level_09_LevelConfigurator::Init() {
  InitGeneralAtlas();
  list_LevelStation = {};
  // Index draws below its argument, so with 1 the colour is the one with value 0.
  const auto color = static_cast<BUILDING_COLOR>(Random::Index(1));
  std::vector<BUILDING_TYPE> candidates;
  for (int kind = 0; kind < static_cast<int>(BUILDING_TYPE::COUNT); ++kind) {
    candidates.push_back(static_cast<BUILDING_TYPE>(kind));
  }
  const Level_09_General* level = Level_09_General::Instance();
  const int rounds = level ? level->ROUND_PLAY_COUNT : kDefaultRounds;
  // One kind fewer than there are rounds, as the last round belongs to the barrels: 4 rounds draw
  // 3 kinds. If the kinds run out, the list is just shorter.
  for (int i = 0; i < rounds - 1 && !candidates.empty(); ++i) {
    const auto drawn = candidates.begin() + Random::Index(candidates.size());
    list_LevelStation.emplace_back(GetAtlasStr(color, *drawn), color, *drawn);
    // A drawn kind can't come again. The record is made first, because erasing invalidates the
    // iterator.
    candidates.erase(drawn);
  }
}

// Every call makes a new draw and replaces the old one. To look at the kinds already in play, read
// list_LevelStation instead.
const Level_09_LevelConfigurator::Records& Level_09_LevelConfigurator::GetLoadingBuilding() {
  Init();
  return list_LevelStation;
}

std::string Level_09_LevelConfigurator::GetAtlasStr(BUILDING_COLOR color, BUILDING_TYPE build) {
  for (const Level_09_LevelConfiguratorStruct& each : list_AdditionalResources) {
    if (each.bColor == color && each.bType == build) return each.atlasName;
  }
  return "";
}

std::string Level_09_LevelConfigurator::GetColorString(BUILDING_COLOR color) {
  return color == BUILDING_COLOR::green ? "Green" : "";
}

// The station.

void Level_09_BuildingPrefabs::Describe(TypeBuilder<Level_09_BuildingPrefabs>& type) {
  type.Field("name", &Level_09_BuildingPrefabs::name)
      .Field("buildingType", &Level_09_BuildingPrefabs::buildingType)
      .Field("prefab_Building", &Level_09_BuildingPrefabs::prefab_Building);
}

void Level_09_StationControler::Describe(TypeBuilder<Level_09_StationControler>& type) {
  type.Base<Puzzle_ObjectContainer>().Field("list_BuildingPrefabs",
                                            &Level_09_StationControler::list_BuildingPrefabs);
}

const Level_09_BuildingPrefabs& Level_09_StationControler::GetBuildPrefab(
    BUILDING_TYPE type) const {
  for (const Level_09_BuildingPrefabs& each : list_BuildingPrefabs) {
    if (each.buildingType == type) return each;
  }
  // A kind without an entry gets the first prefab; an empty list makes at() throw.
  return list_BuildingPrefabs.at(0);
}

// The buildings must be listed before GenerateBurrels, which reads their kinds from the list.
void Level_09_StationControler::BuildStation() {
  for (const Level_09_LevelConfiguratorStruct& record :
       Level_09_LevelConfigurator::GetLoadingBuilding()) {
    Level_09_Building& building =
        Instantiate(*GetBuildPrefab(record.bType).prefab_Building, &node());
    SpriteTexturesController::ChangeTexturesAllChild(building.node(), false);
    building.node().SetActive(false);
    list_PuzzleObject.emplace_back(building);
  }
  GenerateBurrels();
}

// Keeps only the barrels whose kind one of the drawn buildings sends. The judge waits for every
// barrel, so one without a sender would never fill and the round could not end.
void Level_09_StationControler::GenerateBurrels() {
  Level_09_Building& barrels =
      Instantiate(*GetBuildPrefab(BUILDING_TYPE::Burrels).prefab_Building, &node());
  for (Level_09_CollectBurrel* barrel :
       barrels.node().GetAllBelow<Level_09_CollectBurrel>(Inactive::Include)) {
    bool isSent = false;
    for (const Ref<Puzzle_Object>& object : list_PuzzleObject) {
      const auto* building = dynamic_cast<const Level_09_Building*>(object.get());
      if (building && building->ItemType() == barrel->selfType) isSent = true;
    }
    if (!isSent) DestroyNow(barrel->node());
  }
  // Must stay the last entry: SetObjectToCollect takes the barrels for task 2 by that place.
  list_PuzzleObject.emplace_back(barrels);
}

// The level.

void Level_09_General::Describe(TypeBuilder<Level_09_General>& type) {
  type.Base<Puzzle_RoboStationGeneral>()
      .Field("script_Platform", &Self::script_Platform)
      .Field("script_CollectController", &Self::script_CollectController)
      .Field("list_BuilpingPosition", &Self::list_BuilpingPosition);
}

// Null when there is no level or the running one is of another class, so callers test the result.
Level_09_General* Level_09_General::Instance() {
  return dynamic_cast<Level_09_General*>(instance.get());
}

Level_09_Building* Level_09_General::Building() const {
  return dynamic_cast<Level_09_Building*>(objectToCollect.get());
}

void Level_09_General::OnStart() {
  // Each play numbers its goods from 0, so that they keep in front of the station.
  Level_09_BuildingAnimation::bubbleGenerationCount = 0;
  Puzzle_RoboStationGeneral::OnStart();
  // The station is built between the base's start and StartLevel, so the rounds find their objects
  // in the list. A container of another class makes the cast throw.
  dynamic_cast<Level_09_StationControler&>(*objectContainerToCollect).BuildStation();
  Puzzle_RoboStationGeneral::StartLevel();
}

void Level_09_General::Init() {
  script_Platform->OnPlatformShowComplete = {this, &Self::OnPlatformShowComplete};
  script_Platform->OnPlatformHideComplete = {this, &Self::OnPlatformHideComplete};
  script_CollectController->OnCollectControllerCollectComplete = {
      this, &Self::OnCollectControllerCollectComplete};
}

// Rounds.

void Level_09_General::RestartLevel() {
  // With 4 rounds, the change comes once the count reads 3, the number of buildings drawn. The
  // task is set before the base restarts, so that the new round already runs under it.
  if (GamesTaskMeneger::GetTask() == 1 &&
      GamesDifficultyAnalysis::GetRoundPlayCount() >= ROUND_PLAY_COUNT - 1) {
    GamesTaskMeneger::SetTask(2, 1);
  }
  Puzzle_RoboStationGeneral::RestartLevel();
}

// In task 2 the number set by RestartLevel is left alone.
void Level_09_General::SetTaskNumber() {
  if (GamesTaskMeneger::GetTask() == 1) Puzzle_RoboStationGeneral::SetTaskNumber();
}

void Level_09_General::SetObjectToCollect() {
  if (GamesTaskMeneger::GetTask() == 1) return Puzzle_RoboStationGeneral::SetObjectToCollect();
  objectToCollect = objectContainerToCollect->GetLastPuzzleObject();
}

// Both arguments are ignored: the strip goes to its fixed place and keeps its depth. The round
// goes on in OnPlatformShowComplete.
void Level_09_General::MoveScrollToPosition(float, float) {
  Node& strip = script_ScrollController->node();
  strip.SetLocalPosition({kStripPlace, strip.LocalPosition().z});
  // The judge looks for barrels below the scroll controller, so they must be on the strip by now,
  // and the buildings of the earlier rounds must have been added.
  if (GamesTaskMeneger::GetTask() == 2) script_CollectController->Init();
  script_Platform->Show();
}

void Level_09_General::SetScrollEnable(bool) { script_ScrollController->IsScrollEnable = false; }

void Level_09_General::RemoveItemFromScroll(int itemDelIndex) {
  script_ScrollController->RemoveItem(itemDelIndex, 0.5f, false);
}

void Level_09_General::OnPlatformShowComplete() {
  if (GamesTaskMeneger::GetTask() == 1) {
    // The atlases go in before the shadow is shown.
    if (Level_09_Building* building = Building()) building->Init();
    Puzzle_RoboStationGeneral::ObjectToCollectShowShadow(0, 1);
    if (GamesDifficultyAnalysis::GetRoundPlayCount() == 0) {
      TaskHelpTimerStart();
    } else {
      Puzzle_RoboStationGeneral::GenerateItemPartPlayVoice();
    }
  }
  OnScrollStartPosComplete();
}

// The end of this hiding is one of the two signals a building round waits for.
void Level_09_General::OnItemCollectComplete() { script_Platform->Hide(); }

// Between building rounds.

void Level_09_General::SetObjectToPlayPosition() {
  Level_09_Building* building = Building();
  if (!building || list_BuilpingPosition.empty()) return;
  std::size_t index = 0;
  if (list_BuilpingPosition.size() >= 2) {
    // Place 0 is held back until it is the only one left: with three places the draw is between 1
    // and 2. Used places are erased below, so no two buildings share one.
    index = 1 + static_cast<std::size_t>(Random::Index(list_BuilpingPosition.size() - 1));
  }
  // Set before HideBuilding, whose last step reports through it.
  building->OnBuildingShowComplete = {this, &Self::OnBuildingShowComplete};
  building->HideBuilding(*list_BuilpingPosition[index]);
  list_BuilpingPosition.erase(list_BuilpingPosition.begin() + static_cast<std::ptrdiff_t>(index));
  // Remembered for the last round, in which the judge's Init sets it to work.
  script_CollectController->AddCollectBuilding(*building);
}

void Level_09_General::OnBuildingShowComplete() {
  isCollectComplete = true;
  OnRoundEndSignal();
}

void Level_09_General::OnPlatformHideComplete() {
  isPlatformHideComplete = true;
  OnRoundEndSignal();
}

// The two signals may come in either order, and each caller sets its flag first. The flags are
// cleared before the restart, so the next round can't end on a signal from this one.
void Level_09_General::OnRoundEndSignal() {
  if (!CheckToComplete()) return;
  isCollectComplete = isPlatformHideComplete = false;
  RestartLevel();
}

// The barrels' round.

void Level_09_General::OnCollectControllerCollectComplete() {
  script_Platform->Hide();
  AudioController::Instance().PlayVoice(
      VOICE_TYPE::WELL_DONE, {.delay = kPraiseDelay,
                              .isAddToStack = true,
                              .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

// Content.

void Level_09_ItemShadow::Describe(TypeBuilder<Level_09_ItemShadow>& type) {
  type.Base<Puzzle_ObjectShadow>();
}

// Half the difference in height, the shift that brings two centred sprites to a common edge: a
// shadow 300 high and an item 200 high give 50.
float Level_09_ItemShadow::GetShiftY() {
  return script_SpriteRender->Size().y / 2 - CastItemSize().y / 2;
}

void Level_09_StationPart::Describe(TypeBuilder<Level_09_StationPart>& type) {
  type.Base<Puzzle_Object>();
}

void Level_09_SkeletonParts::Describe(TypeBuilder<Level_09_SkeletonParts>& type) {
  type.Base<Puzzle_SkeletonParts>();
}

}  // namespace orlo
