#pragma once

#include <vector>

#include "engine/animation/bezier_curve.h"
#include "levels/common/game_list.h"
#include "levels/level03/garbage_pattern.h"

namespace orlo {

/// The screen at the top of the view that shows the round's task as slots, and takes the pieces
/// that match them. It is the pool of its own slots.
class Level_03_Display : public ObjectPoolControllerList {
 public:
  static void Describe(TypeBuilder<Level_03_Display>& type);

  Callback<> OnDisplayShowComplete, OnDisplayHideComplete;

  /// Its anchors outline the screen.
  Ref<BezierCurve> areaPattern;
  /// The whole machine.
  Ref<PolygonCollider> selfPolygonCollider2D;

  /// Replaces the task. Harder ones have more slots, of more forms and colours.
  void GenerateTask(GAME_DIFFICULTY difficulty);
  const std::vector<Ref<Level_03_GarbagePattern>>& List_PatternTask() const {
    return list_PatternTask;
  }
  /// The kinds of the task before this one, in the order of its slots.
  const std::vector<Level_03_GarbageStruct>& List_PrevPatternTask() const {
    return list_PrevPatternTask;
  }

  /// Whether the piece's centre is on the screen. Never while the display is put away, though a
  /// piece held by its lower edge can reach up there.
  bool CheckGarbageIntersect(const Level_03_GarbageItem& piece) const;
  /// Hands the piece to the nearest slot that waits for its kind; false if there is none.
  bool CheckItemByTask(Level_03_GarbageItem& piece);
  bool CheckRoundComplete() const;

  void ShowDisplay(float time);
  void HideDisplay(float time);
  /// Fully in view, and at rest.
  bool IsShown() const;

  /// The screen's corners in the world.
  std::vector<Vec2> GetAreaPatternToVectorArr() const;

 private:
  /// Pairs the forms with the colours at random, a slot for each pair.
  void GenerateGarbagePattern(std::vector<GARBAGE_FORM> forms, std::vector<GARBAGE_COLOR> colors);
  void SetPatternPosition();
  void OnShowComplete() { OnDisplayShowComplete(); }
  void OnHideComplete() { OnDisplayHideComplete(); }

  std::vector<Ref<Level_03_GarbagePattern>> list_PatternTask;
  std::vector<Level_03_GarbageStruct> list_PrevPatternTask;
};

}  // namespace orlo
