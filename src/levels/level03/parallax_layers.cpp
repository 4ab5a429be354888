/*
 * Moves the layers' items by their current speed in each tick, and adds what the two kinds of
 * layer need. The back layer recycles its tiles into an endless band. The front layer takes a
 * station from the pool, lets it drift in as one of its items, and has the parallax controller
 * brake; that comes back to the layers as falling speeds through OnSpeedUpdate.
 */
#include "levels/level03/parallax_layers.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level03/general.h"
#include "levels/level03/parallax_controller.h"
#include "levels/level03/station.h"

namespace orlo {
namespace {

/// The flight brakes for as long as the station would take to the middle at this speed.
constexpr float kApproachSpeed = 353;

}  // namespace

void Level_03_ParalaxLayersMain::OnSpeedUpdate(float value) {
  layerCurSpeed = value;
  OnSpeedChange();
}

void Level_03_ParalaxLayersMain::OnUpdate() {
  for (const Ref<Component>& item : list_ParalaxItems) OnItemPosUpdate(*item);
}

void Level_03_ParalaxLayersMain::OnItemPosUpdate(Component& item) {
  if (layerCurSpeed != 0) item.node().MoveBy({layerCurSpeed * Clock::Delta(), 0, 0});
}

void Level_03_BGStars::Describe(TypeBuilder<Level_03_BGStars>& type) {
  type.Field("selfSprite", &Level_03_BGStars::selfSprite);
}

void Level_03_ParalaxLayerBack::Describe(TypeBuilder<Level_03_ParalaxLayerBack>& type) {
  type.Base<Level_03_ParalaxLayersMain>().Field("list_Stars",
                                                &Level_03_ParalaxLayerBack::list_Stars);
}

void Level_03_ParalaxLayerBack::OnUpdate() {
  Level_03_ParalaxLayersMain::OnUpdate();
  for (const Ref<Level_03_BGStars>& tile : list_Stars) {
    // In a view 1920 wide, a tile goes once its right edge is left of -960. If the last tile then
    // ends at 1030, a tile of half width 500 gets its centre at 1530, edge to edge.
    if (tile->RightEdge() >= -UsefulFeatures::CameraSize().x / 2) continue;
    const Vec3 layer = node().Position();
    tile->node().SetPosition({getLastSprite().RightEdge() + tile->HalfWidth(), layer.y, layer.z});
    // At most one tile is moved in a tick.
    return;
  }
}

Level_03_BGStars& Level_03_ParalaxLayerBack::getLastSprite() const {
  // Compares centres, and needs at least one tile in the list.
  return *std::ranges::max(list_Stars, {},
                           [](const auto& tile) { return tile->node().Position().x; });
}

void Level_03_ParalaxLayerFront::Describe(TypeBuilder<Level_03_ParalaxLayerFront>& type) {
  type.Base<Level_03_ParalaxLayersMain>().Field(
      "script_ObjectPoolControllerList",
      &Level_03_ParalaxLayerFront::script_ObjectPoolControllerList);
}

void Level_03_ParalaxLayerFront::ShowStation(float delay) {
  CallAfter("StartShow", delay, &Level_03_ParalaxLayerFront::StartShow);
}

void Level_03_ParalaxLayerFront::StartShow() {
  currentShowStation = script_ObjectPoolControllerList->getObject<Level_03_Station>();
  // Show sets the position from which StopParalax works out the braking time, so it has to come
  // first.
  currentShowStation->Show();
  list_ParalaxItems.emplace_back(currentShowStation);
  StopParalax();
}

void Level_03_ParalaxLayerFront::StopParalax() {
  // From x = 1059 the braking takes 3 seconds. The easing from factor 1 to 0 averages one half, so
  // a layer covers maxSpeed * seconds / 2; a maxSpeed of -706 brings the station to x = 0. Change
  // one of these and the resting place shifts.
  const float seconds = currentShowStation->node().Position().x / kApproachSpeed;
  Level_03_General::Instance().script_ParalaxController->SetParalaxSpeed(seconds, 0);
}

void Level_03_ParalaxLayerFront::RemoveStation() {
  list_ParalaxItems.clear();
  currentShowStation = nullptr;
}

}  // namespace orlo
