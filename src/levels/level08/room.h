#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "media/play_sound_class.h"

namespace orlo {

class GamesMainDecoration;
class Level_08_Door;
class Level_08_FrogController;
class Level_08_TriangleController;

/// A room of level 8: the hero rides in by the open left door, the room plays its tasks, the right
/// door's light turns greener with each, and the hero rides out by the right door.
class Level_08_RoomMain : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_RoomMain>& type);

  using actionRoomMain = Callback<>;

  actionRoomMain OnRoomMainBoyComeInComplete, OnRoomMainBoyComeOutComplete, OnRoomMainTaskComplete;
  Ref<Level_08_TriangleController> script_TriangleController;
  std::vector<Ref<GamesMainDecoration>> list_Decoration;
  /// The right one carries the task light.
  Ref<Level_08_Door> script_DoorLeft, script_DoorRight;
  /// The room's edges, for the view.
  Ref<Node> roomLeftSideGO, roomRightSideGO;

  /// Takes the room off the touch controller.
  virtual void Hide();
  /// Puts the hero at the door and the view on the room's left edge.
  virtual void Init();
  virtual void GenerateLevelTask() {}
  virtual void OnTaskHelpRepeate() {}

  void BoyComeIn(float delay);
  void BoyComeOut();
  /// Speaks the task, then sets it.
  void StartGame();
  /// Steps the light; the room reports when that is done.
  void OnTaskComplete();

  void OnStartVoicPlayComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  void OnDoorLeftOpenComplete();
  void OnDoorLeftCloseComplete();
  void OnDoorRightOpenComplete();
  void OnDoorRightCloseComplete() {}
  void OnDoorLEDColorComplete();
  void OnBoyComeInComplete();
  void OnBoyComeOutComplete();
};

/// The room whose task is the frogs' song.
class Level_08_Room_Frog : public Level_08_RoomMain {
 public:
  static void Describe(TypeBuilder<Level_08_Room_Frog>& type);

  Ref<Level_08_FrogController> script_FrogController;

  void Hide() override;
  void Init() override;
  void GenerateLevelTask() override;
  void OnTaskHelpRepeate() override;

  void OnFrogControllerTaskComplete();
};

}  // namespace orlo
