#pragma once

#include <stdexcept>

#include "engine/base/math.h"

namespace orlo {

/// There is no display, or no OpenGL ES 2 on it.
class NoDisplayError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The process's one window and GL context, which last until it exits.
class Window {
 public:
  /// What a batch of the platform's events meant, input aside.
  struct News {
    bool wasClosed = false;
    bool hasFocus = true;
    bool isVisible = true;
    /// What was shown must be shown again, the platform having lost some of it.
    bool wasExposed = false;
  };

  /// The size is in the desktop's units, which on a dense screen are several pixels.
  static void Open(const char* title, glm::ivec2 size, bool isFullScreen);
  static bool IsOpen();
  /// Without an open window, makes a context that needs no display.
  static void RequireContext();

  static glm::ivec2 SizeInPixels();
  /// Passes pending events on to `Input` and `Screen`.
  static News PumpEvents();
  /// Shows what was drawn.
  static void Present();
  /// A function of the GL context beyond OpenGL ES 2's, or null.
  static void* GlFunction(const char* name);
  /// Whether the window still holds the last frame after it is shown, so that a frame may draw
  /// only what changed.
  static bool KeepsFrames();
};

}  // namespace orlo
