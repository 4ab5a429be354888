/*
 * Opens level 3, waits until its display is in view, and gives the tests short ways to the level's
 * parts and garbage pieces. The parts are looked up through the level's single instance at each
 * call, so nothing is cached here. Most tests then ask for a lone piece, which leaves the view
 * free of others that could get in the way of a drag.
 */
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level03/display.h"
#include "levels/level03/garbage_controller.h"
#include "levels/level03/general.h"
#include "levels/level03/parallax_controller.h"
#include "levels/level03/ship.h"

namespace orlo {

/// Level 3 in its first round, with the display in view.
class Flight : public Driver {
 public:
  /// Open space, clear of the ship and the display.
  static constexpr Vec2 kOpenSpace{260, -60};

  explicit Flight(const Options& options = {}) : Driver("Level_03", options) {
    // A failed expectation does not stop a constructor: after 20 seconds without a display the
    // test body still runs, with this failure on record.
    EXPECT_TRUE(WaitUntil([&] { return Display().IsShown(); }, 20));
  }

  Level_03_Display& Display() const { return *Level_03_General::Instance().script_Display; }
  Level_03_Ship& Ship() const { return Level_03_General::Instance().Script_Ship(); }
  Level_03_GarbageController& Field() const {
    return *Level_03_General::Instance().script_GarbageController;
  }
  Level_03_ParalaxController& Parallax() const {
    return *Level_03_General::Instance().script_ParalaxController;
  }

  std::vector<Level_03_GarbageItem*> Pieces() const {
    return Field().node().GetAllBelow<Level_03_GarbageItem>();
  }
  std::vector<Level_03_GarbageItem*> WaitingPieces() const {
    auto pieces = Pieces();
    std::erase_if(pieces, [](const auto* piece) { return !piece->IsWaiting(); });
    return pieces;
  }

  /// Empties the view but for one new piece, in open space.
  Level_03_GarbageItem& LonePiece() {
    // Pieces() returns a list of its own, so hiding pieces cannot upset the loop. Waiting ones
    // stay, as they hold the places of their rows.
    for (Level_03_GarbageItem* piece : Pieces()) {
      if (!piece->IsWaiting()) piece->Hide();
    }
    Level_03_GarbageItem& piece = *Field().GetGarbageItem();
    // Show is given only an x, so the height and depth have to be in StartPos beforehand.
    piece.StartPos = {kOpenSpace, Field().node().Position().z};
    piece.Show(kOpenSpace.x);
    Tick();
    return piece;
  }
};

}  // namespace orlo
