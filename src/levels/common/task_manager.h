#pragma once

#include <string>
#include <vector>

#include "levels/common/game_list.h"
#include "media/audio_ids.h"

namespace orlo {

/// Knows which task the child is at, and how it is said and explained.
class GamesTaskMeneger {
 public:
  /// Begins at task 1, subtask 1.
  static void LevelStart(GAME_LIST levelID);
  static void SetTask(int taskId, int subTaskId);
  static int GetTask();
  static int GetSubTask();

  /// Draws the task's next variant, so two calls may answer differently. `NONE` without a task.
  static VOICE_TYPE GetTutorialVoice();
  /// What the tutorial pop-up shows and says.
  static std::string GetTutorialText();
  static std::vector<VOICE_TYPE> GetTutorialVoicePopUp();
};

}  // namespace orlo
