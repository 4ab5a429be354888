#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace orlo {

/// A small seedable generator that draws the same numbers on every platform.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  /// Uniform between the two, in either order.
  float Range(float from, float to);
  /// Uniform from `first` to `last`, both included, in either order.
  int Int(int first, int last);
  /// Uniform from 0 to `count` - 1; 0 when there is nothing to choose from.
  int Index(std::size_t count);

 private:
  std::uint64_t state_;
};

/// The generator that all game logic shares. Pure decoration keeps a `Generator` of its own.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  /// The seed of this run, for seeding other generators.
  static std::uint64_t RunSeed();

  static float Range(float from, float to) { return Shared().Range(from, to); }
  static int Int(int first, int last) { return Shared().Int(first, last); }
  static int Index(std::size_t count) { return Shared().Index(count); }

  /// One of the items; throws when there are none.
  template <class Items>
  static auto& Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("nothing to pick from");
    return items[Index(std::size(items))];
  }

  static Generator& Shared();
};

}  // namespace orlo
