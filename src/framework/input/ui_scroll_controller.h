#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "framework/input/ui_scroll_view.h"

namespace orlo {

/// Where a list stood when its scene ended.
struct UIScrollControllerSavePosition {
  std::string ScrollName;
  Vec3 ScrollPosition;
};

/// A list that follows the first finger, glides on when it is flung, and springs back from beyond
/// its ends. It polls the pointer itself. Its owner sets the container, then the touch rectangle,
/// adds slots and fills them; all rectangles and points are in the world.
///
///     {"name": "List", "UIScrollController": {"UIScrollView": "Content"},
///      "children": [{"name": "Content", "UIScrollView": {}}]}
class UIScrollController : public Component {
 public:
  enum class UIScrollDirection { horisontal = 1, vertical };
  /// A fling ends anywhere, or at the edge of a slot.
  enum class UIScrollingType { soft, hard };
  enum class UISCROLL_EVENT {
    touchBegin,
    /// A release that ended no drag.
    touchEnd,
    scrollBegin,
    scrollEnd,
    removeComplete,
    removeUpdate,
    scrollUpdate,
  };

  /// Listeners read the list's properties for the details.
  using actionUIScrollEvent = Callback<void(UISCROLL_EVENT)>;

  static constexpr float kNoAnimation = -1;

  static void Describe(TypeBuilder<UIScrollController>& type);

  /// Set by whoever owns the pop-ups: every list stands still while it answers true.
  static inline bool (*isPopUpOpen)() = [] { return false; };

  actionUIScrollEvent OnUIScrollEvent;

  UIScrollDirection scrollDirectionType = UIScrollDirection::horisontal;
  UIScrollAlign scrollAlignType = UIScrollAlign::none;
  UIScrollingType scrollingType = UIScrollingType::soft;
  /// For the rest of the run, a list of this name opens where it was left.
  bool isSavePosition = false;
  std::string scrollName;
  Vec2 distanceBetweenItems;
  /// How far a drag may pull the content past its limits.
  Vec2 borderScrollSize;
  Ref<orlo::UIScrollView> UIScrollView;
  /// By default a bare slot.
  Template<UIScrollItem> template_ScrollItem;

  bool IsScrollEnable = true;
  /// It is dragged or gliding; clear it to stop a glide.
  bool IsScrolling = false;
  /// The columns and rows that fit into the container.
  Vec2 ItemsCountInPage;

  /// Where the content is shown and kept.
  Rect RectScrollConteiner() const { return rectScrollConteiner; }
  void SetRectScrollConteiner(Rect rect) { rectScrollConteiner = rect; }
  /// Where a press starts a gesture.
  Rect RectScrollTouch() const { return rectScrollTouch; }
  /// Also puts the content into the container's top left corner.
  void SetRectScrollTouch(Rect rect);

  bool IsHorizontal() const { return scrollDirectionType == UIScrollDirection::horisontal; }
  Vec2 AlongAxis(float length) const { return IsHorizontal() ? Vec2(length, 0) : Vec2(0, length); }
  /// The length of all drag steps of the latest gesture.
  float ScrollDistance() const { return scrollDistance; }
  /// The latest step; the content moved by its opposite.
  Vec2 Scroll_shift_move() const { return scroll_shift_move; }
  /// The limits of the content's position: highest x, lowest x, lowest y, highest y.
  Vec4 CornerCoords() const;

  // Slots.

  std::vector<Ref<UIScrollItem>>& GetItemsList() { return UIScrollView->list_Items; }
  /// Each ends in a layout, which allows scrolling and raises `removeComplete`.
  void AddItems(const std::vector<Vec2>& sizes);
  void AddItems(int count, Vec2 size) { AddItems(std::vector<Vec2>(std::max(count, 0), size)); }
  /// Destroys the slot, if there is one. Scrolling is off until the others are laid out anew.
  void RemoveItem(int index, float shiftTime = kNoAnimation, bool isReAlign = true);
  void OnRemoveUpdate(Vec2 shiftMove);
  void OnRemoveComplete();

  // The steps of a gesture.

  void OnTouchDown(Vec2 point);
  void OnMove(Vec2 point);
  void SetOffset(Vec2 shiftMove);
  void OnTouchUp(Vec2 point);
  void OnAutoScroll();
  void OnScrollComplete();

  void SaveScrollPosition();
  void LoadScrollPosition();

  void OnUpdate() override;
  void OnDestroy() override { SaveScrollPosition(); }

 private:
  struct Limits {
    float low, high;
  };

  int Axis() const { return IsHorizontal() ? 0 : 1; }
  Limits AxisLimits() const;
  float ContentPosition() const { return UIScrollView->node().Position()[Axis()]; }
  /// Both are along the axis; `step` is what the listener is told.
  void MoveContent(float position, float step);
  /// How much longer than the container the content is.
  float Excess() const;

  Vec2 Pointer() const;
  void RestartFlingMeasure(Vec2 point);
  /// Whether a drag step is only the trembling of a finger at rest.
  bool IsJitter(float step, Vec2 point);
  float FlingVelocity(Vec2 point) const;
  float FlingShift(Vec2 point) const;
  void AimGlide(float target);
  /// Paces `scroll_direction` for the next step of a glide that is `total` long.
  void PaceGlide(float total);
  UIScrollControllerSavePosition* SavedPosition() const;

  static inline RunLong<std::vector<UIScrollControllerSavePosition>>
      list_ScrollControllerSavePosition;

  Rect rectScrollConteiner, rectScrollTouch;

  bool isTouchDown = false;
  /// The gesture's finger left while a pop-up was open.
  bool isReleaseLost = false;
  /// The pointer in the previous tick; the press, until the drag starts.
  Vec2 tapPosition;
  float scrollDistance = 0;
  /// From where and when a fling is measured.
  Vec2 beginTouchPosition;
  /// Kept for the record; nothing reads it.
  Vec2 endTouchPosition;
  double beginTouchTime = 0;
  /// When and where the finger came to rest; no time while it moves.
  std::optional<double> freezMoveTime;
  Vec2 freezTouchPosition;

  /// The latest drag step (positive to the left, or down), and then the glide's step.
  float scroll_direction = 0;
  Vec2 scroll_shift_move;
  /// Along the axis.
  float beginAutoscrollPos = 0, endAutoscrollPos = 0;
};

}  // namespace orlo
