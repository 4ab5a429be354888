#include "levels/level06/constellation.h"
#include "levels/level06/general.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"
#include "players/player.h"

namespace orlo {
namespace {

/// The other star of a line that has one end at `star`; none if it has not.
Level_06_Star* OtherEnd(const Level_06_Line& line, const Level_06_Star& star) {
  const auto& ends = line.List_ConnectStars();
  if (ends[0].get() == &star) return ends[1].get();
  if (ends[1].get() == &star) return ends[0].get();
  return nullptr;
}

/// An undrawn line from `star`, and the star at its other end.
Level_06_Star* NextFrom(Level_06_ConstellationsController& constellation,
                        const Level_06_Star& star) {
  for (const Ref<Level_06_Line>& line : constellation.List_Line()) {
    if (line->IsLineShowInProgress()) continue;
    if (Level_06_Star* other = OtherEnd(*line, star)) return other;
  }
  return nullptr;
}

/// Drags from `from` along undrawn lines for as long as there is one.
void DrawByDragging(Player& child, Level_06_ConstellationsController& constellation,
                    Level_06_Star& from) {
  const std::optional<Vec2> start = Player::PointOn(from.node());
  if (!start) return;
  child.Press(*start);
  for (const Level_06_Star* at = &from; const Level_06_Star* next = NextFrom(constellation, *at);
       at = next) {
    child.Glide(Vec2(next->node().Position()));
  }
  child.Lift();
}

/// Where a new run of lines had best begin: at an end of an odd number of undrawn lines, if any.
Level_06_Star* StartStar(Level_06_ConstellationsController& constellation) {
  Level_06_Star* any = nullptr;
  for (const Ref<Level_06_Star>& star : constellation.List_Stars()) {
    int lines = 0;
    for (const Ref<Level_06_Line>& line : constellation.List_Line()) {
      lines += !line->IsLineShowInProgress() && OtherEnd(*line, *star);
    }
    if (lines % 2 == 1) return star.get();
    if (lines > 0 && !any) any = star.get();
  }
  return any;
}

/// Draws the lines of each constellation in turns: a tap on star after star, then a drag from
/// star to star. A run that comes to an end costs a wrong pair, as it would a child.
void MakeMove(Player& child, Level_06_General& level) {
  Level_06_ConstellationsController* constellation = level.currentConstellations.get();
  if (!constellation || Player::Touchables<Level_06_Star>().empty()) return;

  int drawn = 0;
  for (const Ref<Level_06_Line>& line : constellation->List_Line()) {
    drawn += line->IsLineShowInProgress();
  }
  const auto& chosen = constellation->List_SelectStar();
  Level_06_Star* from = chosen.empty() ? nullptr : chosen.front().get();
  Level_06_Star* next = from ? NextFrom(*constellation, *from) : nullptr;
  if (!next) {
    if (Level_06_Star* start = StartStar(*constellation)) child.Tap(start->node());
    return;
  }
  if (drawn % 2 == 1) return DrawByDragging(child, *constellation, *from);
  child.Tap(next->node());
}

const PlayerOf<Level_06_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
