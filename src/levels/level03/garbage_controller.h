#pragma once

#include <string>
#include <vector>

#include "levels/level03/garbage_item.h"
#include "levels/level03/parallax_layers.h"

namespace orlo {

/// The tally of one kind that some task has asked for.
struct Level_03_GarbageLevelInfo {
  Level_03_GarbageStruct gs;
  int countInScreen = 0;
  /// The present task has a slot of this kind.
  bool isTaskActive = true;
};

/// The trail and the explosion of one colour.
struct Level_03_GarbageTrayInfo {
  static void Describe(TypeBuilder<Level_03_GarbageTrayInfo>& type);

  std::string sName;
  GARBAGE_COLOR gColor = GARBAGE_COLOR::NONE;
  Template<> prefab_ParticlesTray;
  Template<ParticleSystemAutoDestroy> prefab_ParticlesBoom;
};

/// The field: three rows of drifting pieces. Each row has one piece waiting beyond the right edge,
/// and gets the next when that one stops waiting. A new piece is always of a kind that the task
/// asks for and the field has fewest of, so that what the child needs keeps coming.
class Level_03_GarbageController : public Level_03_ParalaxLayersMain {
 public:
  static void Describe(TypeBuilder<Level_03_GarbageController>& type);

  /// A template for each form.
  Ref<ObjectPoolControllerList> script_ObjectPoolControllerList;
  std::vector<Level_03_GarbageTrayInfo> list_ParticlesStruct;

  /// Fills the rows across the view.
  void StartLevel();
  /// Takes up the display's new task. Pieces of other kinds drift on until they leave.
  void StartRound();

  /// A new watched piece, yet to be placed; null if its form has no template.
  Level_03_GarbageItem* GetGarbageItem();
  /// Null for a kind that no task has had.
  Level_03_GarbageLevelInfo* GetLevelInfoByStruct(Level_03_GarbageStruct kind);

 protected:
  void OnItemPosUpdate(Component& item) override;

 private:
  void FillRow(float y);
  Level_03_GarbageLevelInfo& PickScarcestKind();
  void SetGarbageItemTray(Level_03_GarbageItem& piece) const;
  void OnGarbageItemShow(Level_03_GarbageItem& piece);
  void OnGarbageItemHide(Level_03_GarbageItem& piece);

  std::vector<Level_03_GarbageLevelInfo> list_LevelInfo;
};

}  // namespace orlo
