#include "levels/common/task_voices.h"

#include <utility>

#include "engine/base/random.h"

namespace orlo {

VOICE_TYPE GamesTaskVoiceStruct::Draw() {
  if (list_Voice.empty()) return VOICE_TYPE::NONE;
  const bool isFirstRequest = std::exchange(isPlayFirst, false);
  if (isFirstRequest && bStartWithFirstVoice) return prevPlayVoice = list_Voice.front();

  std::vector<VOICE_TYPE> choices = list_Voice;
  if (bPlayFirstVoiceOneTime && !isFirstRequest && choices.size() > 1)
    choices.erase(choices.begin());
  if (bNotPlayDouble) std::erase(choices, prevPlayVoice);
  if (!choices.empty()) prevPlayVoice = Random::Pick(choices);
  return prevPlayVoice;
}

GamesTaskVoiceController::GamesTaskVoiceController() {
  using enum GAME_LIST;
  using V = VOICE_TYPE;

  AddTask(Level_01, 1, 1,
          {.list_Voice = {V::LEVEL_01_TASK_1_1_1, V::LEVEL_01_TASK_1_1_2, V::LEVEL_01_TASK_1_1_3,
                          V::LEVEL_01_TASK_1_1_4},
           .list_PopUpTutorialVoice = {V::LEVEL_01_TASK_1_1_1}});
  AddTask(Level_01, 2, 1, V::LEVEL_01_TASK_2_1);
  AddTask(Level_01, 2, 2, V::LEVEL_01_TASK_2_2);
  AddTask(Level_01, 2, 3, V::LEVEL_01_TASK_2_3);
  AddTask(Level_01, 2, 4, V::LEVEL_01_TASK_2_4);
  AddTask(Level_01, 2, 5, V::LEVEL_01_TASK_2_5);
  AddTask(Level_02, 1, 1,
          {.list_Voice = {V::LEVEL_02_TASK_1_1, V::LEVEL_02_TASK_1_2, V::LEVEL_02_TASK_1_3,
                          V::LEVEL_02_TASK_1_4},
           .bPlayFirstVoiceOneTime = true,
           .list_PopUpTutorialVoice = {V::LEVEL_02_TASK_1_4}});
  AddTask(Level_03, 1, 1,
          {.list_Voice = {V::LEVEL_03_TASK_1_1, V::LEVEL_03_TASK_1_2},
           .list_PopUpTutorialVoice = {V::LEVEL_03_TASK_1_1}});
  AddTask(Level_04, 1, 1,
          {.list_Voice = {V::LEVEL_04_TASK_1_1, V::LEVEL_04_TASK_1_2},
           .bNotPlayDouble = false,
           .list_PopUpTutorialVoice = {V::LEVEL_04_TASK_1_2}});
  AddTask(Level_05, 1, 1,
          {.list_Voice = {V::LEVEL_05_TASK_1_1, V::LEVEL_05_TASK_1_2, V::LEVEL_05_TASK_1_3,
                          V::LEVEL_05_TASK_1_4},
           .list_PopUpTutorialVoice = {V::LEVEL_05_TASK_1_2}});
  AddTask(Level_05, 2, 1,
          {.list_Voice = {V::LEVEL_05_TASK_2_1, V::LEVEL_05_TASK_2_2},
           .list_PopUpTutorialVoice = {V::LEVEL_05_TASK_2_1}});
  AddTask(Level_06, 1, 1,
          {.list_Voice = {V::LEVEL_06_TASK_1_1, V::LEVEL_06_TASK_1_2, V::LEVEL_06_TASK_1_3},
           .bPlayFirstVoiceOneTime = true,
           .list_PopUpTutorialVoice = {V::LEVEL_06_TASK_1_3}});
  AddTask(Level_07, 1, 1,
          {.list_Voice = {V::LEVEL_07_TASK_1_1, V::LEVEL_07_TASK_1_2, V::LEVEL_07_TASK_1_3},
           .bPlayFirstVoiceOneTime = true,
           .list_PopUpTutorialVoice = {V::LEVEL_07_TASK_1_2}});
  AddTask(Level_08, 1, 1,
          {.list_Voice = {V::LEVEL_08_TASK_1_FROG},
           .bPlayFirstVoiceOneTime = true,
           .bNotPlayDouble = false,
           .list_PopUpTutorialVoice = {V::LEVEL_08_TASK_1_FROG, V::LEVEL_08_TASK_1_TAP}});
  AddTask(Level_09, 1, 1,
          {.list_Voice = {V::LEVEL_09_TASK_1_1, V::LEVEL_09_TASK_1_2, V::LEVEL_09_TASK_1_3,
                          V::LEVEL_09_TASK_1_4, V::LEVEL_09_TASK_1_5},
           .list_PopUpTutorialVoice = {V::LEVEL_09_TASK_1_4}});
  int task = 0;
  for (V voice : {V::LEVEL_10_TASK_1_1, V::LEVEL_10_TASK_2_1, V::LEVEL_10_TASK_3_1,
                  V::LEVEL_10_TASK_4_1, V::LEVEL_10_TASK_5_1}) {
    AddTask(Level_10, ++task, 1, {.list_Voice = {voice}, .list_PopUpTutorialVoice = {voice}});
  }
}

void GamesTaskVoiceController::StartLevel(GAME_LIST levelId) {
  for (int task : GetTaskKeyArr(levelId)) {
    for (int subTask : GetSubTaskKeyArr(levelId, task)) {
      GamesTaskVoiceStruct& entry = dictionary_task[{levelId, task, subTask}];
      entry.isPlayFirst = true;
      entry.prevPlayVoice = VOICE_TYPE::NONE;
    }
  }
}

VOICE_TYPE GamesTaskVoiceController::GetLevelTaskVoice(GAME_LIST levelId, int taskId,
                                                       int subTaskId) {
  GamesTaskVoiceStruct* entry = GetLevelTaskVoiceStruct(levelId, taskId, subTaskId);
  return entry ? entry->Draw() : VOICE_TYPE::NONE;
}

GamesTaskVoiceStruct* GamesTaskVoiceController::GetLevelTaskVoiceStruct(GAME_LIST levelId,
                                                                        int taskId, int subTaskId,
                                                                        bool ifNullCreate) {
  const std::tuple key{levelId, taskId, subTaskId};
  return ifNullCreate || dictionary_task.contains(key) ? &dictionary_task[key] : nullptr;
}

std::vector<int> GamesTaskVoiceController::GetTaskKeyArr(GAME_LIST levelId) const {
  std::vector<int> tasks;
  for (const auto& [key, entry] : dictionary_task) {
    const auto [level, task, subTask] = key;
    if (level == levelId && (tasks.empty() || tasks.back() != task)) tasks.push_back(task);
  }
  return tasks;
}

std::vector<int> GamesTaskVoiceController::GetSubTaskKeyArr(GAME_LIST levelId, int taskId) const {
  std::vector<int> subTasks;
  for (const auto& [key, entry] : dictionary_task) {
    const auto [level, task, subTask] = key;
    if (level == levelId && task == taskId) subTasks.push_back(subTask);
  }
  return subTasks;
}

void GamesTaskVoiceController::AddTask(GAME_LIST levelId, int taskId, int subTaskId,
                                       VOICE_TYPE voice) {
  AddTask(levelId, taskId, subTaskId,
          {.list_Voice = {voice}, .bNotPlayDouble = false, .list_PopUpTutorialVoice = {voice}});
}

void GamesTaskVoiceController::AddTask(GAME_LIST levelId, int taskId, int subTaskId,
                                       const GamesTaskVoiceStruct& voices) {
  GamesTaskVoiceStruct& entry = *GetLevelTaskVoiceStruct(levelId, taskId, subTaskId, true);
  entry.list_Voice = voices.list_Voice;
  entry.bPlayFirstVoiceOneTime = voices.bPlayFirstVoiceOneTime;
  entry.bNotPlayDouble = voices.bNotPlayDouble;
  entry.list_PopUpTutorialVoice = voices.list_PopUpTutorialVoice;
}

}  // namespace orlo
