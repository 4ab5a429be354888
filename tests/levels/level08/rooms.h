#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level08/decoration.h"
#include "levels/level08/door.h"
#include "levels/level08/frog.h"
#include "levels/level08/general.h"
#include "levels/level08/room.h"
#include "players/player.h"

namespace orlo {

/// The real level 8, and the steps that bring it to a moment of a room.
class Rooms : public Driver {
 public:
  explicit Rooms(const Options& options = {}) : Driver("Level_08", options) {}
  ~Rooms() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_08_General& Level() {
    return dynamic_cast<Level_08_General&>(*GamesMainTouchableController::instance);
  }
  static Level_08_Room_Frog& Room() {
    return dynamic_cast<Level_08_Room_Frog&>(*Level().currentRoom);
  }
  static Level_08_FrogController& Frogs() { return *Room().script_FrogController; }
  static Level_08_Frog& Frog(int id) {
    for (const Ref<Level_08_Frog>& frog : Frogs().list_Frogs) {
      if (frog->frogId == id) return *frog;
    }
    throw std::logic_error("no such frog");
  }
  static bool IsListening() { return Frogs().list_Frogs.front()->isAcceptTapReaction; }
  static float HeroX() { return Level().script_BoyController->node().Position().x; }
  static float CameraX() { return Camera::Main()->node().Position().x; }
  static int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }

  /// The frog that the song wants next, or one that it does not.
  static Level_08_Frog& Right() { return Frog(Frogs().list_Task[Frogs().list_Answer.size()]); }
  /// An idle one where there is one: a tap waits for the frog to finish.
  static Level_08_Frog& Wrong() {
    Level_08_Frog* wrong = nullptr;
    for (const Ref<Level_08_Frog>& frog : Frogs().list_Frogs) {
      if (frog.get() == &Right()) continue;
      if (!wrong || (wrong->IsBusy() && !frog->IsBusy())) wrong = frog.get();
    }
    if (!wrong) throw std::logic_error("no wrong frog");
    return *wrong;
  }

  /// When a clip with that in its path last began since launch, or -1.
  double LastHeard(std::string_view clip) const {
    double last = -1;
    for (const Journal::Entry& entry : Events("audio")) {
      if (entry["path"].As<std::string>().value_or("").find(clip) != std::string::npos) {
        last = entry.time;
      }
    }
    return last;
  }

  /// Until the frogs have sung and listen.
  void WaitForTaps() {
    ASSERT_TRUE(WaitUntil([] { return IsListening(); }, 40));
  }
  /// Taps it once it has finished its song or its wind.
  void TapFrog(Level_08_Frog& frog) {
    const Ref<Level_08_Frog> held = frog;
    ASSERT_TRUE(WaitUntil([held] { return !held->IsBusy(); }, 5));
    const std::optional<Vec2> at = Player::PointOn(held->node());
    ASSERT_TRUE(at);
    Tap(ToView({*at, 0}));
    Wait(0.1f);
  }
  /// Plays the room's tasks to its end: the right door opens.
  void SolveRoom() {
    const Ref<Level_08_RoomMain> room = Level().currentRoom;
    ASSERT_TRUE(WaitUntil(
        [this, room] {
          if (room != Level().currentRoom || Room().script_DoorRight->node().LocalPosition().y >
                                                 Room().script_DoorRight->closePositionX) {
            return true;
          }
          Player::Solve(*this, 0.2f);
          return false;
        },
        120));
  }
};

}  // namespace orlo
