/*
 * Runs the watering step: a hand slides in from the side with a can, and dragging the can over a
 * pot pours drops that make its plant grow. Touching the can tilts it and sends the hand off,
 * moving it picks the pot below and starts or stops the spout, and releasing it straightens it and
 * calls the hand back. The spout runs on a repeating timer whose ticks send pooled drops and grow
 * the pot. Once the can is back in the hand and the garden reports itself grown, the hand leaves
 * for the last time.
 */
#include "levels/level10/water.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/picking.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/task_manager.h"
#include "levels/level10/garden.h"
#include "levels/level10/general.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Water = Level_10_WaterController;
using Can = Level_10_WateringPot;
using Drops = Level_10_WateringPotWatering;
using Drop = Level_10_WaterDrop;
using POT_ROTATE_STATUS = Level_10_WateringPot::POT_ROTATE_STATUS;

constexpr float kHandSpeed = 600;
constexpr float kHandShownInside = 70;
constexpr float kHandHiddenOutside = 540;
constexpr float kTiltAngle = 45;
constexpr float kTiltSpeed = 100;
constexpr float kReturnSpeed = 900;
constexpr float kDropEvery = 0.15f;
// The fall of a drop that finds no collider of its pot below; the sideways part applies to the
// other drops too.
constexpr Vec2 kDropFall{-20, -200};
constexpr float kDropSpeed = 300;

AudioController& Sound() { return AudioController::Instance(); }
Level_10_General& Level() { return *Level_10_General::Instance(); }

}  // namespace

// A drop.

void Drop::Describe(TypeBuilder<Drop>& type) {
  type.Field("script_SpriteRender", &Drop::script_SpriteRender)
      .Method("OnMoveComplete", &Drop::OnMoveComplete)
      .Method("OnColorUpdate", &Drop::OnColorUpdate);
}

void Drop::OnCreate() { SpriteTexturesController::ChangeAllSpriteRenderTexture(node()); }

// Scales colour and alpha together, so 1 shows the drop fully and 0 hides it.
void Drop::OnColorUpdate(float v) {
  if (script_SpriteRender && script_SpriteRender->selfSprite) {
    script_SpriteRender->selfSprite->color = {v, v, v, v};
  }
}

// Casts straight down for the pot's own collider and lands on it. From (100, 300) the default
// target is (80, 100); a hit at y 150 makes it (80, 150), about 151 units away and so about 0.5 s
// of fall.
void Drop::Move(Level_10_PlantPotController* plant) {
  const Vec3 from = node().Position();
  Vec2 target = Vec2(from) + kDropFall;
  for (const ColliderHit& hit : Picking::CastAll(from, {0, -1})) {
    // Without a pot, whatever lies below ends the drop at once; with nothing below, it makes the
    // default fall.
    if (!plant) return OnMoveComplete();
    if (hit.collider && &hit.collider->node() == &plant->node()) {
      target.y = hit.point.y;
      break;
    }
  }
  // A drop from the pool was left at 0 by its last fall and would stay invisible without this.
  OnColorUpdate(1);
  script_SpriteRender->SetTextureByName("Level10_Water_Drop_" + std::to_string(Random::Int(1, 3)));
  const float time = glm::distance(Vec2(from), target) / kDropSpeed;
  Tween::MoveTo(node(), {.x = target.x, .y = target.y})
      .Time(time)
      .Ease(Ease::Linear)
      .OnComplete(this, &Drop::OnMoveComplete);
  // Shares its time with the fall, and the easing keeps the drop visible until shortly before it
  // lands.
  Tween::Value(node(), 1.0f, 0.0f)
      .Time(time)
      .Ease(Ease::InExpo)
      .OnUpdate(this, &Drop::OnColorUpdate);
}

// Stops the remaining tween first, so that the fade cannot go on changing a drop that is already
// back in the pool.
void Drop::OnMoveComplete() {
  Tween::Stop(node());
  OnColorUpdate(0);
  node().SetActive(false);
  if (ObjectPool) ObjectPool->addObject(*this);
}

// The spout.

void Drops::Describe(TypeBuilder<Drops>& type) {
  type.Base<ObjectPoolControllerList>()
      .Field("list_Holes", &Drops::list_Holes)
      .Method("WateringTimer", &Drops::WateringTimer);
}

// Runs on every move over a pot once the can is tilted. The pot is updated each time, but the
// early return keeps a second timer chain from starting beside the first.
void Drops::StartWatering(Level_10_PlantPotController* plant) {
  wateringPlantPot = plant;
  if (isWatering) return;
  if (!Sound().IsSoundPlayNow(SOUND_TYPE::Level_10_Watering)) {
    Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Watering, {.isLoop = true});
  }
  isWatering = true;
  WateringTimer();
}

// Cancelling removes the waiting tick; the flag keeps a tick already under way from scheduling the
// next one.
void Drops::StopWatering() {
  Sound().FadeSoundOut(SOUND_TYPE::Level_10_Watering, 0);
  isWatering = false;
  CancelCalls("WateringTimer");
}

void Drops::WateringTimer() {
  const int holes = static_cast<int>(list_Holes.size());
  if (holes > 0) {
    // Hole indices are used up from the front, and a new list is drawn when none is left.
    if (list_rnd_hole.empty()) list_rnd_hole = UsefulFeatures::GenerateRandomList(0, holes, holes);
    Drop& drop = getObject<Drop>();
    drop.node().SetParent(&node(), Keep::WorldPose);
    drop.node().SetPosition(list_Holes[list_rnd_hole.front()]->Position());
    drop.Move(wateringPlantPot.get());
    list_rnd_hole.erase(list_rnd_hole.begin());
  }
  // Growth does not depend on a drop being sent. The first tick comes at once, so a second of
  // steady pouring gives seven steps, at 0, 0.15 and so on to 0.9 s.
  if (wateringPlantPot) wateringPlantPot->OnGrow();
  if (isWatering) CallAfter("WateringTimer", kDropEvery);
}

// The can.

void Can::Describe(TypeBuilder<Can>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_WateringPotWatering", &Can::script_WateringPotWatering)
      .Method("OnPotRotateDownComplete", &Can::OnPotRotateDownComplete)
      .Method("OnPotRotateUpComplete", &Can::OnPotRotateUpComplete);
}

void Can::OnCreate() { startLocalPos = node().LocalPosition(); }

void Can::OnTouchDown(WatchTouchableObjects&) {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Item_Tap);
  Level().TaskHelpTimerStop();
  // The can may still be flying back to the hand; its completion would otherwise mark it as held
  // while the finger has it.
  Tween::Stop(node());
  // Detached before the hand moves off, or the can would be carried away with it.
  node().SetParent(nullptr, Keep::WorldPose);
  Water& water = *Level().script_WaterController;
  water.SetHandStatus(true);
  water.Hide(false);
  PotRotateDown();
}

// Tests where the can is now, not newPos, which is passed through unchanged. Going straight from
// one pot to another switches the target without stopping the flow; leaving all pots stops it.
Vec3 Can::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  const Vec2 at = node().Position();
  Level_10_PlantPotController* found = nullptr;
  for (const Ref<Level_10_PlantPotController>& pot :
       Level().script_GardenController->list_PotController) {
    if (pot && pot->CheckWatering(at)) {
      found = pot.get();
      break;
    }
  }
  if (found) {
    wateringPlant = found;
    WateringStart();
  } else if (wateringPlant) {
    WateringStop();
    wateringPlant = nullptr;
  }
  return newPos;
}

void Can::OnTouchUp(WatchTouchableObjects&) {
  Level().TaskHelpTimerStart();
  WateringStop();
  wateringPlant = nullptr;
  // Must come before AddWateringPotToHand: PotRotateUp stops the tweens on the can's node and
  // would cancel the flight home.
  PotRotateUp();
  Level().script_WaterController->AddWateringPotToHand();
}

// While the status is inprogress, WateringStart does nothing, so pouring begins with the first
// move after the tilt ends. From upright that takes 0.45 s, 45 degrees at 100 a second.
void Can::PotRotateDown() {
  potRotateStatus = POT_ROTATE_STATUS::inprogress;
  Tween::Stop(node());
  Tween::RotateTo(node(), {.z = kTiltAngle})
      .Speed(kTiltSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Can::OnPotRotateDownComplete);
}

void Can::PotRotateUp() {
  potRotateStatus = POT_ROTATE_STATUS::inprogress;
  Tween::Stop(node());
  Tween::RotateTo(node(), {.z = 0})
      .Speed(kTiltSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Can::OnPotRotateUpComplete);
}

void Can::OnPotRotateDownComplete() { potRotateStatus = POT_ROTATE_STATUS::down; }
void Can::OnPotRotateUpComplete() { potRotateStatus = POT_ROTATE_STATUS::up; }

void Can::WateringStart() {
  if (potRotateStatus == POT_ROTATE_STATUS::down) {
    script_WateringPotWatering->StartWatering(wateringPlant.get());
  }
}

void Can::WateringStop() { script_WateringPotWatering->StopWatering(); }

// The hand.

void Water::Describe(TypeBuilder<Water>& type) {
  type.Base<Level_10_TaskManager>()
      .Field("handContainerGO", &Water::handContainerGO)
      .Field("spriteHandOpen", &Water::spriteHandOpen)
      .Field("spriteHandClose", &Water::spriteHandClose)
      .Field("script_WateringPot", &Water::script_WateringPot)
      .Method("OnShowComplete", &Water::OnShowComplete)
      .Method("OnWateringPotToHandComplete", &Water::OnWateringPotToHandComplete);
}

// Both positions follow the right edge of the view. With a camera 1000 wide the hand shows at 570
// and hides at 1040, a trip of about 0.8 s.
float Water::GetShowPosX() { return UsefulFeatures::CameraSize().x * 0.5f + kHandShownInside; }
float Water::GetHidePosX() { return UsefulFeatures::CameraSize().x * 0.5f + kHandHiddenOutside; }

void Water::OnCreate() { handContainerGO->SetX(GetHidePosX()); }

// Only the opening call has a sound and a completion that registers the can; a return for the
// released can just moves the hand.
void Water::Show(bool isStart) {
  if (isStart) Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  auto move = Tween::MoveTo(*handContainerGO, {.x = GetShowPosX()});
  move.Speed(kHandSpeed).Ease(Ease::OutSine);
  if (isStart) move.OnComplete(this, &Water::OnShowComplete);
}

void Water::OnShowComplete() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(*script_WateringPot);
  const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
  if (!Sound().IsVoicePlayNow(voice)) Sound().PlayVoice(voice);
  Level().TaskHelpTimerStart();
}

// With false, the hand steps aside while the can is dragged. With true it leaves for good: this
// needs the can in the hand, and isHideComplete then turns later calls away.
void Water::Hide(bool isComplete) {
  if (isHideComplete) return;
  if (isComplete) {
    if (!isWateringPotInHand) return;
    Sound().PlaySoundEffect(SOUND_TYPE::Common_Hide);
    GamesMainTouchableController::SceneTouches().RemoveWatchObject(script_WateringPot->node());
    isHideComplete = true;
    Level().TaskHelpTimerStop();
  }
  auto move = Tween::MoveTo(*handContainerGO, {.x = GetHidePosX()});
  move.Speed(kHandSpeed).Ease(Ease::InSine);
  if (isComplete) move.OnComplete(this, &Water::OnHideComplete);
}

void Water::SetHandStatus(bool isOpen) {
  spriteHandOpen->node().SetActive(isOpen);
  spriteHandClose->node().SetActive(!isOpen);
  isWateringPotInHand = !isOpen;
}

void Water::AddWateringPotToHand() {
  Show(false);
  Node& can = script_WateringPot->node();
  // The can joins the hand before the tween starts, because its home is in the hand's local space
  // and the hand is moving at the same time.
  can.SetParent(handContainerGO.get(), Keep::WorldPose);
  const Vec3 home = script_WateringPot->StartLocalPos();
  Tween::MoveTo(can, {.x = home.x, .y = home.y}, Space::Local)
      .Speed(kReturnSpeed)
      .Ease(Ease::Linear)
      .OnComplete(this, &Water::OnWateringPotToHandComplete);
}

void Water::OnWateringPotToHandComplete() {
  // Must precede the final Hide, which refuses while the can is not marked as in the hand.
  SetHandStatus(false);
  Node& can = script_WateringPot->node();
  const Vec3 at = can.LocalPosition();
  // The flight set only x and y, so the depth is put back here.
  can.SetLocalPosition({at.x, at.y, script_WateringPot->StartLocalPos().z});
  if (Level().script_GardenController->IsGrow()) Hide(true);
}

}  // namespace orlo
