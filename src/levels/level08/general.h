#pragma once

#include <vector>

#include "levels/common/level_controller.h"

namespace orlo {

class Level_08_RoomMain;

/// Level 8: the hero rides through two rooms behind sliding doors; in each, frogs croak a tune
/// that the child taps back, and the exit door's light turns green.
class Level_08_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_08_General>& type);

  /// Inactive until chosen; cut to two at the start, and emptied a room at a time.
  std::vector<Ref<Level_08_RoomMain>> list_Rooms;
  /// The hero has ridden into the room in play.
  bool isBoyComeComplete = false;
  /// The opening voice has ended; it stays so for the level.
  bool isStartVoicePlayComplete = false;
  Ref<Level_08_RoomMain> currentRoom;

  /// Hides the room in play, draws the next, and (for the second) fades in and rides in.
  void SelectRoom();

  void OnRoomMainBoyComeInComplete();
  void OnRoomMainBoyComeOutComplete();
  void OnRoomMainTaskComplete();

 protected:
  void OnStartVoicPlayComplete() override;
  using GamesMainClass::OnStartVoicPlayComplete;
  void PlayStartVoice() override;
  /// The room's tasks are done: the hero rides out. The level is won after the last room.
  void OnGameComplete() override;
  /// Sets the room's task once the opening voice and the ride in have both ended.
  void StartLevel() override;
  void OnTaskHelpRepeate() override;
  void Init() override;
};

}  // namespace orlo
