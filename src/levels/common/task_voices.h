#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "levels/common/game_list.h"
#include "media/audio_ids.h"

namespace orlo {

/// The ways of saying one task, and the rules for their order.
struct GamesTaskVoiceStruct {
  std::vector<VOICE_TYPE> list_Voice{};
  /// The first variant is an introduction, never drawn after the first request.
  bool bPlayFirstVoiceOneTime = false;
  bool bStartWithFirstVoice = true;
  /// No variant comes twice in a row.
  bool bNotPlayDouble = true;
  std::vector<VOICE_TYPE> list_PopUpTutorialVoice{};

  VOICE_TYPE prevPlayVoice = VOICE_TYPE::NONE;
  bool isPlayFirst = true;

  /// The next variant; `NONE` when there are none.
  VOICE_TYPE Draw();
};

/// The table of every level's spoken tasks. Each level's registration hands over its own rows.
class GamesTaskVoiceController {
 public:
  /// Adds a level's rows with `AddTask`.
  using LevelTasks = void (*)(GamesTaskVoiceController& table);

  /// For a level's registration: its rows, in every table built from then on.
  static void SetLevelTasks(GAME_LIST levelId, LevelTasks tasks);

  /// The table of the levels registered so far.
  GamesTaskVoiceController();

  /// Makes each of the level's tasks begin with its first variant again.
  void StartLevel(GAME_LIST levelId);
  /// Draws a variant; `NONE` for a task that is not in the table.
  VOICE_TYPE GetLevelTaskVoice(GAME_LIST levelId, int taskId, int subTaskId);
  GamesTaskVoiceStruct* GetLevelTaskVoiceStruct(GAME_LIST levelId, int taskId, int subTaskId,
                                                bool ifNullCreate = false);
  std::vector<int> GetTaskKeyArr(GAME_LIST levelId) const;
  std::vector<int> GetSubTaskKeyArr(GAME_LIST levelId, int taskId) const;

  /// A task with one voice, which the tutorial speaks too.
  void AddTask(GAME_LIST levelId, int taskId, int subTaskId, VOICE_TYPE voice);
  /// Takes the voices and their rules, except that every task starts with its first variant.
  void AddTask(GAME_LIST levelId, int taskId, int subTaskId, const GamesTaskVoiceStruct& voices);

 private:
  /// By level, task and subtask.
  std::map<std::tuple<GAME_LIST, int, int>, GamesTaskVoiceStruct> dictionary_task;
};

}  // namespace orlo
