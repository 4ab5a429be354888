/*
 * Runs the rounds of the level as a chain of callbacks from the constellation in play. A round
 * takes a random prefab, shows its stars, speaks the task while the lines are seen, and opens the
 * stars to touch once the lines have faded. When all pairs are joined, praise is spoken, and
 * OnRoundComplete then shows the figure. Whether `currentConstellations` is set decides which half
 * of OnRoundComplete runs, so it is cleared before the round is closed.
 */
#include "levels/level06/general.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/level06/constellation.h"
#include "levels/level06/level_configurator.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Self = Level_06_General;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

void Level_06_General::Describe(TypeBuilder<Level_06_General>& type) {
  type.Base<GamesMainClass>()
      .Field("script_TrayLine", &Self::script_TrayLine)
      .Field("list_ConstellationsPrefabs", &Self::list_ConstellationsPrefabs);
}

Level_06_General* Level_06_General::Instance() {
  // The cast gives null when the running level is of another class.
  return dynamic_cast<Level_06_General*>(instance.get());
}

void Level_06_General::Init() {
  ROUND_PLAY_COUNT = Level_06_LevelConfigurator::MAX_ROUND_COUNT;
  const std::vector<CONSTELLATION_TYPE> chosen =
      Level_06_LevelConfigurator::GetCollectConstellation();
  // Goes from the back, so that an erase shifts only entries already checked.
  for (auto i = std::ssize(list_ConstellationsPrefabs); i-- > 0;) {
    if (std::ranges::count(chosen, list_ConstellationsPrefabs[i]->selfConstellationType) == 0) {
      list_ConstellationsPrefabs.erase(list_ConstellationsPrefabs.begin() + i);
    }
  }
}

void Level_06_General::StartLevel() {
  GamesMainClass::StartLevel();
  // Needs at least one prefab left; OnConstellationsControllerComplete closes a round this way
  // only while the list is not empty.
  const int index = Random::Index(list_ConstellationsPrefabs.size());
  Level_06_ConstellationsController& constellation =
      Instantiate(*list_ConstellationsPrefabs[index]);
  currentConstellations = constellation;
  SpriteTexturesController::ChangeSkeletonTexture(
      constellation.script_ConstellationsAnim->skeletonAnimation);
  constellation.OnConstellationsControllerStarsShowComplete = {
      this, &Self::OnConstellationsControllerStarsShowComplete};
  constellation.OnConstellationsControllerLinesHideComplete = {
      this, &Self::OnConstellationsControllerLinesHideComplete};
  constellation.OnConstellationsControllerStarsConnectComplete = {
      this, &Self::OnConstellationsControllerStarsConnectComplete};
  constellation.OnConstellationsControllerComplete = {this,
                                                      &Self::OnConstellationsControllerComplete};
  constellation.node().SetParent(&node());
  // Taken out so that no prefab comes twice in a play, and so that an empty list marks the last
  // round. The constellation made from it lives on.
  list_ConstellationsPrefabs.erase(list_ConstellationsPrefabs.begin() + index);
  constellation.ShowStars();
}

void Level_06_General::OnConstellationsControllerStarsShowComplete() {
  // Names the base class because the override here calls StartLevel, which would bring in a second
  // constellation.
  if (GamesDifficultyAnalysis::GetRoundPlayCount() == 0) return GamesMainClass::PlayStartVoice();
  Sound().PlayVoice(VOICE_TYPE::LEVEL_06_TASK_1_1,
                    {.callback = {this, [this](const PlaySoundClass& voice, AUDIO_EVENT event) {
                                    OnStartVoicPlayComplete(voice, event);
                                  }}});
}

void Level_06_General::OnStartVoicPlayComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  // The voice may report after the back button or after the constellation is gone.
  if (isButtonBackClick || !currentConstellations) return;
  if (eventType == AUDIO_EVENT::play_start) {
    currentConstellations->ShowLines();
  } else if (eventType == AUDIO_EVENT::play_complete) {
    // Only half of the condition: HideLine also waits for the line timer, whichever ends first.
    currentConstellations->isShowLineVoiceComplete = true;
    currentConstellations->HideLine();
  }
}

void Level_06_General::OnConstellationsControllerLinesHideComplete() {
  OnTaskHelpRepeate();
  // Stars are watched for touches only from here, after the lines have faded.
  for (const Ref<Level_06_Star>& star : currentConstellations->List_Stars()) {
    script_TouchableObjectController->AddWatchObject(star->node(), star.get(),
                                                     touchType::touchTestBy_collider);
  }
}

void Level_06_General::OnConstellationsControllerStarsConnectComplete() {
  TaskHelpTimerStop();
  Sound().PlayVoice(
      VOICE_TYPE::WELL_DONE,
      {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

void Level_06_General::OnRoundComplete() {
  if (!currentConstellations) return GamesMainClass::OnRoundComplete();
  // Drops a call still waiting under this name, which would store and show the same constellation
  // again.
  CancelCalls("OnRoundComplete");
  GamesConfig::SetCollectConstellations(currentConstellations->selfConstellationType,
                                        GamesDifficultyAnalysis::GetRoundPlayCount());
  currentConstellations->ShowConstellation();
}

void Level_06_General::OnConstellationsControllerComplete() {
  Destroy(currentConstellations->node());
  // Must come before OnRoundComplete, which would otherwise show the figure again instead of
  // closing the round.
  currentConstellations = nullptr;
  // Starting with three prefabs, two and then one are left after the first rounds, which close
  // here; after the third none is left, and the praise and the happy boy follow.
  if (!list_ConstellationsPrefabs.empty()) return OnRoundComplete();
  Sound().PlayVoice(VOICE_TYPE::WELL_DONE,
                    {.callback = {this, &GamesMainClass::OnRoundAudioComplete}});
  if (script_BoyController) script_BoyController->PlayAnim(BoyController::ANIMATION_TYPE::HAPPY);
}

}  // namespace orlo
