#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "framework/input/object_size_getter.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/task_manager.h"
#include "levels/level09/building.h"
#include "levels/level09/collect.h"
#include "levels/level09/collect_item.h"
#include "levels/level09/general.h"
#include "levels/level09/platform.h"
#include "players/assembly.h"

namespace orlo {

/// The real level 9, and the steps that bring it to a moment of its play.
class Station : public Driver {
 public:
  explicit Station(const Options& options = {}) : Driver("Level_09", options) {}
  ~Station() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_09_General& Level() { return *Level_09_General::Instance(); }
  static Level_09_CollectController& Collect() { return *Level().script_CollectController; }
  static Level_09_Platform& Platform() { return *Level().script_Platform; }
  static int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }
  static bool IsBarrelsRound() { return GamesTaskMeneger::GetTask() == 2; }

  /// Drags a part clear of the strip, and drops its middle there.
  void Carry(Node& part, Vec2 to) { CarryPart(*this, part, to); }
  /// Puts every part of the round's building in its place.
  void Assemble() {
    ASSERT_TRUE(WaitUntil([] { return !PartsOnStrip().empty(); }, 40));
    for (int turn = 0; turn < 20 && !PartsOnStrip().empty(); ++turn) {
      Node& part = *PartsOnStrip().front();
      const std::optional<Vec2> place = PlaceOf(part, *Level().objectToCollect);
      ASSERT_TRUE(place);
      Carry(part, *place + part.Get<objectSizeGetter>()->Offset());
    }
  }
  /// Builds every building, up to the barrels on the strip, watched.
  void BuildStation() {
    while (!IsBarrelsRound()) {
      Assemble();
      ASSERT_TRUE(WaitUntil([] { return IsBarrelsRound() || PartsOnStrip().empty(); }, 5));
      ASSERT_TRUE(WaitUntil([] { return IsBarrelsRound() || !PartsOnStrip().empty(); }, 60))
          << "round " << Round();
    }
    ASSERT_TRUE(
        WaitUntil([] { return !Player::Touchables<Level_09_CollectBurrel>().empty(); }, 20));
  }
  /// Until a good flies: it is watched, and on its way.
  static Level_09_CollectItem* FlyingGood() {
    for (Level_09_CollectItem* good : Player::Touchables<Level_09_CollectItem>()) {
      if (good->curSpeed > 0) return good;
    }
    return nullptr;
  }
  Level_09_CollectItem& WaitForGood() {
    EXPECT_TRUE(WaitUntil([] { return FlyingGood() != nullptr; }, 60));
    return *FlyingGood();
  }
  static Level_09_CollectBurrel* BarrelOf(BUILDING_TYPE kind, bool isSame = true) {
    for (const Ref<Level_09_CollectBurrel>& barrel : Collect().list_Burrels) {
      if ((barrel->selfType == kind) == isSame) return barrel.get();
    }
    return nullptr;
  }
  /// Grips the good and lets it go with its middle at `to`.
  void Drop(Level_09_CollectItem& good, Vec2 to) {
    const Vec2 from = good.node().Position();
    Down(ToView({from, 0}));
    Move(ToView({(from + to) / 2.0f, 0}));
    Move(ToView({to, 0}));
    Up();
  }
};

}  // namespace orlo
