/*
 * Builds curves from keys and reads them as cubic pieces, each fixed by the values and slopes of
 * its two keys. FromData reads all the keys before it works out the slopes left open, since those
 * depend on the neighbours on both sides. Evaluate finds its piece by binary search and so relies
 * on the constructor having sorted the keys.
 */
#include "engine/base/key_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/data.h"

namespace orlo {
namespace {

float SlopeBetween(const KeyCurve::Key& a, const KeyCurve::Key& b) {
  return (b.value - a.value) / (b.time - a.time);
}

/// Level at a peak, else the harmonic mean of the two sides, which never overshoots.
float SmoothSlope(const std::vector<KeyCurve::Key>& keys, std::size_t index) {
  if (keys.size() < 2) return 0;
  // At either end both pairs fall together on the one side there is: index 0 compares keys 0 and 1
  // twice and takes their slope.
  const std::size_t first = std::max<std::size_t>(index, 1);
  const std::size_t second = std::min(index + 1, keys.size() - 1);
  const float before = SlopeBetween(keys[first - 1], keys[first]);
  const float after = SlopeBetween(keys[second - 1], keys[second]);
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a level side give 0, which also
  // keeps the divisor from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Key> keys, bool repeats)
    : keys_(std::move(keys)), repeats_(repeats) {
  // Stable, so keys that share a time keep their given order and form a step; from that time on
  // the last of them counts.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

KeyCurve KeyCurve::Line(float from, float to) {
  const float slope = to - from;
  return KeyCurve({{0, from, 0, slope}, {1, to, slope, 0}});
}

KeyCurve KeyCurve::FromData(const Data& data) {
  if (data.IsObject()) data.AllowOnly({"keys", "repeats"});
  std::vector<Key> keys;
  std::vector<std::size_t> withoutSlope;
  for (const Data& item : (data.IsObject() ? data["keys"] : data).Items()) {
    const std::vector<Data> parts = item.Items();
    if (parts.size() < 2 || parts.size() > 4) item.Fail("expected a time, a value and any slopes");
    Key key{parts[0].AsFloat(), parts[1].AsFloat()};
    if (!keys.empty() && key.time <= keys.back().time) item.Fail("the times must rise");
    if (parts.size() == 2) {
      withoutSlope.push_back(keys.size());
    } else {
      key.inSlope = parts[2].AsFloat();
      // With three parts this is parts[2] again, so one slope serves both sides.
      key.outSlope = parts.back().AsFloat();
    }
    keys.push_back(key);
  }
  for (std::size_t i : withoutSlope) keys[i].inSlope = keys[i].outSlope = SmoothSlope(keys, i);
  const std::optional<Data> repeats = data.IsObject() ? data.Find("repeats") : std::nullopt;
  return KeyCurve(std::move(keys), repeats && repeats->AsBool());
}

float KeyCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const float period = keys_.back().time - keys_.front().time;
  // Rounding down also brings in times before the first key: with keys from 0 to 2, -0.5 becomes
  // 1.5.
  if (repeats_ && period > 0) time -= period * std::floor((time - keys_.front().time) / period);

  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  // The straight line between the keys, bent by as much as their slopes differ from it.
  const Key& last = *(next - 1);
  // Never zero, because upper_bound puts next strictly after the time and last at or before it.
  const float span = next->time - last.time;
  const float rise = next->value - last.value;
  const float t = (time - last.time) / span;
  const float bend = (1 - t) * (last.outSlope * span - rise) - t * (next->inSlope * span - rise);
  return last.value + t * rise + t * (1 - t) * bend;
}

}  // namespace orlo
