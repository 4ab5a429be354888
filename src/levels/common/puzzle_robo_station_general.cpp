/*
 * Runs the rounds of a station level on top of Puzzle_General. StartLevel puts a finished object
 * to use or, when there is none, calls RestartLevel, which either wins the level or lays out the
 * next object. The hologram's light is switched along with the object's outline.
 */
#include "levels/common/puzzle_robo_station_general.h"

#include "engine/scene/describe.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/puzzle_hologram_controller.h"
#include "levels/common/task_manager.h"

namespace orlo {

void Puzzle_RoboStationGeneral::Describe(TypeBuilder<Puzzle_RoboStationGeneral>& type) {
  type.Base<Puzzle_General>()
      .Field("script_HologramController", &Puzzle_RoboStationGeneral::script_HologramController)
      .Field("puzzleObjectShowPos", &Puzzle_RoboStationGeneral::puzzleObjectShowPos);
}

void Puzzle_RoboStationGeneral::StartLevel() {
  objectToCollect ? SetObjectToPlayPosition() : RestartLevel();
}

void Puzzle_RoboStationGeneral::SetTaskNumber() { GamesTaskMeneger::SetTask(1, 1); }

void Puzzle_RoboStationGeneral::RestartLevel() {
  SetTaskNumber();
  if (GamesDifficultyAnalysis::GetRoundPlayCount() >= ROUND_PLAY_COUNT) {
    // Names the base class on purpose: this class's own OnGameComplete leads to StartLevel, which
    // would use the finished object again instead of winning.
    return GamesMainClass::OnGameComplete();
  }
  SetObjectToCollect();
  GenerateLevelParts();
}

void Puzzle_RoboStationGeneral::ObjectToCollectShowShadow(float delay, float time) {
  objectToCollect->node().SetPosition(puzzleObjectShowPos->Position());
  // Gets no delay, so the light starts to rise at once, even when the outline is told to wait.
  script_HologramController->Show(time);
  Puzzle_General::ObjectToCollectShowShadow(delay, time);
}

void Puzzle_RoboStationGeneral::ObjectToCollectHideShadow(float time) {
  script_HologramController->Hide(time);
  Puzzle_General::ObjectToCollectHideShadow(time);
}

}  // namespace orlo
