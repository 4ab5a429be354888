#pragma once

#include <vector>

#include "levels/level04/puzzle/block.h"
#include "levels/level04/puzzle/image_capture.h"

namespace orlo {

enum class PUZZLE_SOURCE { sprite, image_capture };

/// A picture puzzle: it cuts a picture into blocks, centred on its node, scrambles them and lets
/// the child restore them. Its owner chains the stages of a round:
///
///     PreInit              ->  OnPuzzleGenerationGenerationStart
///     Generation, ShowBlocks, ReduceBlocks
///                          ->  OnPuzzleGenerationBlocksReduceComplete
///     StartMixBlocks       ->  OnPuzzleGenerationMixComplete
///     AddBlockToWatchList  ->  OnPuzzleGenerationCollectComplete, or OnPuzzleGenerationTimeOut
///     ExpanBlocks          ->  OnPuzzleGenerationBlocksExpandComplete
///     DestroyBlocks
///
/// Building is in generation.cpp; mixing and play are in generation_play.cpp.
class ClasicPuzzle_Generation : public Component {
 public:
  using Block = ClasicPuzzle_Block;
  using Pictures = std::vector<ClasicPuzzle_ImageStruct>;

  static void Describe(TypeBuilder<ClasicPuzzle_Generation>& type);

  /// The round's pictures are ready.
  Callback<> OnPuzzleGenerationGenerationStart;
  /// Emptied when it is raised: set it before each mixing.
  Callback<> OnPuzzleGenerationMixComplete;
  Callback<> OnPuzzleGenerationCollectComplete, OnPuzzleGenerationTimeOut;
  /// Each once, when the last block has got there.
  Callback<> OnPuzzleGenerationShowComplete, OnPuzzleGenerationHideComplete;
  Callback<> OnPuzzleGenerationBlocksReduceComplete, OnPuzzleGenerationBlocksExpandComplete;
  Callback<> OnPuzzleGenerationAnimationComplete, OnPuzzleGenerationAnimationHideComplete;

  Template<Block> prefab_Block;
  Pictures list_PuzzleImageStruct;
  /// Cells across, and down.
  int RowCount = 3;
  int ColCount = 3;
  /// The blocks that a picture mix scrambles, or the pairs that a position mix swaps first.
  int ChangeCellCount = 3;
  /// The swaps that follow those, one by one.
  int ChangeCellCountSecondStep = 3;
  /// Other pictures in a picture mix.
  int DiffSegmentCount = 3;
  /// A block gets the other pictures' segments from random cells, instead of from its own.
  bool isMixPositionWhenPictureMix = false;
  PUZZLE_TYPE generationPuzzleType = PUZZLE_TYPE::picture_mix;
  PUZZLE_SOURCE puzzleSource = PUZZLE_SOURCE::sprite;

  // Building.

  /// Where a subclass prepares its pictures.
  virtual void Init() {}
  /// Has every active capture take its picture.
  void LoadImagesTexture();
  /// Starts a round: chooses its kind and pictures, and reports when no capture is pending.
  void PreInit();
  /// Makes the blocks, each at home and invisible.
  void Generation();
  void DestroyBlocks();

  PUZZLE_TYPE PuzzleType() const { return puzzleType; }
  const ClasicPuzzle_ImageStruct& CurrentRightCollectImg() const { return list_Work.at(0); }
  /// By home cell, in reading order.
  const std::vector<Ref<Block>>& Blocks() const { return list_PuzzleBlock; }

  // Looks.

  void ShowBlocks();
  void HideBlocks();
  void ShowBlocks(float delay, float time);
  /// Destroys them once they have faded.
  void HideBlocks(float delay, float time);
  void ReduceBlocks(float delay, float time);
  void ExpanBlocks(float delay);

  // The right picture's animation. An owner that wants its notices binds the two handlers.

  void PlayCollectAnimtion();
  void HideCollectAnimtion(float hideTime, float delay);
  void OnPuzzleImageCaptureAnimationComplete(ClasicPuzzle_ImageCapture& capture);
  void OnPuzzleImageCaptureHideComplete(ClasicPuzzle_ImageCapture& capture);

  // Mixing and play.

  /// A position mix takes `time` as the speed of its first swaps; a picture mix ignores it.
  void StartMixBlocks(float delay, float time);
  void AddBlockToWatchList();
  void RemoveBlockFromTouch();

  // The owner passes on the touches of blocks, but for the end of a cancelled one.

  void OnPuzzleTouchDown(Block& block);
  void OnPuzzleTouchUp(Block& block);
  void OnPuzzleTouchUpOutside(Block& block) { OnPuzzleTouchUp(block); }
  /// Keeps a dragged block within the picture, which is centred on `puzzleContainer`.
  Vec3 OnPuzzleMoveObjectToPosition(Vec3 pos, Block& block, const Node& puzzleContainer) const;

  int GetWrongBlockCount() const;
  bool IsCheckCollect() const { return GetWrongBlockCount() == 0; }
  bool IsCheckBlockStop() const;

  /// Ends the play as soon as every block rests.
  void SetTimeOut();
  /// As counted at the time-out.
  int WrongSegmentCount() const { return wrongSegmentCount; }
  /// Solves the puzzle for the child.
  void AutoCollect(float delay);

  /// Puts back a block whose touch ended without a release.
  void OnLateUpdate() override;

 protected:
  /// The round's pictures, the right one first.
  virtual Pictures SetImageList();

 private:
  int GetRightPictureID();
  std::vector<ClasicPuzzle_ImageCapture*> ActiveCaptures() const;
  void OnPuzzleStartGeneration();

  /// Each reads the pixels of the round's pictures, and their size.
  void InitSprite();
  void InitCapture();
  void BuildBlocks();
  SegmentSizes GetSegmentSize() const;
  /// In reading order.
  std::vector<PuzzleCell> GetListGrid() const;
  /// For each block, the cell of the picture that it gets.
  std::vector<PuzzleCell> DrawCells(int imageID);
  TexturePtr GetSegmentTexture(const Image& colorArr, Rect cellRect) const;
  /// Made at the first request.
  Block& GetPuzzleBlock(PuzzleCell home);

  /// A handler for all the blocks that runs `done` once, when each of them has called it.
  Block::actionPuzzleBlock AfterAllBlocks(Callback<> done);

  void MixPictures(float delay);
  void MixPosition(int count, float delay, float speed, float timeTotalMix);
  void MixPositionSecondStep(Block& block);
  void OnBlockMixComplete(Block& block);
  void ChangeBlockPosition(Block& block1, Block& block2, float speed, float delay,
                           const Block::actionPuzzleBlock& oncomplete);
  void ReturnToCell(Block& block);

  void OnPuzzleBlockSelect(Block& block);
  void OnPuzzleBlockChange(Block& block);
  void OnBlockPosComplete(Block&) { CheckForEnd(); }
  void CheckForEnd();
  void OnCollectComplete() { OnPuzzleGenerationCollectComplete(); }
  void OnTimeOutComplete();
  void AutoCollectMixPosition();
  void AutoCollectMixPictures();

  /// Of the round in play; never `RANDOM`.
  PUZZLE_TYPE puzzleType = PUZZLE_TYPE::picture_mix;
  Pictures list_Work;
  std::vector<Ref<Block>> list_PuzzleBlock;
  /// The pictures that have had their turn as the right one.
  std::vector<int> list_RightPicturesID;
  /// In units.
  glm::ivec2 imageSize;
  bool isTimeOut = false;
  int wrongSegmentCount = 0;
  bool isStartGeneration = false;
  int secondStepChangeCell = 0;
};

}  // namespace orlo
