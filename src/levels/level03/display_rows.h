#pragma once

#include <span>
#include <vector>

#include "engine/animation/bezier_curve.h"
#include "levels/level03/garbage_pattern.h"

namespace orlo {

/// One pass of laying out the display's slots: centred rows, shrunk together if they would not fit.
class Level_03_DisplayRowStruct {
 public:
  using Slots = std::span<const Ref<Level_03_GarbagePattern>>;

  /// For 1 to 12 slots.
  Level_03_DisplayRowStruct(const BezierCurve& area, Slots slots);

  void CalculateArea() const;

 private:
  /// Top row first.
  std::vector<Slots> Rows() const;
  float GetPatternScale() const;

  const BezierCurve& areaPattern;
  std::vector<int> list_RowCount;
  Slots list_Pattren;
  /// Its height is negative.
  Rect areaPatternRect;
};

}  // namespace orlo
