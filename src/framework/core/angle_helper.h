#pragma once

namespace orlo {

class Node;

enum class QuadrantEnum { First_0To90, Second_90To180, Third_180To270, Fourth_270To360 };

/// Normalises angles, snaps them to multiples and tells quadrants. Degrees throughout.
class AngleHelper {
 public:
  /// In [0, 360).
  static float GetSimplifiedAngle(float p_angle);
  static bool AngleIsMultipleOf(float p_angle, float p_multiple);
  static float ConvertToAngleMultipleOf(float p_angle, float p_multiple);
  /// Within a degree of a quadrant's border; the angle is taken as it is.
  static bool IsQuadrantIntersection(float p_angle);
  static QuadrantEnum GetAngleQuadrant(float p_angle);
  /// The quarter of the screen that the node is in; the first when no camera draws it.
  static QuadrantEnum GetQuadrantInScreen(const Node* p_object);
  static float GetAngleInFirstQuadrant(float p_angle);
};

}  // namespace orlo
