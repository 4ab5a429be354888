#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace orlo {

class BezierCurve;

/// Small helpers that the levels and the shell share.
class UsefulFeatures {
 public:
  /// The world size that the main camera shows, at most 1.8 : 1. Measured once a run.
  static Vec2 CameraSize();

  /// The direction from one point to another: degrees anticlockwise from straight up, in [0, 360).
  static float GetAngle(Vec3 from, Vec3 to);

  /// True 49 times in 100.
  static bool GenerateRndBool();
  /// +1, 51 times in 100, or -1.
  static int GetSign();
  /// A number in [from, to) other than `prevVal`; `from` if the range holds no other.
  static int GenerateRndId(int from, int to, float prevVal);
  /// `count` different numbers from [from, to): at least one, and at most all that there are.
  static std::vector<int> GenerateRandomList(int from, int to, int count);

  static bool IsObjectHasType(const TypeInfo& typeObj, const TypeInfo& typeFind) {
    return typeObj.IsA(typeFind);
  }

  /// The active nodes below `parent`, at any depth, each before its children.
  static std::vector<Node*> GetChildrenListObject(Node& parent);

  /// The rectangle around the anchors, hanging from its top left corner: its height is negative, so
  /// test for containment with the curve's own `Bounds`.
  static Rect BezierCurveToRect(const BezierCurve& curveRect);
};

}  // namespace orlo
