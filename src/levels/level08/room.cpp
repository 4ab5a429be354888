/*
 * Takes the hero through one room as a chain of callbacks, in which the end of each door movement,
 * tween, voice or light change starts the next step or reports to the level. Riding in goes from
 * BoyComeIn through the left door to OnBoyComeInComplete; StartGame then speaks the task and sets
 * it. A finished task steps the light on the right door, and the light's own completion is what
 * the level hears of. BoyComeOut opens the right door and ends with the ride out. The frog room
 * fills the task steps by passing them to its frog controller.
 */
#include "levels/level08/room.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/boy_controller.h"
#include "levels/common/decoration.h"
#include "levels/common/scene_root.h"
#include "levels/common/task_manager.h"
#include "levels/level08/door.h"
#include "levels/level08/frog.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using Self = Level_08_RoomMain;

// Horizontal positions of the hero: off to the left, the stop for the task, and off to the right.
constexpr float kHeroStartX = -715;
constexpr float kHeroStopX = -390;
constexpr float kHeroExitX = 715;
// Units per second, so the time of the ride out follows from the distance.
constexpr float kExitSpeed = 300;
constexpr float kRideInDelay = 1;
constexpr float kRideInSeconds = 2;
/// The view keeps pace with half of the hero's ride out.
constexpr float kViewShare = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }

// Null when there is no scene controller or it has no hero; callers check for it.
Node* Hero() {
  const auto& root = GamesMainTouchableController::instance;
  return root && root->script_BoyController ? &root->script_BoyController->node() : nullptr;
}

Node& View() { return Camera::Main()->node(); }

}  // namespace

void Level_08_RoomMain::Describe(TypeBuilder<Level_08_RoomMain>& type) {
  type.Field("script_TriangleController", &Self::script_TriangleController)
      .Field("list_Decoration", &Self::list_Decoration)
      .Field("script_DoorLeft", &Self::script_DoorLeft)
      .Field("script_DoorRight", &Self::script_DoorRight)
      .Field("roomLeftSideGO", &Self::roomLeftSideGO)
      .Field("roomRightSideGO", &Self::roomRightSideGO)
      .Method("OnBoyComeInComplete", &Self::OnBoyComeInComplete)
      .Method("OnBoyComeOutComplete", &Self::OnBoyComeOutComplete);
}

void Level_08_RoomMain::Init() {
  if (Node* hero = Hero()) hero->SetX(kHeroStartX);
  // Half the view's width is added because the node's position is the middle of the view: with an
  // edge at -800 and a width of 1000, the view is centred on -300 and starts exactly at the edge.
  View().SetX(roomLeftSideGO->Position().x + UsefulFeatures::CameraSize().x / 2);
  // The door is set open before its callbacks are assigned, and BoyComeIn later calls Open to get
  // the report that starts the ride.
  script_DoorLeft->SetOpenImmediately();
  script_DoorLeft->OnDoorOpenComplete = {this, &Self::OnDoorLeftOpenComplete};
  script_DoorLeft->OnDoorCloseComplete = {this, &Self::OnDoorLeftCloseComplete};
  script_DoorRight->OnDoorOpenComplete = {this, &Self::OnDoorRightOpenComplete};
  script_DoorRight->OnDoorCloseComplete = {this, &Self::OnDoorRightCloseComplete};
  script_DoorRight->script_LED->OnDoorLEDColorComplete = {this, &Self::OnDoorLEDColorComplete};
  script_DoorRight->script_LED->SetLEDRed();
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  for (const Ref<GamesMainDecoration>& decoration : list_Decoration) {
    touches.AddWatchObject(decoration->node(), decoration.get(), decoration->selfTouchType, false);
  }
}

void Level_08_RoomMain::Hide() {
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  for (const Ref<GamesMainDecoration>& decoration : list_Decoration) {
    // A decoration may already be gone when the room is hidden, so each is checked, unlike in
    // Init.
    if (decoration) touches.RemoveWatchObject(decoration->node());
  }
}

// Riding in and out.

void Level_08_RoomMain::BoyComeIn(float delay) { script_DoorLeft->Open(delay); }

void Level_08_RoomMain::OnDoorLeftOpenComplete() {
  // The view glides to the middle of the room with the same delay and length as the ride, so both
  // come to rest together.
  Tween::MoveTo(View(), {.x = 0}).Delay(kRideInDelay).Time(kRideInSeconds).Ease(Ease::InOutSine);
  Node* hero = Hero();
  if (!hero) return;
  Tween::MoveTo(*hero, {.x = kHeroStopX})
      .Delay(kRideInDelay)
      .Time(kRideInSeconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Self::OnBoyComeInComplete);
}

void Level_08_RoomMain::OnBoyComeInComplete() {
  // The callback is taken into a local first, so a handler that assigns the member anew does not
  // replace the one being run.
  if (auto call = OnRoomMainBoyComeInComplete) call();
}

void Level_08_RoomMain::OnDoorLeftCloseComplete() {
  if (auto call = OnRoomMainBoyComeInComplete) call();
}

void Level_08_RoomMain::BoyComeOut() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  script_DoorRight->Open(0);
  script_TriangleController->Show();
}

void Level_08_RoomMain::OnDoorRightOpenComplete() {
  Node* hero = Hero();
  // From the usual stop this is (715 + 390) / 300, about 3.7 seconds, and the view's move takes
  // half of it, about 1.8. Without a hero the stop position stands in for his.
  const float t = (kHeroExitX - (hero ? hero->Position().x : kHeroStopX)) / kExitSpeed;
  Tween::MoveTo(View(), {.x = roomRightSideGO->Position().x - UsefulFeatures::CameraSize().x / 2})
      .Time(t * kViewShare)
      .Ease(Ease::InOutSine);
  Sound().PlaySoundEffect(SOUND_TYPE::Level_08_Scooter);
  // With no hero there is no tween to wait for, so the ride is reported as over at once and the
  // level can go on.
  if (!hero) return OnBoyComeOutComplete();
  Tween::MoveTo(*hero, {.x = kHeroExitX})
      .Time(t)
      .Ease(Ease::InSine)
      .OnComplete(this, &Self::OnBoyComeOutComplete);
}

void Level_08_RoomMain::OnBoyComeOutComplete() {
  if (auto call = OnRoomMainBoyComeOutComplete) call();
}

// The task.

void Level_08_RoomMain::StartGame() {
  Sound().PlayVoice(GamesTaskMeneger::GetTutorialVoice(),
                    {.callback = {this, &Self::OnStartVoicPlayComplete}});
}

void Level_08_RoomMain::OnStartVoicPlayComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  // Other events of the voice are ignored; the task is set when it has played to its end.
  if (eventType == AUDIO_EVENT::play_complete) GenerateLevelTask();
}

void Level_08_RoomMain::OnTaskComplete() { script_DoorRight->script_LED->SetLEDNext(); }

void Level_08_RoomMain::OnDoorLEDColorComplete() {
  if (auto call = OnRoomMainTaskComplete) call();
}

// The frog room.

void Level_08_Room_Frog::Describe(TypeBuilder<Level_08_Room_Frog>& type) {
  type.Base<Level_08_RoomMain>().Field("script_FrogController",
                                       &Level_08_Room_Frog::script_FrogController);
}

void Level_08_Room_Frog::Init() {
  // The base puts the doors, light and view in order first. The frogs are then seated before their
  // taps are switched off, since that call concerns the frogs present.
  Level_08_RoomMain::Init();
  script_FrogController->GenerateFrog();
  script_FrogController->AcceptFrogReactionOnTap(false);
  script_FrogController->OnFrogControllerTaskComplete = {
      this, &Level_08_Room_Frog::OnFrogControllerTaskComplete};
  // Chooses the task row whose tutorial voice StartGame asks for, so it has to come before
  // StartGame.
  GamesTaskMeneger::SetTask(1, 1);
}

void Level_08_Room_Frog::Hide() {
  Level_08_RoomMain::Hide();
  script_FrogController->RemoveFrog();
  // The node is switched off last, after decorations and frogs have left the touch controller.
  node().SetActive(false);
}

void Level_08_Room_Frog::GenerateLevelTask() { script_FrogController->GenerateTask(); }

void Level_08_Room_Frog::OnTaskHelpRepeate() {
  Log::Info("OnTaskHelpRepeate");
  // Keeps a repeated hint from starting over itself while it is still being spoken.
  if (!Sound().IsVoicePlayNow(VOICE_TYPE::LEVEL_08_TASK_1_TAP)) {
    Sound().PlayVoice(VOICE_TYPE::LEVEL_08_TASK_1_TAP);
  }
}

void Level_08_Room_Frog::OnFrogControllerTaskComplete() { OnTaskComplete(); }

}  // namespace orlo
