#pragma once

#include "engine/scene/node.h"

namespace orlo {

class BezierAnchor;
class BezierCurve;

/// Draws the moon's flight: a random, looping path across the sky.
class Level_01_MoonTraectoryController : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_MoonTraectoryController>& type);

  /// Replaces the last flight with one that leaves `startPos` at `angle` degrees from straight
  /// down, passes `pointCount` more points and ends in plain sight.
  void GeneratePath(Vec3 startPos, float angle, int pointCount);

 private:
  void AddPoint(BezierCurve& path, bool isLast);
  /// A point one step from `pos`, if a few draws find one.
  Vec3 GetPos(Vec3 pos) const;
  Vec2 GetRndPos() const;
  static void SetHandles(BezierAnchor& bpoint1, BezierAnchor& bpoint2);

  /// Has two anchors to begin with.
  Ref<BezierCurve> bezierCurve;
  /// The margin of the view: at the left, and at the right and top.
  Vec2 border{25, 25};
  /// The shortest and the longest step.
  Vec2 distanceRange{50, 100};
};

}  // namespace orlo
