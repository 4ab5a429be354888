/*
 * Implements one block of the picture puzzle, which holds a segment from each of several pictures.
 * In position_mix the block travels between cells and is selected by touch; otherwise it stays put
 * and a touch shows its next segment. Segments are added first, then InitSize fits the block to
 * them, and only then can it be mixed. Movements, flickers and fades run as tweens that report
 * through callbacks, while positionType tells whether the block may be picked up.
 */
#include "levels/level04/puzzle/block.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kPlaneSide = 10;
constexpr Color kHighlight{190 / 255.0f, 103 / 255.0f, 0};
constexpr float kReducedScale = 0.975f;
constexpr float kExpandSeconds = 0.5f;
constexpr float kLongestMoveSeconds = 0.5f;
/// Of two travelling blocks, the one with the longer way lies further back: by 1 for this distance.
constexpr float kDistancePerDepth = 1000;
constexpr float kFewestFlickersPerSecond = 5, kMostFlickersPerSecond = 8;
constexpr float kAutoCollectSeconds = 2;

}  // namespace

void ClasicPuzzle_Block::Describe(TypeBuilder<ClasicPuzzle_Block>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfRenderer", &ClasicPuzzle_Block::selfRenderer)
      .Field("selfCollider", &ClasicPuzzle_Block::selfCollider)
      .Field("script_PuzzleBlockSelector", &ClasicPuzzle_Block::script_PuzzleBlockSelector)
      .Field("sortingOrder", &ClasicPuzzle_Block::sortingOrder);
}

// Building.

void ClasicPuzzle_Block::InitBlock(PuzzleCell home) {
  homeCell = home;
  selfRenderer->sortingOrder = sortingOrder;
}

// False for a second segment with both the same picture and the same cell; the same cell of
// another picture is welcome.
bool ClasicPuzzle_Block::IsCanAddSegment(int imageID, PuzzleCell segmentCell) const {
  return std::ranges::none_of(list_SegmentStruct, [&](const ClasicPuzzle_SegmentStruct& held) {
    return held.imageID == imageID && held.segmentCell == segmentCell;
  });
}

void ClasicPuzzle_Block::AddSegment(ClasicPuzzle_SegmentStruct segment) {
  list_SegmentStruct.push_back(std::move(segment));
}

void ClasicPuzzle_Block::InitSize(PUZZLE_TYPE puzzleType) {
  selfPuzzleType = puzzleType;
  // The first segment sets the size for the whole block, so at least one must have been added;
  // at() throws otherwise.
  const ClasicPuzzle_SegmentStruct& first = list_SegmentStruct.at(0);
  const Vec2 size = CellRect(first.segmentCell, first.list_SegmentSize).Size();
  // The plane lies in x and z, so the picture's height goes into z. A segment of 250 by 125 gives
  // {25, 1, 12.5}.
  localScale = {size.x / kPlaneSide, 1, size.y / kPlaneSide};
  selfRenderer->node().SetLocalScale(localScale);
  selfCollider->size = size;
  if (puzzleType == PUZZLE_TYPE::position_mix) Selector().Init(kHighlight, localScale);
  ChangeSegment(kNextSegment);
  // Starts at 0, on the same scale that SetTransparent later animates.
  OnColorUpdate(0);
}

// Segments.

const ClasicPuzzle_SegmentStruct& ClasicPuzzle_Block::Segment() const {
  return list_SegmentStruct.at(currentSegmentID);
}

void ClasicPuzzle_Block::ChangeSegment(int id) {
  if (id == kNextSegment) id = currentSegmentID + 1;
  // Going past the last segment returns to the first: with four, the one after 3 is 0.
  currentSegmentID = id < std::ssize(list_SegmentStruct) ? id : 0;
  currentCell = Segment().segmentCell;
  selfRenderer->SetMainTexture(Segment().segmentTexture);
}

void ClasicPuzzle_Block::ShowSegmentAt(float step) {
  // The tween's value is cut to a whole number and wrapped: 7.8 with six segments shows segment 1.
  ChangeSegment(static_cast<int>(step) % static_cast<int>(list_SegmentStruct.size()));
}

void ClasicPuzzle_Block::ShuffleSegments() {
  std::vector<ClasicPuzzle_SegmentStruct> left = std::exchange(list_SegmentStruct, {});
  while (!left.empty()) {
    const auto drawn = left.begin() + Random::Index(left.size());
    // The right segment may not come first unless it is the only one left, so the draw is
    // repeated.
    if (drawn->isRight && list_SegmentStruct.empty() && left.size() > 1) continue;
    list_SegmentStruct.push_back(std::move(*drawn));
    left.erase(drawn);
  }
}

void ClasicPuzzle_Block::MixPictures(float delay, float time, actionPuzzleBlock actionComplete) {
  isCanChange = true;
  ShuffleSegments();
  positionType = POSITION_TYPE::move;
  // Cut to a whole number, so the tween ends exactly on a segment. For 2 s it is drawn between 10
  // and 16.
  const float flickers =
      std::trunc(Random::Range(kFewestFlickersPerSecond * time, kMostFlickersPerSecond * time));
  Tween::Value(node(), 0.0f, flickers)
      .Delay(delay)
      .Time(time)
      .OnUpdate(this, &ClasicPuzzle_Block::ShowSegmentAt)
      .OnComplete(this, [this, actionComplete] {
        positionType = POSITION_TYPE::stop;
        // The flicker can end on the right segment; moving on by one keeps the block from starting
        // out solved.
        if (IsSegmentRight()) ChangeSegment(kNextSegment);
        actionComplete(*this);
      });
}

void ClasicPuzzle_Block::MixPictureAutoCollect() {
  if (IsSegmentRight()) return;
  const float from = currentSegmentID;
  // One full turn through the segments, so the right one is met wherever it starts: from 2 of six
  // it goes 2, 3, 4, 5, 0, 1.
  Tween::Value(node(), from, from + list_SegmentStruct.size())
      .Time(kAutoCollectSeconds)
      .OnUpdate(this, [this](float step) {
        ShowSegmentAt(step);
        if (!IsSegmentRight()) return;
        // Stopped before the report, so that no later step moves the block off the right segment.
        Tween::Stop(node());
        OnPuzzleBlockChange(*this);
      });
}

// Place.

bool ClasicPuzzle_Block::HasVisited(PuzzleCell cell) const {
  return std::ranges::count(list_StartMixPositionHistory, cell) > 0;
}

Vec2 ClasicPuzzle_Block::GetBlockLocalPos(glm::ivec2 imageSize, PuzzleCell cell,
                                          const SegmentSizes& sizes) {
  // Measures from the middle of the image instead of its corner: in an image of 1000 by 600, a
  // cell centred on (100, 100) lies at (-400, -200).
  return CellRect(cell, sizes).Center() - Vec2(imageSize / 2);
}

void ClasicPuzzle_Block::SetLocalPos(PuzzleCell cell, float speed, float delay,
                                     actionPuzzleBlock actionComplete) {
  list_StartMixPositionHistory.push_back(cell);
  // The block counts as being in the new cell from now on, even while it waits or travels.
  currentCell = cell;
  const Vec2 target = GetBlockLocalPos(Segment().imageSize, cell, Segment().list_SegmentSize);
  const float distance = glm::distance(Vec2(node().LocalPosition()), target);
  // A way of 200 gives -0.8 and one of 500 gives -0.5, both in front of resting blocks at 0.
  SetLocalZ(distance / kDistancePerDepth - 1);
  positionType = POSITION_TYPE::move_wait;

  // Handled apart from the tween, so kAtOnce is never used as a divisor. The callback runs before
  // this method returns.
  if (speed == kAtOnce) {
    node().SetLocalPosition({target, node().LocalPosition().z});
    return OnSetLocalPosComplete(actionComplete);
  }
  // At speed 1000 a way of 300 takes 0.3 s, and one of 800 is held to 0.5 s.
  Tween::MoveTo(node(), Axes::XY(target), Space::Local)
      .Delay(delay)
      .Time(std::min(distance / speed, kLongestMoveSeconds))
      .OnStart(this, [this] { positionType = POSITION_TYPE::move; })
      .OnComplete(this, [this, actionComplete] { OnSetLocalPosComplete(actionComplete); });
}

void ClasicPuzzle_Block::OnSetLocalPosComplete(const actionPuzzleBlock& actionComplete) {
  // A block that still overlaps its partner keeps its depth; SetIntersectBlock lowers it when they
  // part.
  if (!intersectBlock) SetLocalZ(0);
  // Set before the callback, which may look at the block or move it again.
  positionType = POSITION_TYPE::stop;
  actionComplete(*this);
}

void ClasicPuzzle_Block::SetIntersectBlock(ClasicPuzzle_Block* partner) {
  intersectBlock = partner;
  // A block still moving is left alone here, as OnSetLocalPosComplete will lower it on arrival.
  if (!partner && IsAtRest()) SetLocalZ(0);
}

void ClasicPuzzle_Block::OnTriggerExit(Collider& other) {
  // Leaving any other block on the way doesn't count.
  if (intersectBlock && &other.node() == &intersectBlock->node()) SetIntersectBlock(nullptr);
}

void ClasicPuzzle_Block::SetLocalZ(float z) {
  node().SetLocalPosition({Vec2(node().LocalPosition()), z});
}

// Looks.

void ClasicPuzzle_Block::SetTransparent(float delay, float time, float from, float to,
                                        actionPuzzleBlock completeAction) {
  Tween::Value(node(), from, to)
      .Delay(delay)
      .Time(time)
      .OnUpdate(this, &ClasicPuzzle_Block::OnColorUpdate)
      .OnComplete(this, [this, completeAction] { completeAction(*this); });
}

void ClasicPuzzle_Block::ReduceBlock(float delay, float time) {
  // Reckoned from the full size, not the present one, so repeated calls don't shrink it further.
  // The callback is taken at the call and must be set by then.
  ScaleTo(localScale * kReducedScale, delay, time, OnPuzzleBlockReduceComplete);
}

void ClasicPuzzle_Block::ExpandBlock(float delay) {
  ScaleTo(localScale, delay, kExpandSeconds, OnPuzzleBlockExpandComplete);
}

void ClasicPuzzle_Block::ScaleTo(Vec3 scale, float delay, float time,
                                 actionPuzzleBlock onComplete) {
  Tween::ScaleTo(selfRenderer->node(), Axes::XYZ(scale))
      .Delay(delay)
      .Time(time)
      .Unscaled()
      .OnComplete(this, [this, onComplete] { onComplete(*this); });
}

// Touch.

void ClasicPuzzle_Block::OnBlockTouchDown() {
  if (selfPuzzleType == PUZZLE_TYPE::position_mix) {
    // Ignores a block that is travelling or already held; move_manual then shuts out a second
    // touch.
    if (!IsAtRest()) return;
    positionType = POSITION_TYPE::move_manual;
    OnPuzzleBlockSelect(*this);
  } else if (isCanChange && !IsSegmentRight()) {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_04_SegmentChange);
    ChangeSegment(kNextSegment);
    // Reported after the change, so the listener sees the new segment and can check whether the
    // picture is complete.
    OnPuzzleBlockChange(*this);
  } else {
    // Reached when the segment is already right or changing isn't allowed; the block stays as it
    // is.
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_04_SegmentWrong);
    Device::Vibrate();
  }
}

}  // namespace orlo
