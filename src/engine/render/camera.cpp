/*
 * Works out what a camera shows and draws it. The view rectangle follows from the node's position,
 * `orthographicSize` and an aspect, and the conversions between world, viewport and screen all go
 * through it and `PixelRect`. `Draw` gathers the renderers and submitted meshes that pass `Sees`,
 * sorts them into one back-to-front list and draws them on a `Canvas`. Two pieces of state outlive
 * a call: the cached main camera, and a kept drawing for each camera that has drawn with keeping
 * on.
 */
#include "engine/render/camera.h"

#include <limits>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/render/canvas.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

Ref<Camera> mainCamera;  // A cache, dropped whenever a camera is switched.
RunLong<std::vector<std::pair<Ref<Camera>, KeptDrawing>>> keptDrawings;

// Finds the camera's entry or appends an empty one, after dropping entries whose camera is gone.
// The reference points into the vector, so it holds only until the next call, which may erase or
// append.
KeptDrawing& KeptDrawingOf(const Camera& camera) {
  std::erase_if(*keptDrawings, [](const auto& each) { return !each.first; });
  for (auto& [owner, kept] : *keptDrawings) {
    if (owner.get() == &camera) return kept;
  }
  return keptDrawings->emplace_back(const_cast<Camera*>(&camera), KeptDrawing()).second;
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clears", &Camera::clears)
      .Field("background", &Camera::background)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("viewport", &Camera::viewport);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = World::FindAll<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    return std::pair(camera->depth, camera->CreationOrder());
  });
  return cameras;
}

Ref<Camera> Camera::Main() {
  if (!mainCamera) {
    const std::vector<Camera*> cameras = All();
    if (!cameras.empty()) mainCamera = cameras.front();
  }
  return mainCamera;
}

void Camera::OnEnable() { mainCamera = nullptr; }
void Camera::OnDisable() { mainCamera = nullptr; }

Rect Camera::View() const {
  // A viewport of half the screen's width and its full height halves the aspect: 2 becomes 2 * 0.5
  // / 1 = 1.
  return ViewWithAspect(Screen::Aspect() * viewport.width / viewport.height);
}

Rect Camera::ViewWithAspect(float aspect) const {
  return Rect::Around(node().Position(), Vec2(aspect, 1) * (2 * orthographicSize));
}

Rect Camera::PixelRect() const {
  return Rect::Between(viewport.Min() * Screen::Size(), viewport.Max() * Screen::Size());
}

Rect Camera::TargetPixels() const {
  const Vec2 corner = Screen::Viewport().Min();
  const Rect pixels = PixelRect();
  return Rect::Between(corner + pixels.Min(), corner + pixels.Max());
}

bool Camera::Sees(const Renderer& renderer) const {
  return renderer.IsEnabled() && Sees(renderer.node().layer, renderer.node().Position().z);
}

bool Camera::Sees(int layer, float z) const {
  const float distance = z - node().Position().z;
  // The shift binds before the `&`, so this tests the layer's own bit. Both planes are inclusive:
  // a camera at z -10 with planes 0 and 1000 sees z from -10 to 990.
  return (cullingMask >> layer & 1) && distance >= nearPlane && distance <= farPlane;
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Rect view = View();
  return {view.Min() + Vec2(point) * view.Size(), node().Position().z + point.z};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Rect view = View();
  return {(Vec2(point) - view.Min()) / view.Size(), point.z - node().Position().z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect pixels = PixelRect();
  return ViewportToWorld({(Vec2(point) - pixels.Min()) / pixels.Size(), point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect pixels = PixelRect();
  const Vec3 inViewport = WorldToViewport(point);
  return {pixels.Min() + Vec2(inViewport) * pixels.Size(), inViewport.z};
}

Image Camera::Capture(int width, int height) const {
  const RenderTarget target(width, height);
  const Vec2 size(width, height);
  // The aspect comes from the picture's size, not from the screen or the camera's viewport, so the
  // view's width changes with it while its height stays.
  Draw(ViewWithAspect(size.x / size.y), Rect::Between({}, size));
  return target.Read();
}

void Camera::Draw(const Rect& view, const Rect& pixels, bool keepsWhatStandsStill,
                  bool onLastFrame) const {
  struct Item {
    std::tuple<int, int, float, std::uint64_t> order;
    Renderer* renderer;
    const SubmittedMeshes::Entry* mesh;
  };
  std::vector<Item> items;
  for (Renderer* renderer : World::FindAll<Renderer>()) {
    if (!Sees(*renderer)) continue;
    // Depth is negated so that the farther is drawn first: z 5 and z 2 sort as -5 and -2. Creation
    // order settles ties.
    items.push_back({{renderer->sortingLayer.Order(), renderer->sortingOrder,
                      -renderer->node().Position().z, renderer->CreationOrder()},
                     renderer,
                     nullptr});
  }
  const std::vector<SubmittedMeshes::Entry>& meshes = SubmittedMeshes::All();
  // Places meshes after renderers that tie with them, in the order submitted: three meshes get max
  // - 2, max - 1 and max.
  std::uint64_t age = std::numeric_limits<std::uint64_t>::max() - meshes.size();
  for (const SubmittedMeshes::Entry& mesh : meshes) {
    ++age;
    if (!Sees(mesh.layer, mesh.Depth())) continue;
    items.push_back({{SortingLayer().Order(), 0, -mesh.Depth(), age}, nullptr, &mesh});
  }
  std::ranges::sort(items, {}, &Item::order);

  Canvas canvas(view, pixels);
  const bool keeps = keepsWhatStandsStill && clears;
  // When keeping, `PlayOver` lays down the background itself.
  if (clears && !keeps) Gpu::Clear(background);
  MaskBits masks;
  for (const Item& item : items) {
    SpriteMask* mask = item.renderer ? item.renderer->mask.get() : nullptr;
    if (mask && !mask->Shows(view)) continue;
    masks.ClipTo(mask, canvas);
    if (item.mesh) {
      item.mesh->Draw(canvas);
    } else {
      Guarded(*item.renderer, [&] { item.renderer->Draw(canvas); });
    }
  }
  // Ends the last item's clip before the canvas is played.
  masks.ClipTo(nullptr, canvas);
  if (keeps) canvas.PlayOver(background, KeptDrawingOf(*this), onLastFrame);
}

}  // namespace orlo
