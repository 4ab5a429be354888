#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/level01/general.h"
#include "levels/level01/star.h"
#include "players/player.h"

namespace orlo {

/// The real level, once its first stars are up.
class Farm : public Driver {
 public:
  explicit Farm(const Options& options = {}) : Driver("Level_01", options) { WaitForStars(); }
  ~Farm() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  /// Until the next round's stars have all popped up.
  void WaitForStars() {
    EXPECT_TRUE(WaitUntil([] { return !Stars().empty(); }, 20));
    Wait(2.5f);
  }

  /// Those that can be touched.
  static std::vector<Level_01_Star*> Stars() { return Player::Touchables<Level_01_Star>(); }
  Level_01_General& Level() const { return Get<Level_01_General>("Level"); }

  void TapOn(const Node& object) { Tap(Player::PointOn(object).value()); }
};

}  // namespace orlo
