/*
 * Plays the level as a run of rooms drawn at random from the list, with no room coming up twice.
 * Init trims the list and SelectRoom takes one room out of it, hooks its callbacks and prepares
 * it. A room's task starts once both the opening voice and the hero's ride in have been reported.
 * When the ride out ends, the list decides what follows: rooms left mean a fade and another
 * SelectRoom, an empty list ends the game through the base class.
 */
#include "levels/level08/general.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/camera_fade_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level08/room.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using Self = Level_08_General;

constexpr std::size_t kRoomsPlayed = 2;

}  // namespace

void Level_08_General::Describe(TypeBuilder<Level_08_General>& type) {
  type.Base<GamesMainClass>()
      .Field("list_Rooms", &Self::list_Rooms)
      .Method("SelectRoom", &Self::SelectRoom);
}

void Level_08_General::Init() {
  // Each pass drops one random room, so five rooms take three passes; a list of two or fewer is
  // left as it is.
  while (list_Rooms.size() > kRoomsPlayed) {
    list_Rooms.erase(list_Rooms.begin() + Random::Index(list_Rooms.size()));
  }
  SelectRoom();
}

void Level_08_General::SelectRoom() {
  // The fade to the next room ended after the back button's: the level is being left.
  if (isButtonBackClick || list_Rooms.empty()) return;
  if (currentRoom) currentRoom->Hide();

  const std::size_t index = Random::Index(list_Rooms.size());
  currentRoom = list_Rooms[index];
  // What stays in the list is the rooms still to play; OnRoomMainBoyComeOutComplete relies on this
  // to recognise the last one.
  list_Rooms.erase(list_Rooms.begin() + static_cast<std::ptrdiff_t>(index));
  currentRoom->node().SetActive(true);

  currentRoom->OnRoomMainBoyComeInComplete = {this, &Self::OnRoomMainBoyComeInComplete};
  currentRoom->OnRoomMainBoyComeOutComplete = {this, &Self::OnRoomMainBoyComeOutComplete};
  currentRoom->OnRoomMainTaskComplete = {this, &Self::OnRoomMainTaskComplete};
  // The flag is still true from the room before. As the voice flag is never cleared here, leaving
  // it set would let StartLevel pass before this hero has ridden in.
  isBoyComeComplete = false;
  currentRoom->Init();

  // At a count of zero the ride in is left to PlayStartVoice, which starts it along with the
  // voice.
  if (GamesDifficultyAnalysis::GetRoundPlayCount() > 0) {
    CameraFadeController::CameraFadeOut();
    currentRoom->BoyComeIn(0.1f);
    GamesDifficultyAnalysis::LevelStart(currentGame);
  }
}

void Level_08_General::PlayStartVoice() {
  const auto report = [this](const PlaySoundClass& voice, AUDIO_EVENT event) {
    GamesMainClass::OnStartVoicPlayComplete(voice, event);
  };
  AudioController::Instance().PlayVoice(VOICE_TYPE::LEVEL_08_START, {.callback = {this, report}});
  if (currentRoom) currentRoom->BoyComeIn(0);
}

void Level_08_General::OnStartVoicPlayComplete() {
  isStartVoicePlayComplete = true;
  StartLevel();
}

void Level_08_General::OnRoomMainBoyComeInComplete() {
  isBoyComeComplete = true;
  StartLevel();
}

void Level_08_General::StartLevel() {
  // The two reports may come in either order: each calls this, and the earlier one stops at the
  // flag that is still false.
  if (isStartVoicePlayComplete && isBoyComeComplete && currentRoom) currentRoom->StartGame();
}

void Level_08_General::OnRoomMainTaskComplete() {
  AudioController::Instance().PlayVoice(
      VOICE_TYPE::WELL_DONE,
      {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

void Level_08_General::OnGameComplete() {
  if (currentRoom) currentRoom->BoyComeOut();
}

void Level_08_General::OnRoomMainBoyComeOutComplete() {
  if (isButtonBackClick) return;
  // The fade gets the method as text, so the name must match the one registered in Describe.
  if (!list_Rooms.empty()) return CameraFadeController::CameraFadeIn(0, &node(), "SelectRoom");
  GamesMainClass::OnGameComplete();
}

void Level_08_General::OnTaskHelpRepeate() {
  if (!currentRoom) return;
  currentRoom->OnTaskHelpRepeate();
  TaskHelpTimerStart();
}

}  // namespace orlo
