#include "levels/level09/building.h"
#include "levels/level09/collect.h"
#include "levels/level09/collect_item.h"
#include "levels/level09/general.h"
#include "players/assembly.h"

namespace orlo {
namespace {

/// The barrel that takes goods of that kind.
Level_09_CollectBurrel* BarrelFor(Level_09_General& level, BUILDING_TYPE kind) {
  for (const Ref<Level_09_CollectBurrel>& barrel : level.script_CollectController->list_Burrels) {
    if (barrel && barrel->selfType == kind) return barrel.get();
  }
  return nullptr;
}

/// Drags a flying good into the barrel of its kind.
bool SortAGood(Player& child, Level_09_General& level) {
  for (Level_09_CollectItem* good : Player::Touchables<Level_09_CollectItem>()) {
    Level_09_CollectBurrel* barrel = BarrelFor(level, good->selfType);
    if (barrel && child.Drag(good->node(), Vec2(barrel->node().Position()))) return true;
  }
  return false;
}

/// Taps a building whose bar is filling, which fills it faster.
bool HurryABuilding(Player& child) {
  for (Level_09_BuildingAnimation* building : Player::Touchables<Level_09_BuildingAnimation>()) {
    if (!building->script_CollectProgress->isShow || building->isBuubleGeneration) continue;
    const Playback* tapping = building->skeletonAnimation->Current(0);
    if (tapping && !tapping->IsComplete()) continue;
    if (child.Tap(building->node())) return true;
  }
  return false;
}

/// Builds each building; then sorts the goods as they come, and hurries the buildings between.
void MakeMove(Player& child, Level_09_General& level) {
  if (PlaceAPart(child, level)) return;
  if (SortAGood(child, level)) return;
  HurryABuilding(child);
}

const PlayerOf<Level_09_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
