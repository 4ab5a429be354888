#include <algorithm>
#include <map>
#include <tuple>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

/// Of a picture cut by a side of the view, less than this share of its width is a stray sliver
/// rather than a thing peeking in.
constexpr float kLeastShownShare = 0.25f;

/// Later is nearer: as the camera orders them.
auto DrawingOrderOf(const Renderer& renderer) {
  return std::tuple(renderer.sortingLayer.Order(), renderer.sortingOrder,
                    -renderer.node().Position().z, renderer.CreationOrder());
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x &&
         outer.Max().y >= inner.Max().y;
}

/// The still pictures in view that a side of the view leaves only a sliver of, each with what
/// shows of its width. A wall that runs through the view from top to bottom, or a strip that a
/// nearer still picture stands in front of, is no sliver.
std::vector<std::string> SliversAtTheSides(const std::map<const Renderer*, Rect>& before) {
  const Ref<Camera> camera = Camera::Main();
  const Rect view = camera->View();
  std::vector<const Renderer*> still;
  for (const Renderer* renderer : World::FindAll<Renderer>()) {
    if (!renderer->IsEnabled() || !camera->Sees(*renderer)) continue;
    // A label is placed by its text, and a fade that shows nothing hides nothing.
    if (dynamic_cast<const Label*>(renderer) || !renderer->VisibleTexture()) continue;
    const Rect bounds = renderer->WorldBounds();
    if (bounds.width <= 0 || bounds.height <= 0 || !bounds.Overlaps(view)) continue;
    // What moves is on its way in or out.
    const auto earlier = before.find(renderer);
    if (earlier != before.end() && earlier->second.Min() == bounds.Min() &&
        earlier->second.Max() == bounds.Max()) {
      still.push_back(renderer);
    }
  }
  std::vector<std::string> slivers;
  for (const Renderer* renderer : still) {
    const Rect bounds = renderer->WorldBounds();
    // A backdrop, wider than the view, is meant to be cut, and so is a wall.
    if (bounds.width >= view.width) continue;
    if (bounds.y <= view.y && bounds.Max().y >= view.Max().y) continue;
    const Rect strip = Rect::Between({std::max(bounds.x, view.x), bounds.y},
                                     {std::min(bounds.Max().x, view.Max().x), bounds.Max().y});
    if (strip.width >= bounds.width * kLeastShownShare) continue;
    const bool isBehind = std::ranges::any_of(still, [&](const Renderer* other) {
      return DrawingOrderOf(*other) > DrawingOrderOf(*renderer) &&
             Contains(other->WorldBounds(), strip);
    });
    if (isBehind) continue;
    slivers.push_back(renderer->Description() + " shows " + std::to_string(int(strip.width)) +
                      " of " + std::to_string(int(bounds.width)));
  }
  return slivers;
}

std::map<const Renderer*, Rect> BoundsOfAll() {
  std::map<const Renderer*, Rect> bounds;
  for (const Renderer* renderer : World::FindAll<Renderer>()) {
    bounds[renderer] = renderer->WorldBounds();
  }
  return bounds;
}

class ViewEdges : public testing::TestWithParam<std::string> {};

// Scenery may run off a side of the view, but a picture that stands still with only a thin strip of
// it in view, such as the tip of a planet's ring, reads as a flaw. Each level, the menu, the level
// select and the toys room on the narrowest screen, once they have settled.
TEST_P(ViewEdges, NoStillPictureShowsOnlyASliverAtASideOfTheNarrowestScreen) {
  Driver game(GetParam(), {.size = {1024, 768}});
  game.Wait(3);
  const std::map<const Renderer*, Rect> before = BoundsOfAll();
  game.Wait(1);
  EXPECT_THAT(SliversAtTheSides(before), testing::IsEmpty());
}

std::vector<std::string> Scenes() {
  std::vector<std::string> scenes = Driver::Levels();
  scenes.insert(scenes.end(), {"MainMenu", "LevelSelect", "ToysRoom"});
  return scenes;
}

INSTANTIATE_TEST_SUITE_P(Built, ViewEdges, testing::ValuesIn(Scenes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace orlo
