/*
 * Fits the largest centred rectangle of a fixed shape into the window, and answers size queries
 * from it.
 */
#include "engine/platform/screen.h"

#include "engine/base/run_long.h"

namespace orlo {
namespace {

struct State {
  bool isShapeFixed = false;
  float aspect = Screen::kNarrowest;
  Vec2 window{1024, 768};
  Rect viewport{0, 0, 1024, 768};
};

RunLong<State> state;

}  // namespace

int Screen::Width() { return static_cast<int>(state->viewport.width); }
int Screen::Height() { return static_cast<int>(state->viewport.height); }
float Screen::Aspect() { return state->aspect; }
Vec2 Screen::WindowSize() { return state->window; }
Rect Screen::Viewport() { return state->viewport; }

void Screen::SetWindowSize(int width, int height) {
  // At least 1 each, so that the divisions below stay finite.
  const Vec2 window(std::max(width, 1), std::max(height, 1));
  if (!state->isShapeFixed) state->aspect = std::clamp(window.x / window.y, kNarrowest, kWidest);
  state->isShapeFixed = true;

  // With a shape of 4:3, a 1920x1080 window gives min((1920, 1080), (1440, 1440)), so the picture
  // is 1440x1080 with 240-pixel bars at its sides.
  const Vec2 fitted = glm::min(window, Vec2(window.y * Aspect(), window.x / Aspect()));
  const Vec2 size = glm::max(glm::round(fitted), 1.0f);
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  state->window = window;
  state->viewport = Rect::Between(corner, corner + size);
}

}  // namespace orlo
