/*
 * Lays the slots of a scroll list out in a grid and answers questions about that grid. `AddItem`
 * places one slot after the last, while `Align` empties the list and places them all again; both
 * go through `GetItemPosition`, which also grows `ScrollViewSize`. Columns and rows are read back
 * from the slots' world positions, so the answers hold only while the slots stand in their places.
 * Once `Align` has laid out at least one slot, it tells the controller, at once or after the
 * animation.
 */
#include "framework/input/ui_scroll_view.h"

#include <limits>
#include <optional>
#include <utility>

#include "engine/animation/tween.h"
#include "framework/input/ui_scroll_controller.h"

namespace orlo {
namespace {

/// Positions are read back through the tree's transforms, and so are off by a hair.
constexpr float kSlack = 0.01f;
/// From the end of the slots' glide until the list scrolls again.
constexpr float kSettleSeconds = 0.1f;

/// Tells which values of a series are above all before them.
class Record {
 public:
  // A true answer also stores the value, so asking twice about the same one gives false. After
  // 100, a value of 100.005 breaks nothing.
  bool IsBrokenBy(float value) {
    if (value <= best_ + kSlack) return false;
    best_ = value;
    return true;
  }

 private:
  float best_ = std::numeric_limits<float>::lowest();
};

}  // namespace

void UIScrollView::OnInit() {
  // `AddItem` may run before `OnStart`, so both come here, and the later call does nothing.
  if (std::exchange(isInit, true)) return;
  parentController = Ref(node().Parent())->Get<UIScrollController>();
}

void UIScrollView::AddItem(UIScrollItem& item) {
  OnInit();
  item.node().SetParent(&node());
  // Worked out before the slot joins `list_Items`, because it is measured from the last slot
  // there.
  item.node().SetPosition(
      {GetItemPosition(item, node().Position(), parentController->distanceBetweenItems), 0});
  list_Items.emplace_back(item);
}

// Take a horizontal list 250 high, with slots of 100 by 100 and gaps of 10. From the start, the
// first centre is at (50, -50) and the second at (50, -160). A third below them would reach down
// to -320, so it opens a column at (160, -50).
Vec2 UIScrollView::GetItemPosition(const UIScrollItem& item, Vec2 startPos,
                                   Vec2 distanceBetweenItems) {
  const Vec2 half = item.ItemSize / 2.0f;
  Vec2 center = startPos + Vec2(half.x, -half.y);
  if (!list_Items.empty()) {
    const Rect last = list_Items.back()->Bounds();
    const Rect container = parentController->RectScrollConteiner();
    const float beside = last.Max().x + distanceBetweenItems.x + half.x;
    const float below = last.y - distanceBetweenItems.y - half.y;
    if (parentController->IsHorizontal()) {
      const bool fitsBelow = below - half.y >= container.y - kSlack;
      center = fitsBelow ? Vec2(last.Center().x, below) : Vec2(beside, center.y);
    } else {
      const bool fitsBeside = beside + half.x <= container.Max().x + kSlack;
      center = fitsBeside ? Vec2(beside, last.Center().y) : Vec2(center.x, below);
    }
  }

  const Vec2 origin = startPos - Vec2(node().Position());
  const Vec2 reach = center - startPos;
  // The size only grows here, so `Align` has to clear it before a new layout.
  ScrollViewSize = {origin.x, origin.y, std::max(ScrollViewSize.width, reach.x + half.x),
                    std::max(ScrollViewSize.height, std::abs(reach.y - half.y))};
  return center;
}

void UIScrollView::Align(UIScrollAlign alignType, float shiftTime) {
  ScrollViewSize = {};
  if (list_Items.empty()) return;

  const Rect container = parentController->RectScrollConteiner();
  const int across = parentController->IsHorizontal() ? 1 : 0;
  // Has to be read while the list is still full and its slots stand in their old places, since the
  // grid is derived from them.
  const float count = GridSize()[across];
  const float occupied = count * GetItemSize()[across];
  Vec2 start = node().Position();
  Vec2 gap = parentController->distanceBetweenItems;
  if (alignType == UIScrollAlign::fill && count > 1) {
    // Three slots of 100 in a container of 320 get gaps of (320 - 300) / 2 = 10. A single slot
    // would divide by zero, hence the check.
    gap[across] = (container.Size()[across] - occupied) / (count - 1);
  } else if (alignType == UIScrollAlign::center) {
    const float extent = occupied + (count - 1) * gap[across];
    // y grows upwards, so the start lies half the extent above the middle, whereas on x it lies to
    // the left of it.
    start[across] = container.Center()[across] + (across == 1 ? extent : -extent) / 2;
  }

  std::vector<Vec2> oldPositions;
  // The list is refilled slot by slot, because `GetItemPosition` continues from its last entry.
  for (const Ref<UIScrollItem>& item : std::exchange(list_Items, {})) {
    oldPositions.emplace_back(item->node().Position());
    item->node().SetPosition({GetItemPosition(*item, start, gap), node().Position().z});
    list_Items.push_back(item);
  }
  FitHorizontally();
  if (shiftTime <= 0) return OnRemoveComplete();

  // The slots already stand in their new places, and the tweens bring them in from the old ones.
  // The controller is told the way that the first slot still has to go.
  Tween::Value(node(), Vec2(list_Items[0]->node().Position()) - oldPositions[0], Vec2())
      .Time(shiftTime)
      .Ease(Ease::OutBack)
      .OnUpdate(this, &UIScrollView::OnRemoveUpdate);
  for (std::size_t i = 0; i < list_Items.size(); ++i) {
    Tween::MoveFrom(list_Items[i]->node(), Axes::XY(oldPositions[i]))
        .Time(shiftTime)
        .Ease(Ease::OutBack);
  }
  CallAfter("OnRemoveComplete", shiftTime + kSettleSeconds, &UIScrollView::OnRemoveComplete);
}

// With a container from 0 to 300, content 200 wide goes to x 50. Content 500 wide at -250 ends at
// 250, so it moves to -200.
void UIScrollView::FitHorizontally() {
  const Rect container = parentController->RectScrollConteiner();
  const float width = ScrollViewSize.width;
  const float right = container.Max().x;
  if (width < container.width) {
    node().SetX(container.Center().x - width / 2);
  } else if (node().Position().x + width < right && width >= right) {
    node().SetX(right - width);
  }
}

void UIScrollView::OnRemoveUpdate(Vec2 shiftMove) { parentController->OnRemoveUpdate(shiftMove); }

void UIScrollView::OnRemoveComplete() { parentController->OnRemoveComplete(); }

float UIScrollView::DepthOf(const UIScrollItem& item) const {
  return std::abs(node().Position().y - item.node().Position().y);
}

// Two slots per column give (0, 0), (0, 1), (1, 0), (1, 1): a slot farther right than all before
// it opens a column and starts the depths afresh.
std::vector<Vec2> UIScrollView::Coordinates() const {
  std::vector<Vec2> all;
  Vec2 at{-1, -1};
  Record rightmost, deepest;
  for (const Ref<UIScrollItem>& item : list_Items) {
    if (rightmost.IsBrokenBy(item->node().Position().x)) {
      at = {at.x + 1, -1};
      deepest = {};
    }
    if (deepest.IsBrokenBy(DepthOf(*item))) ++at.y;
    all.push_back(at);
  }
  return all;
}

Vec2 UIScrollView::GridSize() const {
  // Five slots in columns of two give (3, 1) here and (3, 2) from `GetGridSize`.
  gridSize = list_Items.empty() ? Vec2() : Coordinates().back() + 1.0f;
  return gridSize;
}

Vec2 UIScrollView::GetGridSize() const {
  Vec2 size;
  Record rightmost, deepest;
  for (const Ref<UIScrollItem>& item : list_Items) {
    if (rightmost.IsBrokenBy(item->node().Position().x)) ++size.x;
    if (deepest.IsBrokenBy(DepthOf(*item))) ++size.y;
  }
  return size;
}

Vec2 UIScrollView::GetItemsCountInPage() const {
  Vec2 count, filled;
  // The walk runs from the last slot back, so starts are negated to make nearer ones break the
  // record. With a container of 320, slots of 100 and gaps of 10, the sums are 100, 210, 320 and
  // 430, so three fit.
  Record nearestStart[2];
  for (auto i = std::ssize(list_Items); i-- > 0;) {
    const UIScrollItem& item = *list_Items[i];
    const Vec2 place{item.node().Position().x, DepthOf(item)};
    for (const int axis : {0, 1}) {
      if (!nearestStart[axis].IsBrokenBy(-place[axis])) continue;
      filled[axis] += item.ItemSize[axis];
      if (filled[axis] <= parentController->RectScrollConteiner().Size()[axis]) ++count[axis];
      filled[axis] += parentController->distanceBetweenItems[axis];
    }
  }
  return count;
}

UIScrollItem* UIScrollView::GetItem(Vec2 itemCoord) const {
  const std::vector<Vec2> all = Coordinates();
  // The values are whole numbers, so exact comparison works, and an index here is also the slot's
  // index in `list_Items`.
  const auto found = std::ranges::find(all, itemCoord);
  return found == all.end() ? nullptr : list_Items[found - all.begin()].get();
}

Vec2 UIScrollView::GetItemSize(Vec2 itemCoord) const {
  const UIScrollItem* item = GetItem(itemCoord);
  return item ? item->ItemSize : Vec2();
}

Vec2 UIScrollView::GetItemSize() const {
  return list_Items.empty() ? Vec2() : list_Items.front()->ItemSize;
}

// The shift is a step for the controller, so an edge 170 past the container's edge lands on it
// after a shift of 170. With leading edges at -30, 70, 170 and 270 and a velocity of 90, the
// result is 170, the nearest edge beyond the fling.
Vec2 UIScrollView::GetDistanceToScroll(float scroll_direction, float velocity) const {
  if (list_Items.empty() || scroll_direction == 0) return {};

  const bool isHorizontal = parentController->IsHorizontal();
  const Rect container = parentController->RectScrollConteiner();
  // How far a slot's leading edge, and its trailing one, are from where the fling will put one.
  const auto edgesOf = [&](const UIScrollItem& item) {
    const Rect slot = item.Bounds();
    return isHorizontal ? Vec2(slot.x, slot.Max().x) - container.x
                        : Vec2(slot.Max().y, slot.y) - container.Max().y;
  };
  const float sign = scroll_direction > 0 ? 1 : -1;
  // A positive step moves a horizontal list left, towards its last slot, but a vertical one down,
  // towards its first.
  const bool isTowardsLast = isHorizontal == (sign > 0);
  const float farthest = edgesOf(isTowardsLast ? *list_Items.back() : *list_Items.front())[0];

  std::optional<float> best;
  for (const Ref<UIScrollItem>& item : list_Items) {
    const Vec2 edges = edgesOf(*item);
    if (edges[0] == 0 || edges[1] == 0) return {};
    if (sign * velocity > sign * farthest) return parentController->AlongAxis(farthest);
    // Multiplying by `sign` lets one comparison serve both directions.
    if (sign * edges[0] > sign * velocity && (!best || sign * edges[0] < sign * *best)) {
      best = edges[0];
    }
  }
  return parentController->AlongAxis(best.value_or(0));
}

}  // namespace orlo
