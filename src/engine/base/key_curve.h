#pragma once

#include <vector>

namespace orlo {

class Data;

/// A value over time, drawn smoothly through keys.
class KeyCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const Key&) const = default;
  };

  KeyCurve() = default;
  /// The keys may come in any order.
  explicit KeyCurve(std::vector<Key> keys, bool repeats = false);

  /// The straight line from (0, `from`) to (1, `to`).
  static KeyCurve Line(float from, float to);
  /// A list of keys, or `{"keys": [...], "repeats": true}`. A key is `[time, value]`, through which
  /// the curve runs without overshooting, `[time, value, slope]` or `[time, value, in, out]`.
  static KeyCurve FromData(const Data& data);

  /// Beyond its keys a curve holds the end values, unless it repeats. With no keys it is 0.
  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return keys_; }
  bool IsEmpty() const { return keys_.empty(); }

  bool operator==(const KeyCurve&) const = default;

 private:
  std::vector<Key> keys_;
  bool repeats_ = false;
};

}  // namespace orlo
