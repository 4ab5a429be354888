#include "engine/render/frame.h"

#include "engine/base/run_long.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/line_drawer.h"

namespace orlo {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

struct OverlayQuad {
  Color color;
  int depth;
  TexturePtr texture;
};

RunLong<std::vector<OverlayQuad>> overlay;  // The farthest first.

}  // namespace

void Overlay::Cover(Color color, int depth, TexturePtr texture) {
  overlay->insert(std::ranges::upper_bound(*overlay, depth, std::greater(), &OverlayQuad::depth),
                  {color, depth, std::move(texture)});
}

void Overlay::Clear() { overlay->clear(); }

bool DrawFrame() {
  Texture::UploadDecoded();
  const std::int64_t writesBefore = Gpu::Writes();
  Gpu::BeginFrame();
  const std::vector<Camera*> cameras = Camera::All();
  // A frame that one clearing camera draws alone may draw over the last where the target keeps
  // it: the camera then clears the target itself if it must.
  const bool onLastFrame = Gpu::TargetKeepsFrames() && cameras.size() == 1 &&
                           cameras.front()->clears && overlay->empty() &&
                           !LineDrawer::IsAnyEnabled();
  if (!onLastFrame) {
    Gpu::SetView(kWhole, Rect::Between({}, Screen::WindowSize()));
    Gpu::Clear(kBlack);
  }

  for (const Camera* camera : cameras) {
    camera->Draw(camera->View(), camera->TargetPixels(), true, onLastFrame);
  }
  LineDrawer::DrawAll();

  {
    Canvas canvas(kWhole, Screen::Viewport());
    for (const OverlayQuad& quad : *overlay) {
      canvas.DrawQuad(quad.texture, Mat4(1), kWhole, kWhole, quad.color);
    }
  }
  return Gpu::Writes() != writesBefore;
}

}  // namespace orlo
