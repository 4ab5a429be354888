#include "engine/render/line_drawer.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/polyline.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

struct QueuedLine {
  std::vector<Vec2> points;
  Color color;
};

RunLong<std::vector<QueuedLine>> queued;

const Camera* FirstCameraOf(int layer) {
  for (const Camera* camera : Camera::All()) {
    if (camera->cullingMask >> layer & 1) return camera;
  }
  return nullptr;
}

}  // namespace

void LineDrawer::Line(Vec2 from, Vec2 to, Color color) { queued->push_back({{from, to}, color}); }

void LineDrawer::Curve(std::span<const Vec2> points, Color color) {
  queued->push_back({{points.begin(), points.end()}, color});
}

void LineDrawer::DrawAll() {
  for (LineDrawer* drawer : World::FindAll<LineDrawer>()) {
    const Camera* camera = drawer->IsEnabled() ? FirstCameraOf(drawer->node().layer) : nullptr;
    if (!camera) continue;
    queued->clear();
    Guarded(*drawer, [&] { drawer->OnDrawLines(); });
    if (queued->empty()) continue;

    Canvas canvas(camera->View(), camera->TargetPixels());
    for (const QueuedLine& line : *queued) {
      Polyline::DrawStroke(canvas, line.points, 1 / canvas.PixelsPerUnit(), true, {},
                           Canvas::Tint(line.color));
    }
  }
  queued->clear();
}

}  // namespace orlo
