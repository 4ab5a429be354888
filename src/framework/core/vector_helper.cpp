/*
 * Computes directions, rotations, segment crossings and angles from its arguments alone. The three
 * axis rotations are the base for the pivot and distance methods, and the crossing test first
 * discards segments through `ExtentsMeet`.
 */
#include "framework/core/vector_helper.h"

namespace orlo {
namespace {

constexpr float kSamePoint = 0.00001f;

/// Rejects segments whose extents along one axis do not meet.
bool ExtentsMeet(float p1, float p2, float p3, float p4) {
  // The first pair is put in order here; the second is handled by the two branches below, so
  // either segment may run in either direction.
  const auto [low, high] = p2 - p1 < 0 ? std::pair(p2, p1) : std::pair(p1, p2);
  if (p3 - p4 > 0) return !(high < p4 || p3 < low);
  return !(high < p3 || p4 < low);
}

}  // namespace

Vec3 VectorHelper::Direction(Vec3 from, Vec3 to) {
  const Vec3 offset = to - from;
  const float distance = glm::length(offset);
  // The threshold also keeps coinciding points from dividing by zero.
  return distance <= kSamePoint ? Vec3(0) : offset / distance;
}

Vec3 VectorHelper::RotateX(Vec3 p, float angle) {
  const float c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

Vec3 VectorHelper::RotateY(Vec3 p, float angle) {
  const float c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

Vec3 VectorHelper::RotateZ(Vec3 p, float angle) {
  const float c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
  // A quarter turn takes (1, 0, 0) to (0, 1, 0).
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

Vec3 VectorHelper::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
  return pivot + RotateY(RotateX(RotateZ(point - pivot, angles.z), angles.x), angles.y);
}

Vec2 VectorHelper::GetDistanceVectorWithRotationZ(float p_distance, float p_angle) {
  return Vec2(RotateZ({p_distance, 0, 0}, p_angle));
}

bool VectorHelper::LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& p_intersection) {
  if (!ExtentsMeet(p1.x, p2.x, p3.x, p4.x) || !ExtentsMeet(p1.y, p2.y, p3.y, p4.y)) return false;
  // `b` runs backwards, from `p4` to `p3`; the signs of `f`, `d` and `e` below rely on it.
  const Vec2 a = p2 - p1, b = p3 - p4, c = p1 - p3;
  const float f = a.y * b.x - a.x * b.y;
  const float d = b.y * c.x - b.x * c.y;
  const float e = a.x * c.y - a.y * c.x;
  // `d / f` and `e / f` are the positions along the two segments and must lie in [0, 1]; comparing
  // with `f` by its sign avoids dividing before it is known not to be zero.
  if (f > 0) {
    if (d < 0 || d > f || e < 0 || e > f) return false;
  } else if (d > 0 || d < f || e > 0 || e < f) {
    return false;
  }
  // Overlapping segments on one line reach this point with all three values zero.
  if (f == 0) return false;
  // For (0, 0)-(2, 2) and (0, 2)-(2, 0), `f` is -8 and `d` is -4, which gives (1, 1).
  p_intersection = p1 + a * d / f;
  return true;
}

// Negated, so a vector pointing up has a negative pitch.
float VectorHelper::GetPitch(Vec3 v) { return -std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)); }

// Zero along positive z, growing towards positive x.
float VectorHelper::GetYaw(Vec3 v) { return std::atan2(v.x, v.z); }

}  // namespace orlo
