/*
 * Judges the last round, in which goods are dropped into barrels. Init gathers the barrels below
 * the scroll controller, watches them for touches and starts the listed buildings. A released good
 * comes in through CheckBurrel, and the barrel that takes it moves it by two tweens, to the mouth
 * and then inside, and destroys it. At the mouth its slot controller starts to light the next
 * slot. Fullness is counted in lit slots, not in goods, and the end of a sinking and the end of a
 * lighting both lead to the same check, which reports the end of the round once.
 */
#include "levels/level09/collect.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/input/ui_scroll_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/level09/building.h"
#include "levels/level09/collect_item.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Controller = Level_09_CollectController;
using Barrel = Level_09_CollectBurrel;
using Slots = Level_09_CollectBurrelSlotController;
using Slot = Level_09_CollectBurrelSlot;

/// Units a second, to the mouth.
constexpr float kToMouthSpeed = 400;
// Shrinking and sinking share this time, so the good reaches half size just as it vanishes.
constexpr float kSinkSeconds = 0.5f;
constexpr float kSunkScale = 0.5f;
constexpr float kBoilSeconds = 3;
constexpr float kSlotSeconds = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

// The judge.

void Level_09_CollectController::Describe(TypeBuilder<Level_09_CollectController>&) {}

// The barrel list is built anew, but the buildings come from earlier AddCollectBuilding calls: one
// added after this is not started here.
void Level_09_CollectController::Init() {
  Level_09_General* level = Level_09_General::Instance();
  if (!level) return;
  list_Burrels = {};
  for (Level_09_CollectBurrel* barrel :
       level->script_ScrollController->node().GetAllBelow<Level_09_CollectBurrel>()) {
    barrel->OnCollectBurrelCollectComplete = {this, &Controller::OnCollectBurrelCollectComplete};
    // A slot that lights after the good's sinking has ended is counted then.
    if (Slots* slots = barrel->script_CollectBurrelSlotController.get()) {
      slots->OnCollectBurrelSlotControllerSlotComplete = {
          this, &Controller::OnCollectBurrelCollectComplete};
    }
    list_Burrels.emplace_back(*barrel);
    SpriteTexturesController::ChangeAllSpriteRenderTexture(barrel->node());
    level->script_TouchableObjectController->AddWatchObject(barrel->node(), barrel,
                                                            barrel->selfTouchType, false);
  }
  for (const Ref<Level_09_Building>& building : list_CollectBuildngs) {
    if (building) building->script_BuildingAnimation->Init();
  }
}

void Level_09_CollectController::AddCollectBuilding(Level_09_Building& building) {
  list_CollectBuildngs.emplace_back(building);
}

// Where catch areas overlap, the first barrel in list order decides, even if a later one has the
// good's kind. False means either no barrel or a wrong one, and the good then starts a new flight.
bool Level_09_CollectController::CheckBurrel(Level_09_CollectItem& item) {
  Level_09_CollectBurrel* barrel = nullptr;
  for (const Ref<Level_09_CollectBurrel>& each : list_Burrels) {
    if (each && each->CheckCollectItem(item)) {
      barrel = each.get();
      break;
    }
  }
  // Dropped outside the barrels, the good is refused without sound, voice or hero animation.
  if (!barrel) return false;

  Level_09_General* level = Level_09_General::Instance();
  BoyController* hero = level ? level->script_BoyController.get() : nullptr;
  if (barrel->selfType == item.selfType) {
    // Touches stop before the barrel's tweens begin, so the child can't pull the good away on its
    // way in.
    if (level) level->script_TouchableObjectController->RemoveWatchObject(item.node());
    barrel->AddItemToBurrel(item);
    Sound().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_True);
    Sound().PlayVoice(VOICE_TYPE::TRUE);
    if (hero) hero->AnimTrue();
    return true;
  }
  // A wrong barrel counts no mistake.
  Sound().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_False);
  Sound().PlayVoice(VOICE_TYPE::FALSE);
  if (hero) hero->AnimFalse();
  return false;
}

// The last good can lead here twice, by its sinking and by its slot. With no barrels the loop
// would find nothing unfilled and end the round at once, hence the test for an empty list.
void Level_09_CollectController::OnCollectBurrelCollectComplete() {
  if (isCompleteRaised || list_Burrels.empty()) return;
  for (const Ref<Level_09_CollectBurrel>& barrel : list_Burrels) {
    if (!barrel || barrel->script_CollectBurrelSlotController->collectItem != Slots::kSlotCount) {
      return;
    }
  }
  // Set before the call, so a handler that leads back here finds the end already reported.
  isCompleteRaised = true;
  if (auto call = OnCollectControllerCollectComplete) call();
}

// A barrel.

void Level_09_CollectBurrel::Describe(TypeBuilder<Level_09_CollectBurrel>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfBoxCollider2D", &Barrel::selfBoxCollider2D)
      .Field("selfType", &Barrel::selfType)
      .Field("script_CollectBurrelSlotController", &Barrel::script_CollectBurrelSlotController)
      .Field("self_ParticleSystem", &Barrel::self_ParticleSystem)
      .Field("upperPointGO", &Barrel::upperPointGO)
      .Field("downPointGO", &Barrel::downPointGO)
      .Method("OnParticleSystemComplete", &Barrel::OnParticleSystemComplete);
}

bool Level_09_CollectBurrel::CheckCollectItem(const Level_09_CollectItem& item) const {
  return selfBoxCollider2D->Bounds().Contains(Vec2(item.node().Position()));
}

// The time follows from the distance: a good dropped 200 units from the mouth takes half a second.
void Level_09_CollectBurrel::AddItemToBurrel(Level_09_CollectItem& item) {
  const Vec3 mouth = upperPointGO->Position();
  Tween::MoveTo(item.node(), {.x = mouth.x, .y = mouth.y})
      .Speed(kToMouthSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Barrel::OnAddItemToBurrelUpComplete, item);
}

void Level_09_CollectBurrel::OnAddItemToBurrelUpComplete(Level_09_CollectItem& item) {
  // The slot starts together with the sinking, and both last half a second, so either may finish
  // last.
  script_CollectBurrelSlotController->AddItem();
  // The tween was given only x and y; this also brings the good to the mouth's depth.
  item.node().SetPosition(upperPointGO->Position());
  Tween::ScaleTo(item.node(), {.x = kSunkScale, .y = kSunkScale}).Time(kSinkSeconds);
  const Vec3 inside = downPointGO->Position();
  Tween::MoveTo(item.node(), {.x = inside.x, .y = inside.y})
      .Time(kSinkSeconds)
      .OnComplete(this, &Barrel::OnAddItemToBurrelDownComplete, item);
}

void Level_09_CollectBurrel::OnAddItemToBurrelDownComplete(Level_09_CollectItem& item) {
  // The shrinking lasts as long as the sinking and may still be running, so it is stopped before
  // its node goes.
  Tween::Stop(item.node());
  // The good hangs below its template's root. Destroying the root takes the good with it and
  // leaves no empty node behind.
  if (Node* container = item.node().Parent()) {
    Destroy(*container);
  } else {
    Destroy(item.node());
  }
  PlayBubble();
  if (auto call = OnCollectBurrelCollectComplete) call();
}

void Level_09_CollectBurrel::PlayBubble() {
  // The loop is one sound for all barrels, so it is started only when it isn't already playing.
  if (!Sound().IsSoundPlayNow(SOUND_TYPE::Level_09_Boiling)) {
    Sound().PlaySoundEffect(SOUND_TYPE::Level_09_Boiling, {.isLoop = true});
  }
  if (self_ParticleSystem) self_ParticleSystem->Play();
  // Drops the stop still pending from an earlier call on this barrel: calls at 0 s and 2 s stop
  // the boiling at 5 s, not at 3 s.
  CancelCalls("OnParticleSystemComplete");
  CallAfter("OnParticleSystemComplete", kBoilSeconds, &Barrel::OnParticleSystemComplete);
}

void Level_09_CollectBurrel::OnParticleSystemComplete() {
  Sound().FadeAudioByType(PlaySoundClass::AUDIO_TYPE::sound, VOICE_TYPE::NONE,
                          SOUND_TYPE::Level_09_Boiling, MUSIC_TYPE::NONE,
                          AudioController::FADE_TYPE::fadeOut, 0);
}

// Its slots.

void Level_09_CollectBurrelSlotController::Describe(
    TypeBuilder<Level_09_CollectBurrelSlotController>& type) {
  type.Field("list_Slots", &Slots::list_Slots);
}

void Level_09_CollectBurrelSlotController::OnStart() {
  for (const Ref<Level_09_CollectBurrelSlot>& slot : list_Slots) {
    slot->OnCollectBurrelSlotShowComplete = {this, &Slots::OnCollectBurrelSlotShowComplete};
  }
}

// showSlotId counts goods let in, collectItem slots fully lit, so the first runs ahead during a
// lighting. A good beyond the last slot lights nothing and leaves collectItem as it is, which
// matters because fullness is tested by equality.
void Level_09_CollectBurrelSlotController::AddItem() {
  if (showSlotId < static_cast<int>(list_Slots.size())) list_Slots[showSlotId]->Show();
  ++showSlotId;
}

void Level_09_CollectBurrelSlotController::OnCollectBurrelSlotShowComplete() {
  // Counted before the report, since the judge reads collectItem within that call.
  ++collectItem;
  if (auto call = OnCollectBurrelSlotControllerSlotComplete) call();
}

void Level_09_CollectBurrelSlot::Describe(TypeBuilder<Level_09_CollectBurrelSlot>& type) {
  type.Field("spriteSlot", &Slot::spriteSlot)
      .Method("OnColorUpdate", &Slot::OnColorUpdate)
      .Method("OnShowComplete", &Slot::OnShowComplete);
}

void Level_09_CollectBurrelSlot::Show() {
  Tween::Value(node(), 0, 1)
      .Time(kSlotSeconds)
      .OnUpdate(this, &Slot::OnColorUpdate)
      .OnComplete(this, &Slot::OnShowComplete);
}

void Level_09_CollectBurrelSlot::OnShowComplete() {
  if (auto call = OnCollectBurrelSlotShowComplete) call();
}

}  // namespace orlo
