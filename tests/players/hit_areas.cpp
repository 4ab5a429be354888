/*
 * Measures what can be touched in the running scene, in screen pixels, and picks out the areas
 * that are too small, overlap, or lie under corner buttons. Watched objects are projected through
 * the main camera, interface controls through a camera that sees their graphics. HitAreasOnScreen
 * takes a new snapshot on each call, and the checks filter such snapshots, matching entries
 * between them by node path. PlayLookingAtHitAreas runs the checks again and again while a level
 * is played and merges what they find.
 */
#include "players/hit_areas.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "players/player.h"
#include "shell/popups/popup_buttons.h"

namespace orlo {
namespace {

/// A world rectangle in screen pixels, as the camera that draws it shows it.
Rect OnScreen(const Camera& camera, const Rect& world) {
  const Vec2 corner = camera.WorldToScreen({world.Min(), 0});
  // Growing a rectangle of no size to the second corner keeps its bounds in order even where the
  // projection flips an axis.
  return Rect::Between(corner, corner).Including(Vec2(camera.WorldToScreen({world.Max(), 0})));
}

void AddIfSeen(std::vector<HitAreaOnScreen>& found, const Node& node, const Rect& screen) {
  const Rect pixels = Rect::Between({0, 0}, Screen::Size());
  if (!pixels.Overlaps(screen)) return;
  // The area is stored unclipped, so a thing half off the screen keeps its full size and is not
  // taken for a small one.
  found.push_back({node.Path(), screen.Size(), screen});
}

bool IsCornerButton(const Node& node) {
  const PopUp_Buttons* button = node.Get<PopUp_Buttons>();
  return button && button->buttonType != PopUp_Buttons::POPUP_BUTTONS_TYPE::none;
}

/// Around the shown graphics of a control that a picker makes hit-testable.
void AddControl(std::vector<HitAreaOnScreen>& found, UiControl& control) {
  std::optional<Rect> area;
  for (UiGraphic* graphic : control.node().GetAllBelow<UiGraphic>()) {
    const UiSurface* surface = graphic->Surface();
    if (!graphic->IsShown() || !surface || !surface->node().GetAbove<UiPicker>()) continue;
    const auto cameras = Camera::All();
    // The first camera that sees the graphic gives its place and scale; a graphic that none sees
    // adds nothing to the area.
    const auto seer =
        std::ranges::find_if(cameras, [&](const Camera* camera) { return camera->Sees(*graphic); });
    if (seer == cameras.end()) continue;
    const Rect screen = OnScreen(**seer, graphic->WorldBounds());
    // The area spans the gaps too: two graphics 40 pixels wide with 10 between them make one 90
    // wide.
    area = area ? area->Including(screen) : screen;
  }
  if (area) AddIfSeen(found, control.node(), *area);
}

}  // namespace

std::vector<HitAreaOnScreen> HitAreasOnScreen() {
  std::vector<HitAreaOnScreen> found;
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the watched objects are left out, but the controls are still measured.
  if (camera) {
    for (const WatchRecord& record : Player::Touchables()) {
      AddIfSeen(found, *record->SelfObj, OnScreen(*camera, *record->HitArea()));
    }
  }
  for (UiControl* control : UiControl::All()) AddControl(found, *control);
  return found;
}

bool AreasOverlap(const Rect& one, const Rect& other) {
  const Vec2 low = glm::max(one.Min(), other.Min());
  const Vec2 high = glm::min(one.Max(), other.Max());
  // Strict comparison leaves out touching edges: spans 0 to 10 and 10 to 20 give low 10 and high
  // 10, so no overlap.
  return low.x < high.x && low.y < high.y;
}

std::vector<std::string> OverlappingHitAreas() {
  const std::vector<HitAreaOnScreen> all = HitAreasOnScreen();
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Starting after i tells each pair once and pairs no area with itself.
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!AreasOverlap(all[i].pixels, all[j].pixels)) continue;
      const Vec2 shared = glm::min(all[i].pixels.Max(), all[j].pixels.Max()) -
                          glm::max(all[i].pixels.Min(), all[j].pixels.Min());
      std::ostringstream told;
      told << all[i] << " over " << all[j] << ", by " << shared.x << "x" << shared.y;
      pairs.push_back(told.str());
    }
  }
  return pairs;
}

std::optional<HitAreaOnScreen> HitAreaOnScreenOf(std::string_view path) {
  const std::vector<HitAreaOnScreen> all = HitAreasOnScreen();
  const auto found = std::ranges::find(all, path, &HitAreaOnScreen::path);
  if (found == all.end()) return std::nullopt;
  return *found;
}

std::vector<HitAreaOnScreen> HitAreasUnderCornerButtons() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const WatchList touchables = Player::Touchables();
  std::vector<HitAreaOnScreen> corners;
  std::vector<Rect> cornerAreas;
  for (const WatchRecord& record : touchables) {
    if (!IsCornerButton(*record->SelfObj)) continue;
    // AddIfSeen may add nothing, so the size before and after tells whether to store the world
    // rectangle too. This keeps corners and cornerAreas in step, index by index.
    const std::size_t seen = corners.size();
    AddIfSeen(corners, *record->SelfObj, OnScreen(*camera, *record->HitArea()));
    if (corners.size() > seen) cornerAreas.push_back(*record->HitArea());
  }
  // A turned or rounded thing does not fill the rectangle around it: it lies under a button only
  // where a touch on the button would have hit it too.
  const auto reaches = [&](const std::string& path, const Rect& corner) {
    const auto record = std::ranges::find_if(
        touchables, [&](const WatchRecord& each) { return each->SelfObj->Path() == path; });
    // An area without a watch record comes from an interface control, which has no shape to probe
    // here, so the overlap of the rectangles decides.
    if (record == touchables.end()) return true;
    const Rect area = *(*record)->HitArea();
    const Vec2 low = glm::max(area.Min(), corner.Min());
    const Vec2 high = glm::min(area.Max(), corner.Max());
    constexpr int kProbes = 24;
    for (int row = 0; row < kProbes; ++row) {
      for (int column = 0; column < kProbes; ++column) {
        // Probes sit at the middles of a 24 by 24 grid over the shared world rectangle: the shares
        // run from 0.5/24 to 23.5/24, so none lies on its edge.
        const Vec2 share = (Vec2(column, row) + 0.5f) / float(kProbes);
        if ((*record)->Contains(low + (high - low) * share)) return true;
      }
    }
    return false;
  };
  std::vector<HitAreaOnScreen> under = HitAreasOnScreen();
  std::erase_if(under, [&](const HitAreaOnScreen& each) {
    const auto covers = [&](const HitAreaOnScreen& corner) {
      if (corner.path == each.path || !AreasOverlap(corner.pixels, each.pixels)) return false;
      const auto found = std::ranges::find(corners, corner.path, &HitAreaOnScreen::path);
      // The index found in corners picks the same button's world rectangle, since probing works in
      // world units and not in pixels.
      return reaches(each.path, cornerAreas[found - corners.begin()]);
    };
    return std::ranges::find(corners, each.path, &HitAreaOnScreen::path) != corners.end() ||
           std::ranges::none_of(corners, covers);
  });
  return under;
}

std::vector<HitAreaOnScreen> SmallHitAreas(float leastPixels) {
  std::vector<HitAreaOnScreen> small = HitAreasOnScreen();
  std::erase_if(small, [&](const HitAreaOnScreen& each) {
    // Half a pixel of tolerance absorbs rounding in the projection: for a least of 96, a side of
    // 95.5 passes and one of 95.4 counts as small.
    return std::min(each.size.x, each.size.y) >= leastPixels - 0.5f;
  });
  return small;
}

std::vector<HitAreaOnScreen> SettledSmallHitAreas(Stage& stage, float leastPixels) {
  std::vector<HitAreaOnScreen> small = SmallHitAreas(leastPixels);
  // With nothing small there is no wait, so the game does not move on.
  if (small.empty()) return small;
  stage.Wait(1);
  const std::vector<HitAreaOnScreen> later = SmallHitAreas(leastPixels);
  // What stays keeps its size from the first look; a thing that has left the screen within the
  // second is dropped as well.
  std::erase_if(small, [&](const HitAreaOnScreen& each) {
    return std::ranges::find(later, each.path, &HitAreaOnScreen::path) == later.end();
  });
  return small;
}

PlayedHitAreas PlayLookingAtHitAreas(Stage& stage, float leastPixels, float mostSeconds,
                                     float secondsBetweenLooks) {
  PlayedHitAreas played;
  const auto addNew = [](std::vector<HitAreaOnScreen>& seen,
                         const std::vector<HitAreaOnScreen>& found) {
    for (const HitAreaOnScreen& each : found) {
      // The path is the key, so a later sighting never replaces the first one's size or place.
      if (std::ranges::find(seen, each.path, &HitAreaOnScreen::path) == seen.end()) {
        seen.push_back(each);
      }
    }
  };
  const auto look = [&] {
    ++played.looks;
    addNew(played.underCornerButtons, HitAreasUnderCornerButtons());
    addNew(played.smallAtOnce, SmallHitAreas(leastPixels));
    // This comes last because it may run the game on for a second; the two checks before it see
    // the moment at which the look began.
    addNew(played.small, SettledSmallHitAreas(stage, leastPixels));
  };
  played.isWon = Player::SolveLooking(stage, look, mostSeconds, secondsBetweenLooks);
  return played;
}

}  // namespace orlo
