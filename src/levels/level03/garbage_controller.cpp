/*
 * Keeps three rows stocked with drifting pieces. At the start it fills a row from left to right
 * until a piece lands beyond the right edge; after that the row feeds itself, as the waiting piece
 * calls back for the next one when it comes into view. A tally per kind decides what is made: it
 * rises when a piece is asked for and falls when one hides. The tally has to be matched to the
 * display's slots before the first piece is made, so the task must be there first.
 */
#include "levels/level03/garbage_controller.h"

#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level03/display.h"
#include "levels/level03/general.h"

namespace orlo {
namespace {

constexpr int kRows = 3;
/// Where the filling of a row begins, in view widths from the middle.
constexpr float kRowStart = -1 / 1.5f;
/// From one piece to the next, at first and later.
constexpr int kLeastFirstGap = 250, kMostFirstGap = 449;
constexpr int kLeastGap = 200, kMostGap = 549;

// SetScale doubles these, so the pieces come at 1, 0.9, 0.8 or 0.7 of the drawn size.
constexpr float kSizes[] = {0.5f, 0.45f, 0.4f, 0.35f};

}  // namespace

void Level_03_GarbageTrayInfo::Describe(TypeBuilder<Level_03_GarbageTrayInfo>& type) {
  type.Field("sName", &Level_03_GarbageTrayInfo::sName)
      .Field("gColor", &Level_03_GarbageTrayInfo::gColor)
      .Field("prefab_ParticlesTray", &Level_03_GarbageTrayInfo::prefab_ParticlesTray)
      .Field("prefab_ParticlesBoom", &Level_03_GarbageTrayInfo::prefab_ParticlesBoom);
}

void Level_03_GarbageController::Describe(TypeBuilder<Level_03_GarbageController>& type) {
  using Self = Level_03_GarbageController;
  type.Base<Level_03_ParalaxLayersMain>()
      .Field("script_ObjectPoolControllerList", &Self::script_ObjectPoolControllerList)
      .Field("list_ParticlesStruct", &Self::list_ParticlesStruct);
}

void Level_03_GarbageController::StartLevel() {
  StartRound();
  const auto [upper, lower] = Level_03_General::Instance().GetBorderArea();
  for (int row = 0; row < kRows; ++row) FillRow(Lerp(upper, lower, row / (kRows - 1.0f)));
}

void Level_03_GarbageController::FillRow(float y) {
  // In a view 1800 wide this is -1200, so the first piece lands between -950 and -751, close to
  // the left edge at -900.
  float x = UsefulFeatures::CameraSize().x * kRowStart;
  while (Level_03_GarbageItem* piece = GetGarbageItem()) {
    x += Random::Int(kLeastFirstGap, kMostFirstGap);
    // Show reads the row's y and z from here, so this comes first.
    piece->StartPos = {x, y, node().Position().z};
    piece->Show(x);
    if (piece->IsWaiting()) return;
  }
}

void Level_03_GarbageController::StartRound() {
  // Old kinds are switched off, not erased, since their pieces may still be drifting and must be
  // counted down when they hide.
  for (Level_03_GarbageLevelInfo& info : list_LevelInfo) info.isTaskActive = false;
  for (const auto& slot : Level_03_General::Instance().script_Display->List_PatternTask()) {
    if (Level_03_GarbageLevelInfo* known = GetLevelInfoByStruct(slot->gStruct)) {
      known->isTaskActive = true;
    } else {
      // Starts active, at a count of zero. A second slot of the same kind finds this entry, so a
      // kind is listed once.
      list_LevelInfo.push_back({slot->gStruct});
    }
  }
}

Level_03_GarbageLevelInfo* Level_03_GarbageController::GetLevelInfoByStruct(
    Level_03_GarbageStruct kind) {
  const auto found = std::ranges::find(list_LevelInfo, kind, &Level_03_GarbageLevelInfo::gs);
  return found != list_LevelInfo.end() ? &*found : nullptr;
}

// Needs at least one active kind. With active counts of 2, 1 and 1, the 2 is listed first, the
// first 1 clears it, and the second 1 joins as a tie; chance then decides between those two.
Level_03_GarbageLevelInfo& Level_03_GarbageController::PickScarcestKind() {
  std::vector<Level_03_GarbageLevelInfo*> scarcest;
  for (Level_03_GarbageLevelInfo& info : list_LevelInfo) {
    if (!info.isTaskActive) continue;
    const int fewest = scarcest.empty() ? info.countInScreen : scarcest.front()->countInScreen;
    if (info.countInScreen < fewest) scarcest.clear();
    if (info.countInScreen <= fewest) scarcest.push_back(&info);
  }
  return *Random::Pick(scarcest);
}

Level_03_GarbageItem* Level_03_GarbageController::GetGarbageItem() {
  Level_03_GarbageLevelInfo& kind = PickScarcestKind();
  ++kind.countInScreen;

  ObjectPoolControllerList& pool = *script_ObjectPoolControllerList;
  const auto prefab = std::ranges::find_if(pool.prefabObjectList, [&](const auto& each) {
    // Only the form picks the template; Init then gives the piece its whole kind, colour included.
    return dynamic_cast<Level_03_GarbageMain&>(*each).gStruct.gForm == kind.gs.gForm;
  });
  if (prefab == pool.prefabObjectList.end()) return nullptr;

  auto& piece = pool.getObject<Level_03_GarbageItem>(prefab - pool.prefabObjectList.begin());
  piece.Init(kind.gs);
  piece.node().SetParent(&node());
  piece.OnGarbageItemShow = {this, &Level_03_GarbageController::OnGarbageItemShow};
  piece.OnGarbageItemHide = {this, &Level_03_GarbageController::OnGarbageItemHide};
  // A piece from the pool may have exploded, which hid its sprite and made its collider a trigger;
  // both are undone here.
  piece.script_SpriteRender->selfSprite->SetEnabled(true);
  piece.script_ItemPhysics->selfCollider->isTrigger = false;
  piece.IsDisplayOrStationIntersect = false;
  piece.SetScale(Random::Pick(kSizes));
  SetGarbageItemTray(piece);

  // After the win the pieces only fly past.
  if (!Level_03_General::Instance().IsWon()) {
    TouchableObjectController& touch = Level_03_General::Touch();
    touch.AddWatchObject(piece.node(), &piece, piece.selfTouchType, /*isMove=*/true);
    touch.GetWatchObject(piece.node())->SelfPolygonCollider2D =
        piece.script_ItemPhysics->selfCollider;
  }
  list_ParalaxItems.emplace_back(piece);
  return &piece;
}

void Level_03_GarbageController::SetGarbageItemTray(Level_03_GarbageItem& piece) const {
  const auto effects = std::ranges::find(list_ParticlesStruct, piece.gStruct.gColor,
                                         &Level_03_GarbageTrayInfo::gColor);
  if (effects == list_ParticlesStruct.end()) return;
  piece.script_ItemPhysics->Prefab_ParticleSystemTray = effects->prefab_ParticlesTray;
  piece.script_ItemPhysics->Prefab_ParticleSystemBoom = effects->prefab_ParticlesBoom;
}

void Level_03_GarbageController::OnGarbageItemShow(Level_03_GarbageItem& piece) {
  Level_03_GarbageItem* next = GetGarbageItem();
  if (!next) return;
  // The child may have carried the piece off; the next must wait beyond the edge all the same.
  const float behind = std::max(piece.Center().x, UsefulFeatures::CameraSize().x / 2);
  // The row's own line is passed on, not the place that the piece has reached, so the scatter does
  // not add up from piece to piece.
  next->StartPos = piece.StartPos;
  next->Show(behind + Random::Int(kLeastGap, kMostGap));
}

void Level_03_GarbageController::OnGarbageItemHide(Level_03_GarbageItem& piece) {
  if (Level_03_GarbageLevelInfo* kind = GetLevelInfoByStruct(piece.gStruct)) --kind->countInScreen;
  std::erase(list_ParalaxItems, &piece);
}

void Level_03_GarbageController::OnItemPosUpdate(Component& item) {
  static_cast<Level_03_GarbageItem&>(item).script_ItemPhysics->ParalaxSpeed = layerCurSpeed;
}

}  // namespace orlo
