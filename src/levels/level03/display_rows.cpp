/*
 * Arranges the slots in centred rows within the rectangle of the area. The number of slots picks a
 * row pattern, by which Rows cuts the list, and GetPatternScale finds one factor for all the
 * pictures. CalculateArea applies that factor before it places anything, because the positions are
 * worked out from the shrunken sizes.
 */
#include "levels/level03/display_rows.h"

#include "framework/core/useful_features.h"

namespace orlo {
namespace {

constexpr float kGap = 15;
constexpr float kBeforeScreen = 0.1f;

std::vector<int> RowCounts(int slots) {
  // Entry n - 1 adds up to n, which Rows needs to cut the list exactly: 7 slots give 3 over 4.
  static const std::vector<int> kRows[] = {{1},    {2},    {3},    {4},       {2, 3},    {3, 3},
                                           {3, 4}, {4, 4}, {4, 5}, {3, 4, 3}, {4, 3, 4}, {4, 4, 4}};
  return kRows[std::clamp<int>(slots, 1, std::size(kRows)) - 1];
}

// Three slots have two gaps, 30 units. The count is unsigned and must be at least 1.
float GapsBetween(std::size_t count) { return kGap * (count - 1); }

float PicturesWidth(Level_03_DisplayRowStruct::Slots row) {
  float width = 0;
  for (const auto& slot : row) width += slot->PictureSize().x;
  return width;
}

}  // namespace

Level_03_DisplayRowStruct::Level_03_DisplayRowStruct(const BezierCurve& area, Slots slots)
    : areaPattern(area),
      list_RowCount(RowCounts(slots.size())),
      list_Pattren(slots),
      areaPatternRect(UsefulFeatures::BezierCurveToRect(area)) {}

std::vector<Level_03_DisplayRowStruct::Slots> Level_03_DisplayRowStruct::Rows() const {
  std::vector<Slots> rows;
  Slots rest = list_Pattren;
  for (int count : list_RowCount) {
    rows.push_back(rest.first(count));
    rest = rest.subspan(count);
  }
  return rows;
}

float Level_03_DisplayRowStruct::GetPatternScale() const {
  const std::vector<Slots> rows = Rows();
  const Slots widest = std::ranges::max(rows, {}, PicturesWidth);
  // The first slot's height stands for all, so the pictures should be equally high.
  const Vec2 needed(PicturesWidth(widest), list_Pattren.front()->PictureSize().y * rows.size());
  // Gaps don't shrink with the pictures, so they are taken off the room first.
  const Vec2 room =
      glm::abs(areaPatternRect.Size()) - Vec2(GapsBetween(widest.size()), GapsBetween(rows.size()));
  // Pictures 600 wide in 450 of room give 0.75 if the height allows it; the 1 keeps small tasks
  // from being enlarged.
  return std::min({room.x / needed.x, room.y / needed.y, 1.0f});
}

void Level_03_DisplayRowStruct::CalculateArea() const {
  const float fit = GetPatternScale();
  for (const auto& slot : list_Pattren) {
    slot->script_SpriteRender->SetScale(slot->script_SpriteRender->Scale() * fit);
  }

  const std::vector<Slots> rows = Rows();
  const float rowStep = list_Pattren.front()->PictureSize().y + kGap;
  const float z = areaPattern.node().Position().z - kBeforeScreen;
  // The centre of the top row: two rows 100 apart start 50 above the middle.
  float y = areaPatternRect.Center().y + rowStep * (rows.size() - 1) / 2;
  for (const Slots& row : rows) {
    // Three pictures 80 wide span 240 + 30 = 270, so the row starts 135 left of the centre.
    float left = areaPatternRect.Center().x - (PicturesWidth(row) + GapsBetween(row.size())) / 2;
    for (const auto& slot : row) {
      const float width = slot->PictureSize().x;
      slot->node().SetPosition({left + width / 2, y, z});
      left += width + kGap;
    }
    y -= rowStep;
  }
}

}  // namespace orlo
