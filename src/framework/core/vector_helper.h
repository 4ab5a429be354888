#pragma once

#include "engine/base/math.h"

namespace orlo {

/// Turns and measures vectors. Angles are degrees, except the radians of `GetPitch` and `GetYaw`.
class VectorHelper {
 public:
  /// The unit vector from one point to the other; zero for points closer than 0.00001.
  static Vec3 Direction(Vec3 from, Vec3 to);
  static Vec3 RotateX(Vec3 p, float angle);
  static Vec3 RotateY(Vec3 p, float angle);
  static Vec3 RotateZ(Vec3 p, float angle);
  /// Turns about z, then x, then y.
  static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
  static Vec2 GetDistanceVectorWithRotationZ(float p_distance, float p_angle);
  /// Whether the segments cross, touching ends included; parallel ones never do.
  static bool LineIntersection(Vec2 p_line1_p1, Vec2 p_line1_p2, Vec2 p_line2_p1, Vec2 p_line2_p2,
                               Vec2& p_intersection);
  static float GetPitch(Vec3 v);
  static float GetYaw(Vec3 v);
};

}  // namespace orlo
