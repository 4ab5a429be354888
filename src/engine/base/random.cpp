/*
 * Draws numbers from a 64-bit state and keeps one shared generator beside the seed it was last
 * given. The same seed repeats a run only if the draws also come in the same order.
 */
#include "engine/base/random.h"

#include <algorithm>

#include "engine/base/run_long.h"

namespace orlo {
namespace {

RunLong<Generator> shared;
RunLong<std::uint64_t> runSeed;

}  // namespace

// SplitMix64.
std::uint64_t Generator::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float Generator::Range(float from, float to) {
  // The top 24 bits fit a float exactly, so unit stays below 1.
  const float unit = static_cast<float>(Next() >> 40) / (1 << 24);
  return from + (to - from) * unit;
}

int Generator::Int(int first, int last) {
  const std::int64_t low = std::min(first, last);
  // Counted in 64 bits, as the full range of int holds 2^32 values.
  const auto count = static_cast<std::uint64_t>(std::max(first, last) - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

int Generator::Index(std::size_t count) { return count ? static_cast<int>(Next() % count) : 0; }

void Random::Seed(std::uint64_t seed) {
  runSeed = seed;
  shared = Generator(seed);
}

std::uint64_t Random::RunSeed() { return runSeed; }
Generator& Random::Shared() { return shared; }

}  // namespace orlo
