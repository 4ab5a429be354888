#pragma once

#include <vector>

#include "framework/input/ui_scroll_item.h"

namespace orlo {

class UIScrollController;

/// How the slots lie across the scroll axis: from the edge, in the middle, or spread over it.
enum class UIScrollAlign { none, center, fill };

/// The content of a scroll list, on a child of its controller's node. Its position is the top left
/// corner of the slots, which fill columns in a horizontal list and rows in a vertical one.
class UIScrollView : public Component {
 public:
  /// What the slots cover; x and y are the layout's start, from the view's position.
  Rect ScrollViewSize;
  /// In layout order.
  std::vector<Ref<UIScrollItem>> list_Items;

  void AddItem(UIScrollItem& item);
  /// Lays all slots out anew, gliding there if `shiftTime` is above 0, then tells the controller.
  void Align(UIScrollAlign alignType, float shiftTime);
  /// The centre for a slot that follows the present last one; grows `ScrollViewSize`.
  Vec2 GetItemPosition(const UIScrollItem& item, Vec2 startPos, Vec2 distanceBetweenItems);

  // The grid, as the slots' positions show it. Coordinates are (column, row).

  /// The columns, and the rows of the last column; kept in `gridSize`.
  Vec2 GridSize() const;
  /// The columns, and the rows of the tallest column.
  Vec2 GetGridSize() const;
  /// The columns and rows that fit into the container, counted from the end.
  Vec2 GetItemsCountInPage() const;
  /// Null if there is no such slot.
  UIScrollItem* GetItem(Vec2 itemCoord) const;
  /// Zero if there is no such slot.
  Vec2 GetItemSize(Vec2 itemCoord) const;
  /// Of the first slot.
  Vec2 GetItemSize() const;

  /// The shift that ends a paged fling with a slot's edge on the container's left edge or top.
  Vec2 GetDistanceToScroll(float scroll_direction, float velocity) const;

  void OnRemoveUpdate(Vec2 shiftMove);
  void OnRemoveComplete();

  /// Finds the controller.
  void OnInit();
  void OnStart() override { OnInit(); }

 private:
  /// The (column, row) of each slot.
  std::vector<Vec2> Coordinates() const;
  /// How far below the view a slot's centre lies.
  float DepthOf(const UIScrollItem& item) const;
  /// Centres content that is narrower than the container, and closes a gap at the end of the rest.
  void FitHorizontally();

  Ref<UIScrollController> parentController;
  /// The latest answer of `GridSize`.
  mutable Vec2 gridSize;
  /// `parentController` has been looked for.
  bool isInit = false;
};

}  // namespace orlo
