/*
 * Prepares a round's pictures, cuts them into textures for the blocks and runs the animations that
 * concern the whole set. PreInit fills list_Work, the right picture first, and Generation then
 * reads its pixels, sets imageSize and builds list_PuzzleBlock from both. The order matters, as
 * Generation works on what PreInit chose. The animated show, hide, reduce and expand start one
 * animation on each block and join them again through a shared countdown, which raises a single
 * notice at the end.
 */
#include "levels/level04/puzzle/generation.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Self = ClasicPuzzle_Generation;

/// Patience in finding each block a segment that it does not hold yet.
constexpr int kDrawsPerCell = 10;
// Once these are used up, DrawCells takes a cell without a successful test, so that the drawing
// comes to an end.
constexpr int kMostRestarts = 11;

std::vector<int> IndicesBelow(std::size_t count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

/// A texture's pixels stay on the GPU, so the sprite is drawn and read back, one pixel a unit.
Image PixelsOf(Sprite sprite, glm::ivec2 size) {
  if (sprite.texture->isPlaceholder) {
    sprite.texture = SpriteTexturesController::LoadTexture(sprite.texture->name, "Images/Atlas");
  }
  const RenderTarget target(size.x, size.y);
  {
    const Vec2 corner = sprite.bounds.Min();
    // Maps the sprite's bounds, from their lowest corner, onto the target from (0, 0). The inner
    // scope destroys the canvas before the target is read.
    Canvas canvas(Rect::Between(corner, corner + Vec2(size)), Rect::Between({}, size));
    Gpu::Clear(kClear);
    canvas.DrawSprite(sprite, Mat4(1), kWhite);
  }
  return target.Read();
}

}  // namespace

void ClasicPuzzle_Generation::Describe(TypeBuilder<ClasicPuzzle_Generation>& type) {
  type.Field("prefab_Block", &Self::prefab_Block)
      .Field("list_PuzzleImageStruct", &Self::list_PuzzleImageStruct)
      .Field("RowCount", &Self::RowCount)
      .Field("ColCount", &Self::ColCount)
      .Field("ChangeCellCount", &Self::ChangeCellCount)
      .Field("ChangeCellCountSecondStep", &Self::ChangeCellCountSecondStep)
      .Field("DiffSegmentCount", &Self::DiffSegmentCount)
      .Field("isMixPositionWhenPictureMix", &Self::isMixPositionWhenPictureMix)
      .Field("generationPuzzleType", &Self::generationPuzzleType)
      .Field("puzzleSource", &Self::puzzleSource);
}

// The round's pictures.

void ClasicPuzzle_Generation::PreInit() {
  // The configured kind stays as it is, so `RANDOM` is drawn anew in each round.
  puzzleType = generationPuzzleType;
  if (puzzleType == PUZZLE_TYPE::RANDOM) {
    puzzleType = Random::Index(2) == 0 ? PUZZLE_TYPE::picture_mix : PUZZLE_TYPE::position_mix;
  }
  if (list_PuzzleImageStruct.empty()) return;

  list_Work = SetImageList();
  isTimeOut = false;
  // The call below does nothing without this flag.
  isStartGeneration = true;
  wrongSegmentCount = 0;
  OnPuzzleStartGeneration();
}

Self::Pictures ClasicPuzzle_Generation::SetImageList() {
  const int right = GetRightPictureID();
  Pictures pictures{list_PuzzleImageStruct[right]};
  if (puzzleType == PUZZLE_TYPE::position_mix || list_PuzzleImageStruct.size() < 2) return pictures;

  // No picture comes again before all the others have come as often.
  std::vector<int> leastUsed;
  // Even a DiffSegmentCount of 0 gives one other picture. With three pictures and five draws, the
  // two wrong ones come twice each, and one of them a third time.
  for (int taken = 0; taken < std::max(DiffSegmentCount, 1); ++taken) {
    if (leastUsed.empty()) {
      leastUsed = IndicesBelow(list_PuzzleImageStruct.size());
      std::erase(leastUsed, right);
    }
    const int drawn = Random::Pick(leastUsed);
    std::erase(leastUsed, drawn);
    pictures.push_back(list_PuzzleImageStruct[drawn]);
  }
  return pictures;
}

// Gives each picture one turn as the right one before the record is cleared; the last one may then
// come up again at once. The record holds indices into list_PuzzleImageStruct, not imageID values.
// It needs at least one picture, which PreInit checks.
int ClasicPuzzle_Generation::GetRightPictureID() {
  if (list_RightPicturesID.size() == list_PuzzleImageStruct.size()) list_RightPicturesID.clear();
  std::vector<int> unused = IndicesBelow(list_PuzzleImageStruct.size());
  for (const int used : list_RightPicturesID) std::erase(unused, used);
  return list_RightPicturesID.emplace_back(Random::Pick(unused));
}

std::vector<ClasicPuzzle_ImageCapture*> ClasicPuzzle_Generation::ActiveCaptures() const {
  std::vector<ClasicPuzzle_ImageCapture*> captures;
  for (const ClasicPuzzle_ImageStruct& picture : list_PuzzleImageStruct) {
    ClasicPuzzle_ImageCapture* capture = picture.script_PuzzleImageCapture.get();
    if (capture && capture->node().IsActiveInHierarchy()) captures.push_back(capture);
  }
  return captures;
}

void ClasicPuzzle_Generation::LoadImagesTexture() {
  if (puzzleSource != PUZZLE_SOURCE::image_capture) return;
  for (ClasicPuzzle_ImageCapture* capture : ActiveCaptures()) {
    // Bound before Init, so that no completion can be missed.
    capture->OnPuzzleImageCaptureComplete = {
        this, [this](ClasicPuzzle_ImageCapture&) { OnPuzzleStartGeneration(); }};
    capture->Init();
  }
}

// Reached from PreInit and from each finished capture, whichever comes last. Outside a starting
// round it does nothing; while an active capture still has no texture it returns, and the next
// completion asks again.
void ClasicPuzzle_Generation::OnPuzzleStartGeneration() {
  if (!isStartGeneration) return;
  if (puzzleSource == PUZZLE_SOURCE::sprite) {
    isStartGeneration = false;
  } else {
    for (const ClasicPuzzle_ImageCapture* capture : ActiveCaptures()) {
      if (!capture->TextureTransparentBackground()) return;
    }
  }
  OnPuzzleGenerationGenerationStart();
}

// The blocks.

void ClasicPuzzle_Generation::Generation() {
  // Either branch must fill colorArr and imageSize before BuildBlocks, which cuts by them.
  puzzleSource == PUZZLE_SOURCE::sprite ? InitSprite() : InitCapture();
  BuildBlocks();
}

void ClasicPuzzle_Generation::InitSprite() {
  // The right picture's size serves for all of them. Each sprite is drawn unscaled from its own
  // lowest corner into a target of that size, so one grid fits every picture.
  imageSize = CurrentRightCollectImg().sprite.bounds.Size();
  for (ClasicPuzzle_ImageStruct& picture : list_Work) {
    picture.colorArr = std::make_shared<Image>(PixelsOf(picture.sprite, imageSize));
  }
}

void ClasicPuzzle_Generation::InitCapture() {
  for (ClasicPuzzle_ImageStruct& picture : list_Work) {
    picture.colorArr = picture.script_PuzzleImageCapture->TextureTransparentBackground();
    // The start notice waits for active captures only, so a picture whose capture was inactive and
    // never ran is caught here.
    if (!picture.colorArr) throw std::logic_error(picture.name + " was never captured");
    imageSize = picture.script_PuzzleImageCapture->Size();
  }
}

void ClasicPuzzle_Generation::BuildBlocks() {
  const SegmentSizes sizes = GetSegmentSize();
  const std::vector<PuzzleCell> grid = GetListGrid();
  const bool mixesCells = puzzleType != PUZZLE_TYPE::position_mix && isMixPositionWhenPictureMix;

  for (const ClasicPuzzle_ImageStruct& picture : list_Work) {
    // SetImageList puts the right picture first, so its place in the list marks it, not its
    // imageID.
    const bool isRight = &picture == &list_Work.front();
    // The right picture always keeps the grid's own cells, or the blocks at home would not restore
    // it. Entry i of `cells` goes to the block at home in entry i of `grid`.
    const std::vector<PuzzleCell> cells =
        mixesCells && !isRight ? DrawCells(picture.imageID) : grid;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      // The first picture's pass creates the blocks in grid order. The right segment is therefore
      // the first in each block, and the blocks exist by the time DrawCells questions them for the
      // other pictures.
      GetPuzzleBlock(grid[i]).AddSegment(
          {.segmentTexture = GetSegmentTexture(*picture.colorArr, CellRect(cells[i], sizes)),
           .imageSize = imageSize,
           .segmentCell = cells[i],
           .list_SegmentSize = sizes,
           .imageID = picture.imageID,
           .isRight = isRight});
    }
  }

  for (const int i : UsefulFeatures::GenerateRandomList(0, grid.size(), ChangeCellCount)) {
    list_PuzzleBlock[i]->isCanChange = true;
  }
  // Comes after all the segments, as InitSize reads the first one. Placing the block here also
  // makes home the first cell in its history, on which the second step of a position mix relies.
  for (const Ref<Block>& block : list_PuzzleBlock) {
    block->InitSize(puzzleType);
    block->SetLocalPos(block->HomeCell(), Block::kAtOnce, 0, nullptr);
  }
}

SegmentSizes ClasicPuzzle_Generation::GetSegmentSize() const {
  // Whole-number division: 400 units over three cells give 133 each, which add up to 399. The
  // result is indexed by colID first, then by rowID.
  const Vec2 size = imageSize / glm::ivec2(RowCount, ColCount);
  return SegmentSizes(ColCount, std::vector(RowCount, size));
}

// The rowID runs fastest, so cell (rowID, colID) has index colID * RowCount + rowID: in a grid of
// three by three, index 5 is cell (2, 1).
std::vector<PuzzleCell> ClasicPuzzle_Generation::GetListGrid() const {
  std::vector<PuzzleCell> grid;
  for (int colID = 0; colID < ColCount; ++colID) {
    for (int rowID = 0; rowID < RowCount; ++rowID) grid.emplace_back(rowID, colID);
  }
  return grid;
}

// Deals out the grid's cells at random, each of them once, asking every block whether it can take
// the one drawn for it.
std::vector<PuzzleCell> ClasicPuzzle_Generation::DrawCells(int imageID) {
  const std::vector<PuzzleCell> grid = GetListGrid();
  std::vector<PuzzleCell> cells, left = grid;
  for (int restarts = 0; !left.empty();) {
    const Block& block = GetPuzzleBlock(grid[cells.size()]);
    PuzzleCell cell = Random::Pick(left);
    int failures = 0;
    // Ten refusals leave an eleventh, untested draw in `cell`.
    for (; failures < kDrawsPerCell && !block.IsCanAddSegment(imageID, cell); ++failures) {
      cell = Random::Pick(left);
    }
    // Towards the end few cells are left, and the last block has just one to draw, which it may
    // refuse ten times. Earlier picks caused that, so the whole deal starts over. With no restarts
    // left, the untested draw is accepted.
    if (failures == kDrawsPerCell && restarts < kMostRestarts) {
      ++restarts;
      cells.clear();
      left = grid;
    } else {
      cells.push_back(cell);
      std::erase(left, cell);
    }
  }
  return cells;
}

TexturePtr ClasicPuzzle_Generation::GetSegmentTexture(const Image& colorArr, Rect cellRect) const {
  // Neighbours round their common edge alike, so no pixel is lost or shown twice.
  const Rect area = cellRect.Scaled(Vec2(colorArr.width, colorArr.height) / Vec2(imageSize));
  // With 500 pixels over 400 units, an edge at unit 133 falls on pixel 166.25, and both cells that
  // share it round it to 166.
  const glm::ivec2 from(glm::round(area.Min())), to(glm::round(area.Max()));

  Image segment(to.x - from.x, to.y - from.y);
  for (int y = 0; y < segment.height; ++y) {
    // A pixel takes four entries. Rows are copied one by one, because a source row is as long as
    // the whole picture while the segment's rows follow each other directly.
    std::copy_n(colorArr.pixels.begin() + 4 * ((from.y + y) * colorArr.width + from.x),
                4 * segment.width, segment.pixels.begin() + 4 * y * segment.width);
  }
  TexturePtr texture = Texture::FromImage(std::move(segment));
  texture->filter = Texture::Filter::Point;
  return texture;
}

// Finds a block by its home cell, or makes it as a child of this node and appends it. The order of
// first requests is thus the order of list_PuzzleBlock.
ClasicPuzzle_Block& ClasicPuzzle_Generation::GetPuzzleBlock(PuzzleCell home) {
  for (const Ref<Block>& block : list_PuzzleBlock) {
    if (block->HomeCell() == home) return *block;
  }
  Block& block = Instantiate(*prefab_Block, &node());
  block.OnPuzzleBlockChange = {this, &Self::OnPuzzleBlockChange};
  block.OnPuzzleBlockSelect = {this, &Self::OnPuzzleBlockSelect};
  block.InitBlock(home);
  list_PuzzleBlock.emplace_back(block);
  return block;
}

void ClasicPuzzle_Generation::DestroyBlocks() {
  // The list is emptied before the first block goes, so nothing reached from Destroy finds them
  // there, and the next Generation makes new ones.
  for (const Ref<Block>& block : std::exchange(list_PuzzleBlock, {})) Destroy(block->node());
}

// Looks.

ClasicPuzzle_Block::actionPuzzleBlock ClasicPuzzle_Generation::AfterAllBlocks(Callback<> done) {
  // Copies of the handler share this counter: nine blocks bring it from 9 to 0, and the ninth runs
  // `done`. Each call makes a counter of its own, so separate animations don't mix. With no
  // blocks, nothing calls the handler and `done` does not run.
  const auto awaited = std::make_shared<int>(list_PuzzleBlock.size());
  return {this, [awaited, done](Block&) {
            if (--*awaited == 0) done();
          }};
}

void ClasicPuzzle_Generation::ShowBlocks() {
  for (const Ref<Block>& block : list_PuzzleBlock) block->OnColorUpdate(1);
}

void ClasicPuzzle_Generation::HideBlocks() {
  for (const Ref<Block>& block : list_PuzzleBlock) block->OnColorUpdate(0);
}

void ClasicPuzzle_Generation::ShowBlocks(float delay, float time) {
  const auto onShown = AfterAllBlocks({this, [this] { OnPuzzleGenerationShowComplete(); }});
  for (const Ref<Block>& block : list_PuzzleBlock)
    block->SetTransparent(delay, time, 0, 1, onShown);
}

void ClasicPuzzle_Generation::HideBlocks(float delay, float time) {
  // The blocks go before the notice, so an owner that answers it with a new round starts from an
  // empty list.
  const auto finish = [this] {
    DestroyBlocks();
    OnPuzzleGenerationHideComplete();
  };
  const auto onHidden = AfterAllBlocks({this, finish});
  for (const Ref<Block>& block : list_PuzzleBlock) {
    block->SetTransparent(delay, time, 1, 0, onHidden);
  }
}

void ClasicPuzzle_Generation::ReduceBlocks(float delay, float time) {
  const auto onReduced =
      AfterAllBlocks({this, [this] { OnPuzzleGenerationBlocksReduceComplete(); }});
  for (const Ref<Block>& block : list_PuzzleBlock) {
    // Set before the animation starts, and replaced at each call, since a used countdown has
    // already passed zero.
    block->OnPuzzleBlockReduceComplete = onReduced;
    block->ReduceBlock(delay, time);
  }
}

void ClasicPuzzle_Generation::ExpanBlocks(float delay) {
  const auto onGrown = AfterAllBlocks({this, [this] { OnPuzzleGenerationBlocksExpandComplete(); }});
  for (const Ref<Block>& block : list_PuzzleBlock) {
    block->OnPuzzleBlockExpandComplete = onGrown;
    block->ExpandBlock(delay);
  }
}

// The right picture's animation.

void ClasicPuzzle_Generation::PlayCollectAnimtion() {
  // Needs a round prepared by PreInit: the right picture is read with at(0), which throws while
  // list_Work is empty.
  CurrentRightCollectImg().script_PuzzleImageCapture->PlayAnimation();
}

void ClasicPuzzle_Generation::HideCollectAnimtion(float hideTime, float delay) {
  CurrentRightCollectImg().script_PuzzleImageCapture->HideAnimation(hideTime, delay);
}

void ClasicPuzzle_Generation::OnPuzzleImageCaptureAnimationComplete(ClasicPuzzle_ImageCapture&) {
  OnPuzzleGenerationAnimationComplete();
}

void ClasicPuzzle_Generation::OnPuzzleImageCaptureHideComplete(ClasicPuzzle_ImageCapture& capture) {
  // Reset before the notice, so that the owner finds the capture ready to play again.
  capture.SetStartState();
  OnPuzzleGenerationAnimationHideComplete();
}

}  // namespace orlo
