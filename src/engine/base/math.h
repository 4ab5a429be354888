#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace orlo {

// The build has GLM zero its vectors, so a default-made one is (0, 0).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Linear blend; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The same direction as an angle in [0, 360).
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

/// The short way from one angle to another, in (-180, 180].
inline float ShortestTurn(float from, float to) {
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

/// The unit vector at an angle, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Equality of positions, with room for rounding.
inline bool Near(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-10f; }
inline bool Near(const Vec2& a, const Vec2& b) { return Near(Vec3(a, 0), Vec3(b, 0)); }

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
  return Vec3(matrix * Vec4(point, 1));
}

/// A colour with straight (not premultiplied) alpha; white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float k) { return x * Color{k, k, k, k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle; (x, y) is its lower left corner. Its edges belong to it.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) {
    return Between(center - size / 2.0f, center + size / 2.0f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0f; }

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool Overlaps(const Rect& other) const {
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
           other.y <= y + height;
  }
  Rect Including(Vec2 point) const {
    return Between(glm::min(Min(), point), glm::max(Max(), point));
  }
  Rect Including(const Rect& other) const { return Including(other.Min()).Including(other.Max()); }

  /// Scaled about the origin, by positive factors.
  Rect Scaled(Vec2 by) const { return Between(Min() * by, Max() * by); }
  /// The upright rectangle around this one's corners after a transform.
  Rect Transformed(const Mat4& matrix) const {
    const Vec2 size = glm::abs(Vec2(matrix[0]) * width) + glm::abs(Vec2(matrix[1]) * height);
    return Around(TransformPoint(matrix, Vec3(Center(), 0)), size);
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace orlo
