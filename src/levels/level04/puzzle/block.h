#pragma once

#include <limits>
#include <vector>

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "framework/input/games_touchable_object.h"
#include "levels/level04/puzzle/block_selector.h"
#include "levels/level04/puzzle/grid.h"

namespace orlo {

/// One picture's piece, as a block holds it. Sizes are units, however dense the texture is.
struct ClasicPuzzle_SegmentStruct {
  TexturePtr segmentTexture;
  /// Of the whole picture.
  glm::ivec2 imageSize;
  /// Where it was cut from.
  PuzzleCell segmentCell;
  SegmentSizes list_SegmentSize;
  int imageID = 0;
  /// Cut from the picture that is to be restored.
  bool isRight = false;
};

/// One tile of the picture puzzle. It shows one of its segments and travels between cells; the
/// generator that made it handles its touches.
class ClasicPuzzle_Block : public GamesTouchableObject, public ContactListener {
 public:
  using actionPuzzleBlock = Callback<void(ClasicPuzzle_Block&)>;

  enum class POSITION_TYPE {
    stop,
    /// A move waits out its delay.
    move_wait,
    /// In the child's hands.
    move_manual,
    /// Travelling, or flickering through its segments.
    move,
  };

  /// As a speed: the block arrives, and reports, within the call.
  static constexpr float kAtOnce = std::numeric_limits<float>::max();
  /// As a segment's index.
  static constexpr int kNextSegment = -1;

  static void Describe(TypeBuilder<ClasicPuzzle_Block>& type);

  /// A tap or the automatic collection changed the shown segment.
  actionPuzzleBlock OnPuzzleBlockChange;
  /// It was taken in hand.
  actionPuzzleBlock OnPuzzleBlockSelect;
  actionPuzzleBlock OnPuzzleBlockExpandComplete;
  actionPuzzleBlock OnPuzzleBlockReduceComplete;

  /// In a picture mix: it gets scrambled, and answers taps.
  bool isCanChange = false;
  /// Dragged since the last touch-down.
  float moveDistance = 0;

  // Building, in this order.

  void InitBlock(PuzzleCell home);
  bool IsCanAddSegment(int imageID, PuzzleCell segmentCell) const;
  void AddSegment(ClasicPuzzle_SegmentStruct segment);
  /// Takes the size of its first segment, and shows that one, still transparent.
  void InitSize(PUZZLE_TYPE puzzleType);

  // Segments.

  /// Past the last comes the first.
  void ChangeSegment(int id);
  const ClasicPuzzle_SegmentStruct& Segment() const;
  bool IsSegmentRight() const { return Segment().isRight; }
  /// Shuffles the segments and flickers through them, to end on a wrong one if it has any.
  void MixPictures(float delay, float time, actionPuzzleBlock actionComplete);
  /// Steps on by itself until the right segment shows.
  void MixPictureAutoCollect();

  // Place.

  PuzzleCell HomeCell() const { return homeCell; }
  /// Where it stands, or is bound for.
  PuzzleCell CurrentCell() const { return currentCell; }
  bool HasVisited(PuzzleCell cell) const;
  /// Every cell that it was sent to, its first placement at home included.
  const std::vector<PuzzleCell>& List_StartMixPositionHistory() const {
    return list_StartMixPositionHistory;
  }
  POSITION_TYPE PositionType() const { return positionType; }
  bool IsAtRest() const { return positionType == POSITION_TYPE::stop; }
  /// A cell's centre in the generator's space.
  static Vec2 GetBlockLocalPos(glm::ivec2 imageSize, PuzzleCell cell, const SegmentSizes& sizes);
  /// Travels there above the resting blocks, in half a second at most.
  void SetLocalPos(PuzzleCell cell, float speed, float delay, actionPuzzleBlock actionComplete);
  /// The partner of a swap; the block stays raised for as long as the two overlap.
  void SetIntersectBlock(ClasicPuzzle_Block* partner);

  // Looks.

  void OnColorUpdate(float val) { selfRenderer->color.a = val; }
  void SetTransparent(float delay, float time, float from, float to,
                      actionPuzzleBlock completeAction);
  /// Opens thin gaps to its neighbours, and closes them again.
  void ReduceBlock(float delay, float time);
  void ExpandBlock(float delay);

  // Touch.

  void OnBlockTouchDown();
  ClasicPuzzle_BlockSelector& Selector() const { return *script_PuzzleBlockSelector; }
  const BoxCollider& Box() const { return *selfCollider; }

  void OnTriggerExit(Collider& other) override;

 private:
  void ShuffleSegments();
  void ShowSegmentAt(float step);
  void ScaleTo(Vec3 scale, float delay, float time, actionPuzzleBlock onComplete);
  void OnSetLocalPosComplete(const actionPuzzleBlock& actionComplete);
  void SetLocalZ(float z);

  /// A plane, on a node of its own, which is the one that is scaled.
  Ref<Renderer> selfRenderer;
  Ref<BoxCollider> selfCollider;
  Ref<ClasicPuzzle_BlockSelector> script_PuzzleBlockSelector;
  int sortingOrder = 0;

  PUZZLE_TYPE selfPuzzleType = PUZZLE_TYPE::picture_mix;
  PuzzleCell homeCell;
  PuzzleCell currentCell{-1, -1};
  std::vector<ClasicPuzzle_SegmentStruct> list_SegmentStruct;
  int currentSegmentID = -1;
  /// The plane's full scale.
  Vec3 localScale;
  POSITION_TYPE positionType = POSITION_TYPE::stop;
  Ref<ClasicPuzzle_Block> intersectBlock;
  /// Every cell that it was sent to.
  std::vector<PuzzleCell> list_StartMixPositionHistory;
};

}  // namespace orlo
