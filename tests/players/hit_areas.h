#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orlo {

/// A thing that a child can touch now, with its hit area on screen, in pixels.
struct HitAreaOnScreen {
  std::string path;
  Vec2 size;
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

}  // namespace orlo
