#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orlo {

enum class PUZZLE_TYPE {
  /// Some blocks show a piece of another picture; a tap steps a block to its next piece.
  picture_mix,
  /// The blocks have changed places; two taps, or a drag, swap a pair.
  position_mix,
  /// Either of the two, drawn anew for each round.
  RANDOM,
  COUNT,
};

/// A place in the grid: x is the `rowID`, across from the left; y is the `colID`, down from the
/// top.
using PuzzleCell = glm::ivec2;

/// The size of every cell, as `[colID][rowID]`.
using SegmentSizes = std::vector<std::vector<Vec2>>;

/// A cell's rectangle, measured from the picture's lower left corner.
Rect CellRect(PuzzleCell cell, const SegmentSizes& sizes);

}  // namespace orlo
