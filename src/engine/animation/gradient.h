#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orlo {

class Data;

/// Colours spread evenly from 0 to 1 and blended between.
struct Gradient {
  /// A list of colours.
  static Gradient FromData(const Data& data);

  /// White when there are no colours.
  Color At(float t) const;

  std::vector<Color> colors;
};

}  // namespace orlo
