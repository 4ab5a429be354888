/*
 * Gives the level 6 tests short ways to read the running level and to draw in it by touch. The
 * static accessors start from the level's instance and its current constellation and look them up
 * again at every call, so they need a loaded level, and WaitForDrawing makes sure of both. Drawing
 * goes through drags and taps in view coordinates, as a player's would. The searches for stars go
 * by how the lines join them, so a test need not know which constellation came up.
 */
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level06/constellation.h"
#include "levels/level06/general.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"
#include "players/player.h"

namespace orlo {

/// The real level 6, and the steps that bring it to a moment of a round.
class Sky : public Driver {
 public:
  explicit Sky(const Options& options = {}) : Driver("Level_06", options) {}
  // Every test that uses a Sky also fails if the game reported a fault, without having to ask for
  // it.
  ~Sky() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_06_General& Level() { return *Level_06_General::Instance(); }
  static Level_06_ConstellationsController& Constellation() {
    return *Level().currentConstellations;
  }
  static Level_06_LineTray& TrayLine() { return *Level().script_TrayLine; }
  static Level_06_ConstellationsHelper& Helper() {
    return *Constellation().script_ConstellationsHelper;
  }
  static const std::vector<Ref<Level_06_Line>>& Lines() { return Constellation().List_Line(); }
  static const std::vector<Ref<Level_06_Star>>& Stars() { return Constellation().List_Stars(); }
  static int Mistakes() { return GamesDifficultyAnalysis::RoundMistakeCount(); }
  static int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }

  /// Until the shown lines have faded and the stars can be touched.
  void WaitForDrawing() {
    // The order matters: Level() dereferences the instance, so that is tested first. A failed
    // ASSERT returns only from this method, and the caller runs on with the failure recorded.
    ASSERT_TRUE(WaitUntil(
        [] {
          return Level_06_General::Instance() && Level().currentConstellations &&
                 !Player::Touchables<Level_06_Star>().empty();
        },
        40));
  }
  /// Drags along each undrawn line alone.
  void DrawAll() {
    for (const Ref<Level_06_Line>& line : Lines()) {
      // Lines already drawn are passed over, so this can also finish a figure that a test has
      // begun.
      if (!line->IsLineShowInProgress()) DrawLine(*line);
    }
  }
  /// Drags along each line but the last, each alone.
  void DrawAllButTheLast() {
    const auto& lines = Lines();
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. With four
    // lines it draws 0, 1 and 2. Lines drawn before are not skipped here.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) DrawLine(*lines[i]);
  }
  void DrawLine(const Level_06_Line& line) {
    const auto& ends = line.List_ConnectStars();
    Drag(At(*ends[0]), At(*ends[1]), 0.3f);
    Wait(0.1f);
  }
  static Vec2 At(const Level_06_Star& star) { return ToView(star.node().Position()); }
  void TapStar(const Level_06_Star& star) {
    Tap(At(star));
    Wait(0.1f);
  }
  /// The line that joins the two, or none.
  static Level_06_Line* LineOf(const Level_06_Star& a, const Level_06_Star& b) {
    for (const Ref<Level_06_Line>& line : Lines()) {
      if (line->CheckStars(a, b)) return line.get();
    }
    return nullptr;
  }
  /// Two stars that no line joins.
  static std::pair<Level_06_Star*, Level_06_Star*> UnjoinedPair() {
    for (const Ref<Level_06_Star>& a : Stars()) {
      for (const Ref<Level_06_Star>& b : Stars()) {
        // With stars A, B, C and lines AB and BC, A is joined to B but not to C, so the result is
        // A and C. A figure whose stars are all joined to one another ends in the throw below.
        if (a != b && !LineOf(*a, *b)) return {a.get(), b.get()};
      }
    }
    throw std::logic_error("every pair is joined");
  }
  /// Three stars A, B, C with lines AB and BC.
  static std::array<Level_06_Star*, 3> Path() {
    for (const Ref<Level_06_Line>& first : Lines()) {
      for (const Ref<Level_06_Line>& second : Lines()) {
        // A line compared with itself would give the path A, B, A.
        if (first == second) continue;
        const auto& f = first->List_ConnectStars();
        const auto& s = second->List_ConnectStars();
        // Lines are stored without regard to direction, so all four pairings of ends are tried.
        // For P-Q and R-Q, i = 0 and j = 1 find the shared Q and return P, Q, R.
        for (int i = 0; i < 2; ++i) {
          for (int j = 0; j < 2; ++j) {
            if (f[1 - i] == s[j]) return {f[i].get(), f[1 - i].get(), s[1 - j].get()};
          }
        }
      }
    }
    throw std::logic_error("no two lines meet");
  }
  static int Drawn() {
    return static_cast<int>(std::ranges::count_if(
        Lines(), [](const Ref<Level_06_Line>& line) { return line->IsLineShowInProgress(); }));
  }
  static int Pulsing() {
    return static_cast<int>(std::ranges::count_if(
        Lines(), [](const Ref<Level_06_Line>& line) { return line->IsTutorialShow(); }));
  }
};

}  // namespace orlo
