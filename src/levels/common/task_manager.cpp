/*
 * Remembers which level, task and subtask are in play, and finds the voices and the text that
 * explain them. The static methods share one state, so the getters answer for whatever LevelStart
 * and SetTask stored last; before that, for task 1-1 of Level_01.
 */
#include "levels/common/task_manager.h"

#include <fmt/core.h>

#include "engine/base/run_long.h"
#include "levels/common/task_voices.h"
#include "media/localization.h"

namespace orlo {
namespace {

struct Tasks {
  GAME_LIST iLevelID = GAME_LIST::Level_01;
  int iTaskID = 1;
  int iSubTaskID = 1;
  GamesTaskVoiceController gamesTaskVoiceController;
};

RunLong<Tasks> state;

}  // namespace

void GamesTaskMeneger::LevelStart(GAME_LIST levelID) {
  state->iLevelID = levelID;
  // Without this, a new level would begin with the task numbers of the one before.
  SetTask(1, 1);
  state->gamesTaskVoiceController.StartLevel(levelID);
}

void GamesTaskMeneger::SetTask(int taskId, int subTaskId) {
  state->iTaskID = taskId;
  state->iSubTaskID = subTaskId;
}

int GamesTaskMeneger::GetTask() { return state->iTaskID; }

int GamesTaskMeneger::GetSubTask() { return state->iSubTaskID; }

VOICE_TYPE GamesTaskMeneger::GetTutorialVoice() {
  return state->gamesTaskVoiceController.GetLevelTaskVoice(state->iLevelID, GetTask(),
                                                           GetSubTask());
}

std::string GamesTaskMeneger::GetTutorialText() {
  // The number in the key is one above the enumerator's value: value 2 with task 1 and subtask 3
  // gives "TutorialDescription_Level_03_1-3".
  const std::string key =
      fmt::format("TutorialDescription_Level_{:02}_{}-{}", static_cast<int>(state->iLevelID) + 1,
                  GetTask(), GetSubTask());
  return Localization::getLocalizedString(key, true);
}

std::vector<VOICE_TYPE> GamesTaskMeneger::GetTutorialVoicePopUp() {
  const GamesTaskVoiceStruct* entry = state->gamesTaskVoiceController.GetLevelTaskVoiceStruct(
      state->iLevelID, GetTask(), GetSubTask());
  // A task without a main voice yields no pop-up voices either, even if its entry lists some.
  if (!entry || entry->list_Voice.empty()) return {};
  return entry->list_PopUpTutorialVoice;
}

}  // namespace orlo
