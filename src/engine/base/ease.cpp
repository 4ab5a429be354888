/*
 * Maps a share of elapsed time to a share of the way through a table of plain functions, indexed
 * by the enum's number. Evaluate answers both ends itself, so the curves matter only strictly
 * between 0 and 1. The table must keep the enum's order: the assertion below it checks the length
 * alone, and two swapped entries would still compile.
 */
#include "engine/base/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace orlo {
namespace {

using Shape = float (*)(float t);

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Each family is written once, as its ease-in; Out and InOut mirror it.

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t * t); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kTurn / 4); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// Below zero while t < strength / (strength + 1), which is the pull back before setting off; at t
// = 1 it is 1 for any strength.
float Pull(float t, float strength) { return t * t * ((strength + 1) * t - strength); }

// Both strengths overshoot by a tenth of the whole way.
float Back(float t) { return Pull(t, 1.70158f); }
// InOut halves its curve, so this one dips to about -0.2 to leave a tenth.
float HalfBack(float t) { return Pull(t, 2.59491f); }

float Swing(float t, float period) { return Expo(t) * std::cos((t - 1) * kTurn / period); }

float Elastic(float t) { return Swing(t, 0.3f); }
float HalfElastic(float t) { return Swing(t, 0.45f); }

/// Parabolic hops, each half as long as the next, and the rise of the last.
float Bounce(float t) {
  // Hops of length 0.25, 0.5 and 1 fill x up to 1.75. The last, of length 2, is cut at its top: x
  // = 2.75 gives 1 * 1 = 1.
  const float x = t * 2.75f;
  float start = 0;
  float length = 0.25f;
  while (x >= start + length) {
    start += length;
    length *= 2;
  }
  return (x - start) * (start + length - x);
}

float Linear(float t) { return t; }

float Spring(float t) {
  constexpr float kDamping = 5;
  constexpr float kSwings = 2.25f;
  return 1 - (1 - t) * std::exp(-kDamping * t * t) * std::cos(kSwings * kTurn * t * t);
}

float Punch(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(-10 * t) * std::sin(t * kTurn / kPeriod);
}

template <Shape In>
float Out(float t) {
  return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
  // With Quad, t = 0.75 gives 1 - Quad(0.5) / 2 = 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// clang-format off
constexpr Shape kEases[] = {
    Quad, Out<Quad>, InOut<Quad>,
    Cubic, Out<Cubic>, InOut<Cubic>,
    Quart, Out<Quart>, InOut<Quart>,
    Quint, Out<Quint>, InOut<Quint>,
    Sine, Out<Sine>, InOut<Sine>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Linear,
    Spring,
    Bounce, Out<Bounce>, InOut<Bounce>,
    Back, Out<Back>, InOut<HalfBack>,
    Elastic, Out<Elastic>, InOut<HalfElastic>,
    Punch,
};
// clang-format on
static_assert(std::size(kEases) == kEaseCount);

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Some curves miss their ends slightly, such as Expo, which is 2^-10 at 0, so the ends are not
  // left to them.
  if (t >= 1) return ease == Ease::Punch ? 0 : 1;
  return kEases[static_cast<int>(ease)](t);
}

}  // namespace orlo
