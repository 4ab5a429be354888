/*
 * Sets up each round of the level and keeps its order. The difficulty gives the number of answers
 * and their range, and one list of answers goes to both the asteroids and the drones. The
 * asteroids move first, their arrival brings in the drones, and the last drone to leave starts the
 * closing voice, which has `OnRoundAudioComplete` as its callback. Touches reach the objects
 * through the touch controller's lists, after the base class has handled them.
 */
#include "levels/level07/general.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/touchable_object_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level07/objects.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

/// The answers never go above this, less one.
constexpr int kAnswerEnd = 18;

// `valueRange` holds the lowest and the highest answer wanted, both included, before `GetExersise`
// caps or widens it.
struct RoundShape {
  int count;
  Vec2 valueRange;
};

RoundShape ShapeOf(GAME_DIFFICULTY difficulty) {
  switch (difficulty) {
    case GAME_DIFFICULTY::FIRST:
      return {2, {2, 3}};
    case GAME_DIFFICULTY::EASY:
      return {3, {2, 6}};
    case GAME_DIFFICULTY::NORMAL:
      return {Random::Int(4, 5), {2, 9}};
    case GAME_DIFFICULTY::HARD:
      return {5, {2, 15}};
    case GAME_DIFFICULTY::EXPERT:
    case GAME_DIFFICULTY::PROFESSIONAL:
      return {5, {2, 18}};
  }
  // Reached only by a value outside the cases above. `GetExersise` then widens the range to 0 up
  // to 5, so five answers still fit.
  return {5, {0, 0}};
}

/// Calls `step` on each record of the list whose handler is one of the level's objects.
template <class Step>
void ForEachObject(const WatchList& list, Step step) {
  // Goes by index and copies each record, because a handler can take objects off the touch
  // controller, as `SelectRight` does, and a list that changes underneath would break an iterator
  // or a reference.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const WatchRecord record = list[i];
    if (auto* object = record->SelfComponent.As<Level_07_ObjectMain>()) step(*object);
  }
}

}  // namespace

// The exercise.

void Level_07_ExerciseController::Describe(TypeBuilder<Level_07_ExerciseController>& type) {
  type.Field("script_AsteroidController", &Level_07_ExerciseController::script_AsteroidController)
      .Field("script_DroneController", &Level_07_ExerciseController::script_DroneController);
}

std::vector<int> Level_07_ExerciseController::GetExersise(int count, Vec2 valueRange) {
  const int from = static_cast<int>(valueRange.x);
  // `upper` is one past the highest answer. For 2 to 3 it is 4; for 2 to 18 the cap makes it 18,
  // so the highest answer is 17.
  int upper = std::min(static_cast<int>(valueRange.y) + 1, kAnswerEnd);
  // Makes room for `count` different numbers: five answers from 2 to 3 move `upper` from 4 to 7,
  // giving 2 to 6.
  upper = std::max(upper, from + count);
  return UsefulFeatures::GenerateRandomList(from, upper, count);
}

void Level_07_ExerciseController::Generate() {
  const RoundShape shape = ShapeOf(GamesDifficultyAnalysis::GetLevelDifficulty());
  const std::vector<int> list_exersise = GetExersise(shape.count, shape.valueRange);
  // Must be set before the asteroids are sent off, since those already in place report at once.
  script_AsteroidController->OnObjectControllerMainShowComplete = {
      this, &Level_07_ExerciseController::OnAsteroidShowComplete};
  script_AsteroidController->Generate(list_exersise);
  script_DroneController->Generate(list_exersise);
}

void Level_07_ExerciseController::OnAsteroidShowComplete() {
  script_DroneController->MoveToStartPos();
}

void Level_07_ExerciseController::MoveToStartPos() { script_AsteroidController->MoveToStartPos(); }

// The level.

void Level_07_General::Describe(TypeBuilder<Level_07_General>& type) {
  type.Base<GamesMainClass>().Field("script_ExerciseController",
                                    &Level_07_General::script_ExerciseController);
}

Level_07_General* Level_07_General::Instance() {
  // The cast gives null while another level is in play.
  return dynamic_cast<Level_07_General*>(instance.get());
}

void Level_07_General::Init() {
  GamesMainClass::Init();
  // The hero floats on his rope, so he casts no shadow on the ground.
  script_BoyController->HideSlot("shadow");
  script_ExerciseController->script_DroneController->OnDroneControllerComplete = {
      this, &Level_07_General::OnDroneControllerComplete};
  script_ExerciseController->Generate();
}

void Level_07_General::StartLevel() {
  GamesMainClass::StartLevel();
  // `Init` has already dealt the first round, so only later rounds are dealt here; without the
  // test the first would be dealt twice.
  if (GamesDifficultyAnalysis::GetRoundPlayCount() != 0) script_ExerciseController->Generate();
  script_ExerciseController->script_AsteroidController->MoveToStartPos();
}

void Level_07_General::OnDroneControllerComplete() {
  AudioController::Instance().PlayVoice(
      VOICE_TYPE::WELL_DONE,
      {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

void Level_07_General::OnTouchDown() {
  GamesMainClass::OnTouchDown();
  ForEachObject(script_TouchableObjectController->List_touched_objects(),
                [](Level_07_ObjectMain& object) { object.OnTouchDown(); });
}

void Level_07_General::OnTouchUp() {
  GamesMainClass::OnTouchUp();
  ForEachObject(script_TouchableObjectController->List_untouched_objects(),
                [](Level_07_ObjectMain& object) { object.OnTouchUp(); });
}

void Level_07_General::OnMoveObject() {
  GamesMainClass::OnMoveObject();
  ForEachObject(script_TouchableObjectController->List_moving_objects(),
                [](Level_07_ObjectMain& object) { object.OnMove(); });
}

}  // namespace orlo
