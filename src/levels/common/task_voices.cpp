/*
 * Holds the spoken variants of each task and decides which one is said next. Registration stores
 * one function per level in a shared map, and the constructor runs those functions to fill its own
 * table through AddTask. A request looks up the entry by level, task and subtask and lets it draw.
 * The entry remembers its last voice and whether it has been asked before, so requests change the
 * table until StartLevel resets that state.
 */
#include "levels/common/task_voices.h"

#include <utility>

#include "engine/base/random.h"

namespace orlo {

// With voices A, B, C and both bPlayFirstVoiceOneTime and bNotPlayDouble set, the first request
// gives A, the second B or C, and after B only C is left.
VOICE_TYPE GamesTaskVoiceStruct::Draw() {
  if (list_Voice.empty()) return VOICE_TYPE::NONE;
  // The first request is spent here even when bStartWithFirstVoice is false and the voice is then
  // drawn at random.
  const bool isFirstRequest = std::exchange(isPlayFirst, false);
  if (isFirstRequest && bStartWithFirstVoice) return prevPlayVoice = list_Voice.front();

  std::vector<VOICE_TYPE> choices = list_Voice;
  if (bPlayFirstVoiceOneTime && !isFirstRequest && choices.size() > 1)
    choices.erase(choices.begin());
  if (bNotPlayDouble) std::erase(choices, prevPlayVoice);
  // The filters can leave nothing, as with a single voice that was just played. The previous voice
  // is then repeated, so a task that has voices does not fall silent.
  if (!choices.empty()) prevPlayVoice = Random::Pick(choices);
  return prevPlayVoice;
}

namespace {

/// Each level's rows, as its registration handed them over.
std::map<GAME_LIST, GamesTaskVoiceController::LevelTasks> levelTasks;

}  // namespace

void GamesTaskVoiceController::SetLevelTasks(GAME_LIST levelId, LevelTasks tasks) {
  // Registering a level again replaces its function. Tables that are already built keep their
  // rows.
  levelTasks[levelId] = tasks;
}

GamesTaskVoiceController::GamesTaskVoiceController() {
  for (const auto& [level, tasks] : levelTasks) tasks(*this);
}

void GamesTaskVoiceController::StartLevel(GAME_LIST levelId) {
  for (int task : GetTaskKeyArr(levelId)) {
    for (int subTask : GetSubTaskKeyArr(levelId, task)) {
      // The keys come from the table itself, so this lookup finds an existing entry and does not
      // insert one.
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
  // Without ifNullCreate the key is tested first, because operator[] would insert an empty entry
  // for an unknown task.
  return ifNullCreate || dictionary_task.contains(key) ? &dictionary_task[key] : nullptr;
}

std::vector<int> GamesTaskVoiceController::GetTaskKeyArr(GAME_LIST levelId) const {
  std::vector<int> tasks;
  for (const auto& [key, entry] : dictionary_task) {
    const auto [level, task, subTask] = key;
    // The map sorts by level, task, then subtask, so equal tasks are neighbours and comparing with
    // the last one is enough. Keys (1,1), (1,2), (2,1) of a level give 1, 2.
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
  // Copies field by field and leaves bStartWithFirstVoice, prevPlayVoice and isPlayFirst as they
  // are. Adding a task again therefore changes its voices but not its progress.
  GamesTaskVoiceStruct& entry = *GetLevelTaskVoiceStruct(levelId, taskId, subTaskId, true);
  entry.list_Voice = voices.list_Voice;
  entry.bPlayFirstVoiceOneTime = voices.bPlayFirstVoiceOneTime;
  entry.bNotPlayDouble = voices.bNotPlayDouble;
  entry.list_PopUpTutorialVoice = voices.list_PopUpTutorialVoice;
}

}  // namespace orlo
