#pragma once

#include "engine/render/texture.h"

namespace orlo {

/// Pictures laid over all that the cameras draw. They last one tick: ask in `OnOverlay`.
class Overlay {
 public:
  /// Fills the whole screen. A smaller depth is nearer.
  static void Cover(Color color, int depth = 0, TexturePtr texture = nullptr);
  /// For the engine's loop.
  static void Clear();
};

/// Draws every camera and then the overlay, into the window or the present `RenderTarget`; false
/// if that changed nothing there, as where the target keeps its frame and nothing has moved.
bool DrawFrame();

}  // namespace orlo
