/*
 * Runs a piece from its entry into a row until it returns to the pool. Show decides whether it
 * waits beyond the right edge, and OnUpdate watches for it to come into view or to leave on the
 * left. A touch stops it and switches its collider off, and a release switches the collider on
 * again; that state tells a drifting piece from a held one. Leaving, exploding and being taken by
 * a slot all end in Hide.
 */
#include "levels/level03/garbage_item.h"

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level03/general.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kRowScatter = 25;
constexpr float kUprightDegreesPerSecond = 200;

float HalfViewWidth() { return UsefulFeatures::CameraSize().x / 2; }

}  // namespace

void Level_03_GarbageItem::Describe(TypeBuilder<Level_03_GarbageItem>& type) {
  type.Base<Level_03_GarbageMain>()
      .Field("script_ItemPhysics", &Level_03_GarbageItem::script_ItemPhysics)
      .Field("selfTouchType", &Level_03_GarbageItem::selfTouchType);
}

void Level_03_GarbageItem::SetGarbageImg(std::string_view) {
  script_ItemPhysics->Init();
  Level_03_GarbageMain::SetGarbageImg(kRealPicture);
}

void Level_03_GarbageItem::SetScale(float val) {
  script_SpriteRender->SetScale(Vec2(2 * val));
  script_ItemPhysics->selfCollider->node().SetLocalScale({2 * val, 2 * val, 1});
}

void Level_03_GarbageItem::Show(float x) {
  node().SetPosition({x, StartPos.y + Random::Range(-kRowScatter, kRowScatter), StartPos.z});
  isHide = IsBeyondRightEdge();
}

void Level_03_GarbageItem::OnUpdate() {
  if (!IsDrifting()) return;
  // The right edge of what it shows, a turned corner included.
  if (script_SpriteRender->selfSprite->WorldBounds().Max().x < -HalfViewWidth()) {
    Hide();
  } else if (!IsBeyondRightEdge()) {
    EndWaiting();
  }
}

bool Level_03_GarbageItem::IsDrifting() const {
  return !script_ItemPhysics->CurrentParticlesBoom() &&
         script_ItemPhysics->selfCollider->IsEnabled();
}

bool Level_03_GarbageItem::IsBeyondRightEdge() const {
  return Center().x - PictureSize().x / 2 >= HalfViewWidth();
}

void Level_03_GarbageItem::EndWaiting() {
  // The flag is cleared before the call, so a piece reports at most once for each Show.
  if (std::exchange(isHide, false)) OnGarbageItemShow(*this);
}

void Level_03_GarbageItem::Hide() {
  Level_03_General::Touch().RemoveWatchObject(node());
  script_ItemPhysics->Stop();
  OnGarbageItemHide(*this);
  EndWaiting();  // Or its row would never be refilled.
  // Comes last: the callbacks above still read this piece, and the one for the row takes its next
  // piece from a pool.
  ObjectPool->addObject(*this);
}

void Level_03_GarbageItem::OnTouchDown() {
  script_ItemPhysics->Stop();
  // Taps at 10 and 10.4 seconds burst it; a second tap at 10.6 counts as a new first one.
  if (touchDownTime && Clock::Fixed() - *touchDownTime <= BOOM_TOUCH_TIME + Clock::kSlack) {
    return Boom(IsDisplayOrStationIntersect ? node().Position().z : StartPos.z);
  }
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_03_MeteorTap);
  touchDownTime = Clock::Fixed();
  Tween::RotateTo(node(), {.z = 0}).Speed(kUprightDegreesPerSecond).Ease(Ease::InOutSine);
}

void Level_03_GarbageItem::OnTouchUp(Vec2 velocity, float zPos) {
  // The depth is set before the push, which makes a trail only at the depth of the rows.
  node().SetZ(zPos);
  if (velocity != Vec2(0)) script_ItemPhysics->Push(velocity);
  script_ItemPhysics->selfCollider->SetEnabled(true);
}

void Level_03_GarbageItem::Boom(float zPos) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_03_MeteorDestroy);
  Level_03_General::Touch().ClearMoovingList();
  Level_03_General::Touch().RemoveWatchObject(node());
  node().SetZ(zPos);
  script_SpriteRender->selfSprite->SetEnabled(false);
  script_ItemPhysics->Boom({this, &Level_03_GarbageItem::OnBoomComplete});
}

void Level_03_GarbageItem::OnTriggerExit(Collider& other) {
  const std::string& tag = other.node().tag;
  // A held or exploding piece keeps the depth it was given.
  if (!IsDrifting() || (tag != "Level_03_Display" && tag != "Level_03_Ship")) return;
  IsDisplayOrStationIntersect = false;
  node().SetZ(StartPos.z);
}

}  // namespace orlo
