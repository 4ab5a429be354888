#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "support/stage.h"

namespace orlo {

/// A thing that a child can touch now, with its hit area on screen, in pixels.
struct HitAreaOnScreen {
  std::string path;
  Vec2 size;
  /// Where it lies on screen.
  Rect pixels;
};

inline std::ostream& operator<<(std::ostream& out, const HitAreaOnScreen& area) {
  return out << area.path << " " << area.size.x << "x" << area.size.y;
}

/// Every thing of the running scene that a touch could hit now, and that lies at least partly on
/// screen: the objects that the listening touch controllers watch, and the interface's controls,
/// each with the size of its hit area at the present screen size.
std::vector<HitAreaOnScreen> HitAreasOnScreen();

/// Those whose hit area is narrower or lower than `leastPixels`.
///
///     Driver game("Level_01", {.size = {1024, 768}});
///     EXPECT_THAT(SmallHitAreas(96), IsEmpty());
std::vector<HitAreaOnScreen> SmallHitAreas(float leastPixels);

/// Whether the two share more than an edge.
bool AreasOverlap(const Rect& one, const Rect& other);

/// Each pair of `HitAreasOnScreen` that overlap, told as "one over other, by W x H".
///
///     EXPECT_THAT(OverlappingHitAreas(), IsEmpty());
std::vector<std::string> OverlappingHitAreas();

/// Of `HitAreasOnScreen`, the one of the node at that path, if it is there.
std::optional<HitAreaOnScreen> HitAreaOnScreenOf(std::string_view path);

/// Those that a corner button's hit area overlaps where a touch would hit them too, so that a
/// turned thing is judged by its shape and not by the rectangle around it: the corner buttons
/// themselves are left out.
///
///     EXPECT_THAT(HitAreasUnderCornerButtons(), IsEmpty());
std::vector<HitAreaOnScreen> HitAreasUnderCornerButtons();

/// Those of `SmallHitAreas` that are still small a second later: a thing that grows as it appears,
/// or shrinks as it goes, is left out. The game runs on for that second, untouched.
std::vector<HitAreaOnScreen> SettledSmallHitAreas(Stage& stage, float leastPixels);

/// What the level's player met on its way to a win, looking after every few seconds of play.
struct PlayedHitAreas {
  bool isWon = false;
  /// Of `SettledSmallHitAreas`, each once, with the first size seen.
  std::vector<HitAreaOnScreen> small;
  /// Of `SmallHitAreas`, each once, with the first size seen: a thing growing in counts too.
  std::vector<HitAreaOnScreen> smallAtOnce;
  /// Of `HitAreasUnderCornerButtons`, each once, where it was first seen there.
  std::vector<HitAreaOnScreen> underCornerButtons;
  /// How often it looked.
  int looks = 0;
};

/// Plays the present level to a win, as `Player::Solve` does, and looks at its hit areas at the
/// start and after every `secondsBetweenLooks` of play.
///
///     Driver game("Level_01", {.size = {1024, 768}});
///     const PlayedHitAreas played = PlayLookingAtHitAreas(game, 96);
///     EXPECT_TRUE(played.isWon);
///     EXPECT_THAT(played.small, IsEmpty());
PlayedHitAreas PlayLookingAtHitAreas(Stage& stage, float leastPixels, float mostSeconds = 600,
                                     float secondsBetweenLooks = 4);

}  // namespace orlo
