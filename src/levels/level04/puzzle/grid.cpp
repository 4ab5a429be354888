/*
 * Finds a cell's corner by adding up the widths to its left and the heights of the rows beneath
 * it.
 */
#include "levels/level04/puzzle/grid.h"

namespace orlo {

Rect CellRect(PuzzleCell cell, const SegmentSizes& sizes) {
  Vec2 corner;
  for (int left = 0; left < cell.x; ++left) corner.x += sizes[cell.y][left].x;
  for (int below = cell.y + 1; below < std::ssize(sizes); ++below) {
    corner.y += sizes[below][cell.x].y;
  }
  return Rect::Between(corner, corner + sizes[cell.y][cell.x]);
}

}  // namespace orlo
