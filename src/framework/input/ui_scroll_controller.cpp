/*
 * Drives a scroll list by polling the pointer and moving the content node along one axis. A press
 * in the touch rectangle arms a gesture, `OnMove` turns it into a drag, and `OnTouchUp` aims a
 * glide that `OnAutoScroll` then steps to its end. `IsScrolling` spans both drag and glide, and
 * `scroll_direction` carries the last drag step over into the glide's pace. The content moves by
 * the opposite of a step, so a positive step lowers its position.
 */
#include "framework/input/ui_scroll_controller.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// How far from its press a finger starts to drag.
constexpr float kDragStart = 10;

/// A finger rests once its step is shorter than this, and moves again with a long step or once it
/// has crept away.
constexpr float kRestingStep = 0.25f;
constexpr float kWakingStep = 5;
constexpr float kWakingDistance = 10;
/// After a longer rest, a release is no fling.
constexpr float kRestSeconds = 0.1f;

/// A fling carries as far as its finger would in this time.
constexpr float kFlingSeconds = 0.15f;
constexpr float kLongestFling = 2000;
/// The share of the overshoot that the first step back takes.
constexpr float kReboundShare = 0.125f;

/// No step of a glide takes more than this share of it.
constexpr float kLongestStepShare = 0.75f;
/// In slots: a step outside these bounds is replaced by the standard one of the list's direction.
constexpr float kSlowestStep = 0.1f, kFastestStep = 1.5f;
constexpr float kHorizontalStep = 1.0f / 25, kVerticalStep = 0.2f;
/// In units: the step that a glide eases towards.
constexpr float kLastStep = 5;

// Zero counts as positive, so the result never wipes out the length it is multiplied with.
float Sign(float value) { return value < 0 ? -1 : 1; }

}  // namespace

using enum UIScrollController::UISCROLL_EVENT;

void UIScrollController::Describe(TypeBuilder<UIScrollController>& type) {
  using Self = UIScrollController;
  type.Field("scrollName", &Self::scrollName)
      .Field("scrollDirectionType", &Self::scrollDirectionType)
      .Field("scrollAlignType", &Self::scrollAlignType)
      .Field("scrollingType", &Self::scrollingType)
      .Field("isSavePosition", &Self::isSavePosition)
      .Field("rectScrollConteiner", &Self::rectScrollConteiner)
      .Field("rectScrollTouch", &Self::rectScrollTouch)
      .Field("distanceBetweenItems", &Self::distanceBetweenItems)
      .Field("borderScrollSize", &Self::borderScrollSize)
      .Field("UIScrollView", &Self::UIScrollView)
      .Field("template_ScrollItem", &Self::template_ScrollItem);
}

void UIScrollController::SetRectScrollTouch(Rect rect) {
  rectScrollTouch = rect;
  // The corner is read from the container, so `SetRectScrollConteiner` has to be called before
  // this.
  UIScrollView->node().SetPosition(
      {rectScrollConteiner.x, rectScrollConteiner.Max().y, node().Position().z});
}

void UIScrollController::AddItems(const std::vector<Vec2>& sizes) {
  for (const Vec2& size : sizes) {
    UIScrollItem& item = template_ScrollItem ? Instantiate(*template_ScrollItem)
                                             : Node::Create("Slot").AddComponent<UIScrollItem>();
    item.ItemSize = size;
    UIScrollView->AddItem(item);
  }
  // The page count reads the slots' positions, so it has to follow the layout. The saved position
  // comes last, or the layout could move the content away from it.
  UIScrollView->Align(scrollAlignType, kNoAnimation);
  ItemsCountInPage = UIScrollView->GetItemsCountInPage();
  LoadScrollPosition();
}

void UIScrollController::RemoveItem(int index, float shiftTime, bool isReAlign) {
  std::vector<Ref<UIScrollItem>>& items = GetItemsList();
  if (index < 0 || index >= std::ssize(items)) return;
  // Stays off until `OnRemoveComplete`. With `isReAlign` false no layout starts here, and the
  // caller has to ask for one.
  IsScrollEnable = false;
  Destroy(items[index]->node());
  items.erase(items.begin() + index);
  if (isReAlign) UIScrollView->Align(scrollAlignType, shiftTime);
}

void UIScrollController::OnRemoveUpdate(Vec2 shiftMove) {
  scroll_shift_move = shiftMove;
  OnUIScrollEvent(removeUpdate);
}

void UIScrollController::OnRemoveComplete() {
  RestartFlingMeasure(Pointer());
  IsScrollEnable = true;
  OnUIScrollEvent(removeComplete);
}

// Take a vertical list of one column with ten rows of 100, no gaps, a page of three and the
// container's top at 300. Its content may go from 300 up to 300 + 1000 - 300 = 1000, where the
// last three rows fill the page. Rounding outwards widens the range by less than a unit at each
// end.
Vec4 UIScrollController::CornerCoords() const {
  const Rect& container = rectScrollConteiner;
  const Vec2 content = UIScrollView->ScrollViewSize.Size();
  const float rows = UIScrollView->GridSize().y;
  float lastPageHeight = (ItemsCountInPage.y - 1) * distanceBetweenItems.y;
  for (float row = rows - ItemsCountInPage.y; row < rows; ++row) {
    lastPageHeight += UIScrollView->GetItemSize({0, row}).y;
  }
  return {std::ceil(container.x), std::floor(container.Max().x - content.x),
          std::floor(container.Max().y), std::ceil(container.Max().y + content.y - lastPageHeight)};
}

UIScrollController::Limits UIScrollController::AxisLimits() const {
  const Vec4 corners = CornerCoords();
  return IsHorizontal() ? Limits{corners.y, corners.x} : Limits{corners.z, corners.w};
}

float UIScrollController::Excess() const {
  return (UIScrollView->ScrollViewSize.Size() - rectScrollConteiner.Size())[Axis()];
}

void UIScrollController::MoveContent(float position, float step) {
  IsHorizontal() ? UIScrollView->node().SetX(position) : UIScrollView->node().SetY(position);
  // Stored before the event is raised, because the event itself carries only its kind.
  scroll_shift_move = AlongAxis(step);
  OnUIScrollEvent(scrollUpdate);
}

Vec2 UIScrollController::Pointer() const {
  return Camera::Main()->ScreenToWorld({Input::MousePosition(), node().Position().z});
}

void UIScrollController::OnUpdate() {
  const bool isHeld = Input::IsHeld(Key::MouseLeft);
  if (isPopUpOpen()) {
    // The tick of the release may pass while this returns early, so it is noted here and handled
    // once the pop-up has closed.
    if (!isHeld) isReleaseLost = true;
    return;
  }
  const bool wasLetGo = Input::WentUp(Key::MouseLeft);
  // The exchange stands first so that it clears the flag even with no gesture under way; a
  // leftover would cut the next one short.
  if ((std::exchange(isReleaseLost, false) || !(isHeld || wasLetGo)) && isTouchDown) {
    // The finger left unseen: the gesture ends where it was last, without a fling.
    RestartFlingMeasure(tapPosition);
    OnTouchUp(tapPosition);
  }

  // A finger's last step and its release arrive in separate ticks, so a pointer that stands still
  // in the release's tick has not come to rest: measuring it would throw every fling away.
  const Vec2 pointer = Pointer();
  if (isTouchDown && !(wasLetGo && pointer == tapPosition)) OnMove(pointer);
  if (Input::WentDown(Key::MouseLeft)) {
    OnTouchDown(pointer);
  } else if (wasLetGo) {
    OnTouchUp(pointer);
  } else if (IsScrolling && !isTouchDown) {
    OnAutoScroll();
  }
}

void UIScrollController::OnTouchDown(Vec2 point) {
  if (!rectScrollTouch.Contains(point)) return;
  OnUIScrollEvent(touchBegin);
  // `IsScrolling` is not cleared: a press during a glide holds the content, and the next move
  // drags it without the `kDragStart` threshold.
  isTouchDown = true;
  scrollDistance = 0;
  tapPosition = point;
}

void UIScrollController::RestartFlingMeasure(Vec2 point) {
  beginTouchPosition = point;
  beginTouchTime = Clock::Fixed();
}

void UIScrollController::OnMove(Vec2 point) {
  if (Excess() < 0) {
    IsScrollEnable = false;
    return;
  }
  if (!IsScrollEnable) {
    IsScrolling = false;
    return;
  }

  // Until the drag starts, `tapPosition` stays at the press, so this is the whole way from there
  // and not the step of one tick.
  const float step = (tapPosition - point)[Axis()];
  if (!IsScrolling) {
    if (std::abs(step) <= kDragStart) return;
    IsScrolling = true;
    // Drops the way to the threshold; otherwise the content would jump by more than 10 units at
    // the first step.
    tapPosition = point;
    RestartFlingMeasure(point);
    return OnUIScrollEvent(scrollBegin);
  }

  if (step != 0) {
    scroll_direction = step;
  } else {
    // A pause starts the measure afresh, so that a fling counts only what the finger did after it.
    RestartFlingMeasure(point);
  }
  tapPosition = point;
  // `tapPosition` has moved on even for jitter, so swallowed steps are not made up later. A zero
  // step still raises `scrollUpdate`.
  SetOffset(AlongAxis(IsJitter(step, point) ? 0 : step));
}

// A step below 0.25 starts a rest. From then on, steps up to 5 are swallowed until the finger is
// more than 10 from where it came to rest: steps of 3 in one direction give 3, 6, 9 and 12, and
// the fourth wakes it. The call also keeps `freezMoveTime` up to date, which `FlingShift` reads.
bool UIScrollController::IsJitter(float step, Vec2 point) {
  if (std::abs(step) < kRestingStep) {
    if (!freezMoveTime) {
      freezMoveTime = Clock::Fixed();
      freezTouchPosition = point;
    }
  } else if (std::abs(step) > kWakingStep ||
             glm::distance(point, freezTouchPosition) > kWakingDistance) {
    freezMoveTime.reset();
  }
  return freezMoveTime.has_value();
}

void UIScrollController::SetOffset(Vec2 shiftMove) {
  const float step = shiftMove[Axis()];
  scrollDistance += std::abs(step);
  float position = ContentPosition() - step;
  if (step != 0) {
    if (Excess() <= 0) return;
    const auto [low, high] = AxisLimits();
    const float border = borderScrollSize[Axis()];
    // With limits of -700 and 0 and a border of 50, content at 0 that is dragged by a step of -80
    // stops at 50, while the listener is still told -80.
    position = std::min(std::max(position, low - border), high + border);
  }
  MoveContent(position, step);
}

void UIScrollController::OnTouchUp(Vec2 point) {
  if (IsScrolling) {
    // `IsScrolling` stays true, which is how `OnUpdate` knows to run the glide in the ticks that
    // follow.
    AimGlide(ContentPosition() - FlingShift(point));
  } else {
    OnUIScrollEvent(touchEnd);
  }
  isTouchDown = false;
}

// The result is a distance: a stroke of 120 in 0.1 seconds gives 120 / 0.1 * 0.15 = 180. A stroke
// roughly along the axis counts with its full length, signed by the last drag step; any other
// counts only with its part along the axis.
float UIScrollController::FlingVelocity(Vec2 point) const {
  const Vec2 stroke = beginTouchPosition - point;
  const float angle = std::abs(Degrees(std::atan2(stroke.y, stroke.x)));
  const bool isAlongAxis = IsHorizontal() ? angle < 45 || angle > 145 : angle > 45 && angle < 135;
  const float length = isAlongAxis ? glm::length(stroke) * Sign(scroll_direction) : stroke[Axis()];
  // At least one tick, so that a measure restarted just now does not divide by zero.
  const float seconds = std::max<float>(Clock::Fixed() - beginTouchTime, Clock::kTick);
  return std::clamp(length / seconds * kFlingSeconds, -kLongestFling, kLongestFling);
}

float UIScrollController::FlingShift(Vec2 point) const {
  const float velocity = FlingVelocity(point);
  if (scrollingType == UIScrollingType::hard) {
    return UIScrollView->GetDistanceToScroll(scroll_direction, velocity)[Axis()];
  }
  const bool hasRested = freezMoveTime && Clock::Fixed() - *freezMoveTime > kRestSeconds;
  return hasRested ? 0 : velocity;
}

void UIScrollController::AimGlide(float target) {
  const auto [low, high] = AxisLimits();
  beginAutoscrollPos = ContentPosition();
  endAutoscrollPos = target > high ? high : std::max(target, low);
  // A target within the limits keeps the last drag step as the glide's first pace.
  if (endAutoscrollPos == target) return;

  const float overshoot = beginAutoscrollPos - endAutoscrollPos;
  if (!IsHorizontal()) {
    if (overshoot > 0) scroll_direction = -scroll_direction;
  } else if (target > high ? overshoot > 0 : overshoot < 0) {
    // Content at 40 with its limit at 0 gets 40 * 0.125 = 5 as its pace back, which `PaceGlide`
    // may still replace.
    scroll_direction = overshoot * kReboundShare;
  }
}

// `scroll_direction` is both input and result, so each tick paces on from the one before. With
// slots of 100, speeds from 10 to 150 are kept, while a speed of 2 becomes 4 in a horizontal list
// and 20 in a vertical one.
void UIScrollController::PaceGlide(float total) {
  const float slot = UIScrollView->GetItemSize()[Axis()];
  const float left = ContentPosition() - endAutoscrollPos;
  const float speed = std::min(std::abs(scroll_direction), kLongestStepShare * total);
  const float sign = speed > 0 ? Sign(scroll_direction) : 1;
  if (speed > kFastestStep * slot || speed < kSlowestStep * slot) {
    scroll_direction = sign * slot * (IsHorizontal() ? kHorizontalStep : kVerticalStep);
  } else {
    // `sign * left` is the way still to go: a speed of 40 with 30 left becomes 15.
    scroll_direction = speed > sign * left ? left / 2 : sign * speed;
  }
}

void UIScrollController::OnAutoScroll() {
  if (GetItemsList().empty()) return OnScrollComplete();

  const float total = std::abs(endAutoscrollPos - beginAutoscrollPos);
  const float done = total > 0 ? std::abs(ContentPosition() - beginAutoscrollPos) / total : 0;
  PaceGlide(total);
  // Halfway through the glide, a pace of 40 is eased to 22.5.
  const float step = Lerp(scroll_direction, Sign(scroll_direction) * kLastStep, Clamp01(done));

  float position = ContentPosition() - step;
  // A positive product means that the content has passed the end: from 10, a step of 15 leads to
  // -5, and with the end at 0 the product is 75. Landing exactly on the end gives 0, and the glide
  // finishes in a later tick.
  if (step * (endAutoscrollPos - position) > 0) {
    position = endAutoscrollPos;
    // `scrollEnd` goes out before the last move, so its listeners find the content one step short,
    // and a `scrollUpdate` follows.
    OnScrollComplete();
  }
  if (!isTouchDown) MoveContent(position, step);
}

void UIScrollController::OnScrollComplete() {
  IsScrolling = false;
  OnUIScrollEvent(scrollEnd);
}

// The pointer holds until the shared vector next grows. Lists with the same `scrollName` share one
// entry.
UIScrollControllerSavePosition* UIScrollController::SavedPosition() const {
  auto& all = *list_ScrollControllerSavePosition;
  const auto found =
      std::ranges::find(all, scrollName, &UIScrollControllerSavePosition::ScrollName);
  return found == all.end() ? nullptr : &*found;
}

void UIScrollController::SaveScrollPosition() {
  if (!isSavePosition || !UIScrollView) return;
  if (!SavedPosition()) list_ScrollControllerSavePosition->push_back({scrollName, {}});
  // Looked up again, because `push_back` may have moved the entries.
  SavedPosition()->ScrollPosition = UIScrollView->node().Position();
}

void UIScrollController::LoadScrollPosition() {
  if (isSavePosition && SavedPosition()) {
    UIScrollView->node().SetPosition(SavedPosition()->ScrollPosition);
  }
}

}  // namespace orlo
