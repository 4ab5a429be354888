#pragma once

#include "engine/base/math.h"

namespace orlo {

/// The part of the window that shows the game. Screen positions are its pixels, from the lower
/// left. Its shape is fixed at launch: a resized window scales the picture and gets bars.
class Screen {
 public:
  /// The view's height in world units.
  static constexpr float kViewHeight = 768;
  static constexpr float kNarrowest = 4.0f / 3;
  static constexpr float kWidest = 1.8f;

  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  /// Width over height.
  static float Aspect();
  /// It has more pixels than the view has units, and so is given the @2x pictures.
  static bool IsDense() { return Height() > kViewHeight; }

  /// The whole window in pixels, and the game's place in it.
  static Vec2 WindowSize();
  static Rect Viewport();

  /// The first call of a run also fixes the shape.
  static void SetWindowSize(int width, int height);
};

}  // namespace orlo
