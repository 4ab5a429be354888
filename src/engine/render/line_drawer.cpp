/*
 * Asks each enabled drawer in turn for its lines and strokes them through the first camera that
 * shows its layer. All drawers share one queue, which `DrawAll` empties before each call, so lines
 * queued outside `OnDrawLines` are never drawn.
 */
#include "engine/render/line_drawer.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/polyline.h"
#include "engine/scene/node.h"

namespace orlo {
namespace {

RunLong<std::vector<LineDrawer::QueuedLine>> queued;
RunLong<std::vector<Ref<LineDrawer>>> enabled;  // So that a frame without one costs nothing.

const Camera* FirstCameraOf(int layer) {
  for (const Camera* camera : Camera::All()) {
    // Bit number `layer` of the mask decides: layer 3 needs the bit worth 8.
    if (camera->cullingMask >> layer & 1) return camera;
  }
  return nullptr;
}

}  // namespace

void LineDrawer::Line(Vec2 from, Vec2 to, Color color) { queued->push_back({{from, to}, color}); }

void LineDrawer::Curve(std::span<const Vec2> points, Color color) {
  queued->push_back({{points.begin(), points.end()}, color});
}

const std::vector<LineDrawer::QueuedLine>& LineDrawer::Queued() { return queued; }

void LineDrawer::OnEnable() { enabled->push_back(this); }

void LineDrawer::OnDisable() {
  std::erase_if(*enabled, [this](const Ref<LineDrawer>& each) { return !each || each == *this; });
}

bool LineDrawer::IsAnyEnabled() {
  return std::ranges::any_of(*enabled, [](const Ref<LineDrawer>& each) { return bool(each); });
}

void LineDrawer::DrawAll() {
  std::erase_if(*enabled, [](const Ref<LineDrawer>& each) { return !each; });
  // Goes through a copy, because a drawer may switch others on or off while it is called, which
  // changes `enabled`. One destroyed meanwhile is skipped.
  for (const Ref<LineDrawer>& each : std::vector(*enabled)) {
    LineDrawer* drawer = each.get();
    const Camera* camera = drawer ? FirstCameraOf(drawer->node().layer) : nullptr;
    if (!camera) continue;
    queued->clear();
    Guarded(*drawer, [&] { drawer->OnDrawLines(); });
    if (queued->empty()) continue;

    Canvas canvas(camera->View(), camera->TargetPixels());
    // The width is one pixel in world units: 0.5 at 2 pixels a unit.
    for (const QueuedLine& line : *queued) {
      Polyline::DrawStroke(canvas, line.points, 1 / canvas.PixelsPerUnit(), true, {},
                           Canvas::Tint(line.color));
    }
  }
  queued->clear();
}

}  // namespace orlo
