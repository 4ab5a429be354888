/*
 * Runs the planting step: a hand slides in with seeds, a touch on the open hand starts a drag of
 * the nearest seed, and a release over a free pot plants it. Show starts the slide, and its
 * completion registers the hand for touches and reveals the seeds. A planted seed takes itself off
 * the controller's list, and when the list is empty the hand closes and slides out, ending in
 * OnHideComplete.
 */
#include "levels/level10/seeds.h"

#include <limits>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {
namespace {

using Seeds = Level_10_SeedsController;
using PLANT_TYPE = Level_10_Plant::PLANT_TYPE;

constexpr float kHandInY = -450;
constexpr float kHandOutY = -690;
constexpr float kHandSeconds = 1;
constexpr float kCloseDelay = 0.5f;
constexpr float kDraggedZ = -10;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

// A seed.

void Level_10_Seed::Describe(TypeBuilder<Level_10_Seed>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_SpriteRender", &Level_10_Seed::script_SpriteRender)
      .Field("selfPlantType", &Level_10_Seed::selfPlantType);
}

// The place a seed goes back to when it is dropped where it cannot be planted.
void Level_10_Seed::OnCreate() { startLocalPos = node().LocalPosition(); }

void Level_10_Seed::SetSelfPlantType(PLANT_TYPE type) {
  selfPlantType = type;
  SetType();
}

void Level_10_Seed::SetType() {
  script_SpriteRender->SetTextureByName(
      selfPlantType == PLANT_TYPE::Strawberry ? "Level10_Seed_Strawberry" : "Level10_Seed_");
}

// The first pot whose CheckSeed accepts the point decides the outcome. If that pot already has a
// plant, the seed returns to the hand and no later pot is tried.
void Level_10_Seed::OnTouchUp(WatchTouchableObjects&) {
  Level_10_General& level = *Level_10_General::Instance();
  // Started before RemoveSeed, because removing the last seed calls Hide, which stops this timer
  // again.
  level.TaskHelpTimerStart();
  const Vec2 at = node().Position();
  Level_10_PlantPotController* pot = nullptr;
  for (const Ref<Level_10_PlantPotController>& each :
       level.script_GardenController->list_PotController) {
    if (each && each->CheckSeed(at)) {
      pot = each.get();
      break;
    }
  }
  if (!pot || pot->script_Plant) return node().SetLocalPosition(startLocalPos);
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Seed_True);
  Sound().PlayVoice(VOICE_TYPE::TRUE);
  // The list must let go of the seed while it still exists, since RemoveSeed needs its address and
  // its node; destruction comes last because selfPlantType is still read below.
  level.script_SeedsController->RemoveSeed(*this);
  pot->OnPlant(selfPlantType);
  pot->OnGrow();
  level.script_TaskController->Complete(*pot);
  Destroy(&node());
}

// The hand.

void Seeds::Describe(TypeBuilder<Seeds>& type) {
  type.Base<Level_10_TaskManager>()
      .Field("handContainerGO", &Seeds::handContainerGO)
      .Field("spriteHandOpen", &Seeds::spriteHandOpen)
      .Field("spriteHandClose", &Seeds::spriteHandClose)
      .Field("seedsGO", &Seeds::seedsGO)
      .Field("list_PointStartPos", &Seeds::list_PointStartPos)
      .Method("OnShowComplete", &Seeds::OnShowComplete)
      .Method("SetHandClose", &Seeds::SetHandClose);
}

void Seeds::OnCreate() {
  list_Seeds.clear();
  // Inactive seeds are included, so the list does not depend on which of them are showing at this
  // moment.
  for (Level_10_Seed* seed : seedsGO->GetAllBelow<Level_10_Seed>(Inactive::Include)) {
    list_Seeds.emplace_back(seed);
  }
  seedsGO->SetActive(false);
  SetHandClose();
}

// A random start point also gives the hand its scale. With no start points the hand rises from
// wherever it stands.
void Seeds::Show() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  if (!list_PointStartPos.empty()) {
    const Node& start = *Random::Pick(list_PointStartPos);
    handContainerGO->SetPosition(start.Position());
    handContainerGO->SetLocalScale(start.LocalScale());
  }
  Tween::MoveTo(*handContainerGO, {.y = kHandInY})
      .Time(kHandSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Seeds::OnShowComplete);
}

// The hand is registered here and not in Show, so it cannot be touched through this record while
// still sliding in.
void Seeds::OnShowComplete() {
  Level_10_General& level = *Level_10_General::Instance();
  GamesMainTouchableController::SceneTouches().AddWatchObject(
      spriteHandOpen->node(), this, touchType::touchTestBy_SpriteRender, false);
  const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
  if (!Sound().IsVoicePlayNow(voice)) Sound().PlayVoice(voice);
  level.TaskHelpTimerStart();
  SetHandOpen();
  seedsGO->SetActive(true);
}

// Compares flat distances to the touch point. With seeds 50 and 30 away, best goes from infinity
// to 50 to 30, and the second is taken; on a tie the earlier one stays.
void Seeds::OnTouchDown(WatchTouchableObjects& watchObj) {
  Level_10_Seed* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<Level_10_Seed>& seed : list_Seeds) {
    if (!seed) continue;
    const float distance =
        glm::distance(Vec2(seed->node().Position()), Vec2(watchObj.PointTouchDown));
    if (distance < best) {
      best = distance;
      nearest = seed.get();
    }
  }
  if (!nearest) return;
  Level_10_General::Instance()->TaskHelpTimerStop();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Item_Tap);
  // The touch began on the hand, so a new record is made for the seed, and the finger's id is
  // copied to let the same finger carry it on.
  auto record = std::make_shared<WatchTouchableObjects>(
      nearest->node(), touchType::touchTestBy_mesh, nearest, true, kDraggedZ);
  record->TouchFingerId = watchObj.TouchFingerId;
  GamesMainTouchableController::SceneTouches().AddMovingObjectToList(record);
}

void Seeds::RemoveSeed(Level_10_Seed& seed) {
  std::erase_if(list_Seeds, [&](const Ref<Level_10_Seed>& each) { return each.get() == &seed; });
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  touches.RemoveWatchObject(seed.node());
  // While seeds remain, the hand stays open and touchable.
  if (!list_Seeds.empty()) return;
  touches.RemoveWatchObject(spriteHandOpen->node());
  Hide();
}

void Seeds::Hide() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Hide);
  Level_10_General::Instance()->TaskHelpTimerStop();
  // Called by the name registered in Describe, so the two must match. At 0.5 s the fist closes
  // halfway through the one-second slide, while the seeds vanish at once.
  CallAfter("SetHandClose", kCloseDelay);
  seedsGO->SetActive(false);
  Tween::MoveTo(*handContainerGO, {.y = kHandOutY})
      .Time(kHandSeconds)
      .Ease(Ease::InBack)
      .OnComplete(this, &Seeds::OnHideComplete);
}

void Seeds::SetHandOpen() {
  spriteHandOpen->node().SetActive(true);
  spriteHandClose->node().SetActive(false);
}

void Seeds::SetHandClose() {
  spriteHandOpen->node().SetActive(false);
  spriteHandClose->node().SetActive(true);
}

void Seeds::SetPlantsType(PLANT_TYPE type) {
  for (const Ref<Level_10_Seed>& seed : list_Seeds) {
    if (seed) seed->SetSelfPlantType(type);
  }
}

}  // namespace orlo
