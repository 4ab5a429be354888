/*
 * Lets the child drag a lamp over the plants to ripen their fruit. Show lowers the lamp, and
 * OnShowComplete records its home place before it can be touched. While it is held, its collider
 * is on and trigger contacts go through CheckPlants to the plant's OnRipen. A release puts the
 * light out and glides the lamp home, where OnPositionBackComplete calls Hide if the garden is
 * ripe.
 */
#include "levels/level10/lamp.h"

#include "engine/animation/bone_link.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "levels/level10/garden.h"
#include "levels/level10/general.h"
#include "levels/level10/product.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {
namespace {

using Lamp = Level_10_Lamp;
using Light = Level_10_LightController;

constexpr float kShownY = 280;
constexpr float kGoneY = 475;
constexpr float kMoveSpeed = 200;
constexpr float kLowestY = -100;
constexpr float kReturnSpeed = 500;

AudioController& Sound() { return AudioController::Instance(); }
Level_10_General& Level() { return *Level_10_General::Instance(); }

}  // namespace

// The lamp.

void Lamp::Describe(TypeBuilder<Lamp>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_spriteLamp", &Lamp::script_spriteLamp)
      .Field("script_spriteLight", &Lamp::script_spriteLight)
      .Field("emitorGO", &Lamp::emitorGO)
      .Field("selfPolygonCollider2D", &Lamp::selfPolygonCollider2D)
      .Method("OnPositionBackUpdate", &Lamp::OnPositionBackUpdate)
      .Method("OnPositionBackComplete", &Lamp::OnPositionBackComplete);
}

// Has to run when the lamp has finished coming down, as the place it has now becomes the one it
// returns to and leaves from.
void Lamp::Init() { startLocalPos = node().LocalPosition(); }

void Lamp::Turn(bool isTurn) {
  // The collider follows the light, so an unlit lamp gliding home doesn't go on touching fruit.
  selfPolygonCollider2D->SetEnabled(isTurn);
  if (script_spriteLight && script_spriteLight->selfSprite) {
    script_spriteLight->selfSprite->SetEnabled(isTurn);
  }
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Lamp);
  script_spriteLamp->SetTextureByName(isTurn ? "Level10_Led_On" : "Level10_Led_Off");
}

void Lamp::OnTouchDown(WatchTouchableObjects&) {
  isHeld_ = true;
  // A lamp caught on its way home would otherwise be pulled on by the glide while it is dragged.
  Tween::Stop(node());
  Level().TaskHelpTimerStop();
  Turn(true);
}

// Only the lower side is limited: a y of -250 becomes -100, while x and upward moves stay free.
Vec3 Lamp::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  if (newPos.y < kLowestY) newPos.y = kLowestY;
  return newPos;
}

void Lamp::OnTouchUp(WatchTouchableObjects&) {
  // Releases outside the lamp arrive here too, so one without a matching hold is ignored.
  if (!isHeld_) return;
  isHeld_ = false;
  Turn(false);
  Level().TaskHelpTimerStart();
  const Vec3 from = node().LocalPosition();
  const float distance = glm::distance(Vec2(from), Vec2(startLocalPos));
  Tween::Value(node(), from, startLocalPos)
      .Time(distance / kReturnSpeed)
      .Ease(Ease::OutSine)
      .OnUpdate(this, &Lamp::OnPositionBackUpdate)
      .OnComplete(this, &Lamp::OnPositionBackComplete);
}

void Lamp::OnPositionBackUpdate(Vec3 val) {
  node().SetLocalPosition({val.x, val.y, node().LocalPosition().z});
}

void Lamp::OnPositionBackComplete() {
  Tween::Stop(node());
  // Set exactly, because Hide compares x and y for equality and would refuse to leave over a
  // rounding error.
  node().SetLocalPosition(startLocalPos);
  if (Level().script_GardenController->IsRipen()) Level().script_LightController->Hide();
}

void Lamp::OnTriggerStay(Collider& other) {
  if (Level_10_Product* fruit = Level_10_Product::Of(other)) CheckPlants(*fruit, true);
}

void Lamp::OnTriggerExit(Collider& other) {
  if (Level_10_Product* fruit = Level_10_Product::Of(other)) CheckPlants(*fruit, false);
}

// Finds the fruit's own record in its plant and passes on how far it is from the emitter. A fruit
// without a plant is ignored.
void Lamp::CheckPlants(Level_10_Product& tmpPr, bool isLight) {
  Level_10_Plant* plant = tmpPr.script_SelfPlant.get();
  if (!plant) return;
  for (Level_10_PlantProductStruct& record : plant->list_ProductsStruct) {
    if (record.script_Product.get() != &tmpPr) continue;
    const float width = script_spriteLight->Size().x;
    // Just beyond the light's width, which stands for out of reach: a width of 300 gives 301. It
    // is kept when the contact has ended or the record has no bone to measure from.
    float distance = width + 1;
    if (isLight && record.productSkeletonUtilityBone) {
      distance = glm::distance(Vec2(record.productSkeletonUtilityBone->node().Position()),
                               Vec2(emitorGO->Position()));
    }
    plant->OnRipen(record, distance, width);
    return;
  }
}

// The task.

void Light::Describe(TypeBuilder<Light>& type) {
  type.Base<Level_10_TaskManager>()
      .Field("script_Lamp", &Light::script_Lamp)
      .Method("OnShowComplete", &Light::OnShowComplete);
}

void Light::Show() {
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Tween::MoveTo(script_Lamp->node(), {.y = kShownY})
      .Speed(kMoveSpeed)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Light::OnShowComplete);
}

void Light::OnShowComplete() {
  script_Lamp->Init();
  GamesMainTouchableController::SceneTouches().AddWatchObject(*script_Lamp);
  const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
  if (!Sound().IsVoicePlayNow(voice)) Sound().PlayVoice(voice);
  Level().TaskHelpTimerStart();
}

// A call that comes at the wrong moment does nothing; the next return home tries again. isHiding_
// is not cleared here, so the lamp leaves once.
void Light::Hide() {
  Level_10_Lamp& lamp = *script_Lamp;
  const Vec3 at = lamp.node().LocalPosition();
  const Vec3 home = lamp.StartLocalPos();
  // Held still at its place it has not been let go; the release glides it home and leaves then.
  if (isHiding_ || lamp.IsHeld() || at.x != home.x || at.y != home.y) return;
  isHiding_ = true;
  Level().TaskHelpTimerStop();
  // Touch ends before the move up, so the lamp can't be caught while leaving.
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(lamp.node());
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Hide);
  Tween::MoveTo(lamp.node(), {.y = kGoneY})
      .Speed(kMoveSpeed)
      .Ease(Ease::InBack)
      .OnComplete(this, &Light::OnHideComplete);
}

}  // namespace orlo
