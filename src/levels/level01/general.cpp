/*
 * Leads the level through two phases, told apart by the cart's CurrentTask. At first the stars are
 * only touched, and each touch goes to the star controller. When that reports that the numbers are
 * shown, the cart sets its task and the stars become movable. From then on a released star is
 * either loaded into the cart or put back. The star controller's second report closes the round
 * with praise, whose end calls OnRoundAudioComplete.
 */
#include "levels/level01/general.h"

#include "engine/scene/describe.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/task_manager.h"
#include "levels/level01/cart.h"
#include "levels/level01/cart_shine.h"
#include "levels/level01/star.h"
#include "levels/level01/star_controller.h"
#include "media/audio_controller.h"

namespace orlo {

void Level_01_General::Describe(TypeBuilder<Level_01_General>& type) {
  type.Base<GamesMainClass>().Field("script_StarController",
                                    &Level_01_General::script_StarController);
}

Level_01_Cart& Level_01_General::Cart() const { return *script_StarController->script_Cart; }

bool Level_01_General::IsLoading() const {
  return Cart().CurrentTask != Level_01_Cart::LEVEL_TASK::none;
}

void Level_01_General::OnStart() {
  GamesMainClass::OnStart();
  script_StarController->OnStarControllerShowNumberComplete = {
      this, &Level_01_General::OnStarControllerShowNumberComplete};
  script_StarController->OnStarControllerFallComplete = {
      this, &Level_01_General::OnStarControllerFallComplete};
}

void Level_01_General::StartLevel() {
  GamesMainClass::StartLevel();
  // Puts the level back into its first phase, since the cart still holds the task of the round
  // before.
  Cart().CurrentTask = Level_01_Cart::LEVEL_TASK::none;
  script_StarController->GenerateStars(GamesDifficultyAnalysis::GetLevelDifficulty());
  // The stars are watched only after GenerateStars, which must have filled the list by then.
  for (const Ref<Level_01_Star>& star : script_StarController->List_Stars()) {
    script_TouchableObjectController->AddWatchObject(star->node(), star.get(),
                                                     touchType::touchTestBy_polygonCollider);
  }
}

void Level_01_General::OnTouchDown() {
  GamesMainClass::OnTouchDown();
  bool isFirst = true;
  ForEachHandler<Level_01_Star>(script_TouchableObjectController->List_touched_objects(),
                                [&](Level_01_Star& star, WatchTouchableObjects&) {
                                  // Several stars can be touched at once. The help timer is
                                  // handled for the first of them only, but every touched star is
                                  // passed on.
                                  if (std::exchange(isFirst, false)) {
                                    IsLoading() ? TaskHelpTimerStop() : TaskHelpTimerStart();
                                  }
                                  script_StarController->OnStarTouch(star);
                                });
}

void Level_01_General::OnStarControllerShowNumberComplete() {
  // GenerateTask makes IsLoading true, so a repeated report does not ask for the task a second
  // time.
  if (IsLoading()) return;
  TaskHelpTimerStart();
  Cart().GenerateTask(GamesDifficultyAnalysis::GetLevelDifficulty());
  for (const WatchRecord& record : script_TouchableObjectController->List_objects()) {
    // Watched objects that are not stars keep their setting.
    if (record->SelfComponent.As<Level_01_Star>()) record->IsMoving = true;
  }
}

void Level_01_General::OnTouchUp() {
  GamesMainClass::OnTouchUp();
  const WatchList& released = script_TouchableObjectController->List_untouched_objects();
  if (!IsLoading() || released.empty()) return;
  // Only the first released object counts. If it is not a star, nothing happens, even when a star
  // was let go at the same moment.
  const WatchRecord record = released.front();
  Level_01_Star* star = record->SelfComponent.As<Level_01_Star>();
  if (!star) return;

  // The timer was stopped when the star was picked up, so it runs again whether the star hits or
  // misses.
  TaskHelpTimerStart();
  if (!Cart().IsStarIntersect(*star)) {
    // A miss costs nothing: the star returns to where the drag began and can be tried again.
    star->node().SetPosition(record->PointStartPosition);
    return;
  }
  // No longer watched before the cart moves it, so the child cannot drag it out of the running
  // tween.
  script_TouchableObjectController->RemoveWatchObject(star->node());
  Cart().AddStar(*star);
  AudioController::Instance().PlayVoice(VOICE_TYPE::TRUE);
  script_BoyController->PlayAnim(BoyController::ANIMATION_TYPE::TRUE);
}

void Level_01_General::OnStarControllerFallComplete() {
  // Back to the first task before the praise, so the task is already reset when the callback runs.
  GamesTaskMeneger::SetTask(1, 1);
  AudioController::Instance().PlayVoice(
      VOICE_TYPE::WELL_DONE,
      {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
  Cart().script_CartShineController->Hide();
}

}  // namespace orlo
