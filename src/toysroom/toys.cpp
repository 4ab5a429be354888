/*
 * Carries won toys through touch, drag and release, and lets candies be eaten. A touch halts a
 * toy's fall and one-shot, a long enough drag takes it off its shelf, and on release it is offered
 * to the train, then to the cabinet, and otherwise goes to the floor. The fall is run by a
 * separate component that reports back once the toy has regained its shape, and the toy then plays
 * a one-shot. These paths rely on the room and the cabinet's scroll controller being present.
 */
#include "toysroom/toys.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "toysroom/cabinet.h"
#include "toysroom/toys_room.h"
#include "toysroom/train.h"

namespace orlo {
namespace {

// Up to this distance from the touch-down point, a toy on a shelf remains the shelf's child and
// keeps its clipping.
constexpr float kLeaveDistance = 10;
constexpr float kShadowSeconds = 0.5f;
constexpr float kLiftSeconds = 0.15f;
constexpr float kFallSpeed = 800;
// A drop of 400 units gives 0.2, so the toy lands at 1.2 wide and 0.8 high.
constexpr float kSquashPerUnit = 1.0f / 2000;
constexpr float kStopSpeed = 1;
constexpr float kAlphaSeconds = 0.5f;
constexpr float kBiteScale = 1.1f;
constexpr float kBiteSpeed = 1.5f;
/// A toy breathes and blinks at rest on a track of its own, under the one-shots of track 0.
constexpr int kIdleTrack = 1;
constexpr std::string_view kIdleAnimation = "Idle";

// Usable only while the current touch controller is the toys room, since Instance gives null for
// another one.
ToysRoom_General& Room() { return *ToysRoom_General::Instance(); }

}  // namespace

// The fall.

void ToysRoom_ToyFall::Describe(TypeBuilder<ToysRoom_ToyFall>& type) {
  type.Field("mainTransform", &ToysRoom_ToyFall::mainTransform)
      .Field("scaleTransform", &ToysRoom_ToyFall::scaleTransform)
      .Method("OnFallUpdate", &ToysRoom_ToyFall::OnFallUpdate)
      .Method("OnFallComplete", &ToysRoom_ToyFall::OnFallComplete)
      .Method("OnElasticComplete", &ToysRoom_ToyFall::OnElasticComplete);
}

// Only the height of `pos` is used; x and z stay as they are. Time and squash both grow with the
// drop: 400 units take 0.5 s.
void ToysRoom_ToyFall::FallStart(Vec3 pos) {
  Tween::Stop(*scaleTransform);
  fallFrom = mainTransform->Position();
  fallTo = pos;
  const float d = std::abs(fallFrom.y - pos.y);
  scaleMax = d * kSquashPerUnit;
  Tween::Value(node(), 0, 1)
      .Time(d / kFallSpeed)
      .Ease(Ease::InSine)
      .OnUpdate(this, &ToysRoom_ToyFall::OnFallUpdate)
      .OnComplete(this, &ToysRoom_ToyFall::OnFallComplete);
}

void ToysRoom_ToyFall::OnFallUpdate(float t) {
  const Vec3 at = mainTransform->Position();
  mainTransform->SetPosition({at.x, fallFrom.y + (fallTo.y - fallFrom.y) * t, at.z});
  const float k = scaleMax * t;
  const Vec3 scale = scaleTransform->LocalScale();
  // A toy caught and dropped again may still be squashed. Taking the stronger of the two keeps its
  // shape from jumping: at 1.1 wide it stays so until `k` passes 0.1.
  scaleTransform->SetLocalScale({std::max(scale.x, 1 + k), std::min(scale.y, 1 - k), scale.z});
}

// The landing width tells how hard the toy fell. From an unsquashed start, a drop over 200 units
// springs, one over 50 overshoots slightly, and a shorter one just settles, at a higher speed.
void ToysRoom_ToyFall::OnFallComplete() {
  const float x = scaleTransform->LocalScale().x;
  const Ease ease = x > 1.1f ? Ease::OutElastic : x > 1.025f ? Ease::OutBack : Ease::OutSine;
  const float speed = x > 1.025f ? 0.2f : 0.6f;
  Tween::ScaleTo(*scaleTransform, {.x = 1, .y = 1})
      .Speed(speed)
      .Ease(ease)
      .OnComplete(this, &ToysRoom_ToyFall::OnElasticComplete);
}

// Reports after the spring-back and not at the first contact, so the toy's one-shot starts from
// its normal shape.
void ToysRoom_ToyFall::OnElasticComplete() {
  if (auto call = OnToyFallComplete) call();
}

// Leaves the toy at the height it had reached and eases its shape back. This tween has no
// completion call, so a fall cut short is not reported as complete.
void ToysRoom_ToyFall::FallStop() {
  Tween::Stop(*scaleTransform);
  Tween::Stop(node());
  Tween::ScaleTo(*scaleTransform, {.x = 1, .y = 1}).Speed(kStopSpeed).Ease(Ease::InOutSine);
}

// The fade-in.

void ToysRoom_ToyAlpha::Describe(TypeBuilder<ToysRoom_ToyAlpha>& type) {
  type.Field("skeletonAnimation", &ToysRoom_ToyAlpha::skeletonAnimation)
      .Method("OnCoorUpdate", &ToysRoom_ToyAlpha::OnCoorUpdate);
}

void ToysRoom_ToyAlpha::Show(float time) {
  // Clears the figure at once, so it is not seen opaque before the tween's first update.
  OnCoorUpdate(0);
  Tween::Value(node(), 0, 1).Time(time).OnUpdate(this, &ToysRoom_ToyAlpha::OnCoorUpdate);
}

void ToysRoom_ToyAlpha::OnCoorUpdate(float v) { skeletonAnimation->SetAllSlotsAlpha(v); }

// A toy.

void ToysRoom_Toy::Describe(TypeBuilder<ToysRoom_Toy>& type) {
  type.Base<ToysRoom_ToyGeneral>()
      .Field("skeletonAnimation", &ToysRoom_Toy::skeletonAnimation)
      .Field("meshRenderer", &ToysRoom_Toy::meshRenderer)
      .Field("script_ToyFall", &ToysRoom_Toy::script_ToyFall)
      .Field("script_ToyAlpha", &ToysRoom_Toy::script_ToyAlpha)
      .Field("list_AnimationString", &ToysRoom_Toy::list_AnimationString);
}

void ToysRoom_Toy::Init() {
  ToysRoom_ToyGeneral::Init();
  script_ToyFall->OnToyFallComplete = {this, &ToysRoom_Toy::OnToyFallComplete};
  // The marker in the room sets both the floor line and the size of a toy off its shelf; OnMovePos
  // returns to the same size.
  const Node& marker = *Room().receiveToyPositionTransform;
  floorPosition = marker.Position();
  node().SetLocalScale(marker.LocalScale());
  skeletonAnimation->started.Add(this, &ToysRoom_Toy::animationEventStart);
  skeletonAnimation->completed.Add(this, &ToysRoom_Toy::animationEventComplete);
  skeletonAnimation->eventReached.Add(this, &ToysRoom_Toy::HandleEvent);
  skeletonAnimation->Play(kIdleTrack, kIdleAnimation, {.loop = true});
}

// Undoes the three subscriptions made in Init and must be kept in step with them. It does not
// remove the node.
void ToysRoom_Toy::Destroy() {
  skeletonAnimation->started.Remove(this, &ToysRoom_Toy::animationEventStart);
  skeletonAnimation->completed.Remove(this, &ToysRoom_Toy::animationEventComplete);
  skeletonAnimation->eventReached.Remove(this, &ToysRoom_Toy::HandleEvent);
}

// An empty mask draws the figure whole, which is also the result when there is no scroll
// controller.
void ToysRoom_Toy::SetClipped(bool clipped) {
  ToysRoom_CabinetScrollController* scroll = ToysRoom_CabinetScrollController::instance.get();
  meshRenderer->mask = clipped && scroll ? scroll->windowMask : Ref<SpriteMask>();
}

// Stops track 0 only, so the idle loop goes on in the hand. The position saved here is what
// OnMovePos measures the drag from.
void ToysRoom_Toy::OnTouchDown(WatchTouchableObjects&) {
  touchDownPos = node().Position();
  script_ToyFall->FallStop();
  skeletonAnimation->Stop(0);
  AudioController::Instance().FadeSoundOut(playSoundType, 0);
}

// Keeps the toy's full width inside the view: in a view 1000 wide, a toy 200 wide stays between
// -400 and 400. Downwards only its position is held at the bottom edge, and upwards there is no
// limit.
Vec3 ToysRoom_Toy::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  const float w = script_objectSizeGetter->ObjectRect().width;
  const Vec2 view = UsefulFeatures::CameraSize();
  if (newPos.x < w / 2 - view.x / 2) {
    newPos.x = w / 2 - view.x / 2;
  } else if (newPos.x > view.x / 2 - w / 2) {
    newPos.x = view.x / 2 - w / 2;
  }
  newPos.y = std::max(newPos.y, -view.y / 2);

  // Taking the toy off clears its parent, so this block runs once per lift and later moves are
  // only clamped.
  if (node().Parent() && glm::distance(Vec2(touchDownPos), Vec2(newPos)) > kLeaveDistance) {
    if (ToysRoom_CabinetScrollItem* shelf = script_CabinetScrollItem.get()) {
      ToysRoom_CabinetScrollItem_ToyController& slot =
          *shelf->script_CabinetScrollItemToyController;
      // The slot is emptied only if it still holds this toy; one that holds another is left alone.
      if (slot.CollectToy() == this) slot.SetCollectToy(nullptr);
      slot.ToyPosStruct()->script_ToyShadow->ColorTo(1, kShadowSeconds);
    }
    // A glide home that is still under way must not pull the toy back from the finger.
    Tween::Stop(node(), TweenKind::Move);
    if (ToysRoom_Transport_Controller::instance) {
      ToysRoom_Transport_Controller::instance->CreateTransport();
    }
    ToysRoom_CabinetScrollController::instance->RestartAutoScroll();
    node().SetParent(nullptr);
    SetClipped(false);
    const Vec3 size = Room().receiveToyPositionTransform->LocalScale();
    Tween::ScaleTo(node(), {.x = size.x, .y = size.y}).Time(kLiftSeconds).Ease(Ease::InOutSine);
  }
  return newPos;
}

// The order decides who gets the toy: the train has first claim, then the cabinet, and the floor
// takes what both refuse.
void ToysRoom_Toy::OnTouchUp(WatchTouchableObjects&) {
  ToysRoom_Transport_Main* train = ToysRoom_Transport_Main::instance.get();
  if (train && train->AddToy(*this)) return;
  if (ToysRoom_CabinetScrollController::instance->AddToy(*this)) {
    // Shelving a toy can leave none free. A train that could still take one is then sent off.
    if (train && !ToysRoom_Transport_Controller::instance->IsHasFreeToy() && train->IsCanAddToy()) {
      train->MoveToEndCoroutine();
    }
    return;
  }
  const Vec3 at = node().Position();
  node().SetPosition({at.x, at.y, floorPosition.z});
  // A toy let go below the floor line stays there, as falling would move it upwards. It plays its
  // one-shot at once.
  if (at.y < floorPosition.y) {
    PlayAnim();
  } else {
    script_ToyFall->FallStart(floorPosition);
  }
}

void ToysRoom_Toy::HandleEvent(const Playback&, const AnimationEvent& event) {
  // Reset first, so an event not listed here leaves NONE and a later touch does not act on an
  // older sound.
  playSoundType = SOUND_TYPE::NONE;
  if (event.name == "Duck_SoundSart") playSoundType = SOUND_TYPE::ToysRoom_Toy_Duck;
  if (event.name == "Rabbit_SoundSart") playSoundType = SOUND_TYPE::ToysRoom_Toy_Rabbit;
  if (event.name == "Sheep_SoundSart") playSoundType = SOUND_TYPE::ToysRoom_Toy_Sheep;
  AudioController::Instance().PlaySoundEffect(playSoundType);
}

void ToysRoom_Toy::PlayAnim() {
  if (list_AnimationString.empty()) return;
  // A finished one-shot can still be the current playback, so its completion is checked as well.
  if (const Playback* current = skeletonAnimation->Current(0); current && !current->IsComplete()) {
    return;
  }
  skeletonAnimation->Play(0, list_AnimationString[Random::Index(list_AnimationString.size())]);
}

void ToysRoom_Toy::ShowFromAlpha() { script_ToyAlpha->Show(kAlphaSeconds); }

// A candy.

void ToysRoom_Candy::Describe(TypeBuilder<ToysRoom_Candy>& type) {
  type.Base<ToysRoom_ToyGeneral>()
      .Field("scaleContainerGO", &ToysRoom_Candy::scaleContainerGO)
      .Field("list_SpriteRenderer", &ToysRoom_Candy::list_SpriteRenderer)
      .Method("OnScaleIn", &ToysRoom_Candy::OnScaleIn);
}

// Picture 0 is the whole candy, so the first touch shows picture 1. With four pictures, touches
// one to three each show the next, and the fourth takes the candy away.
void ToysRoom_Candy::OnTouchDown(WatchTouchableObjects&) {
  ++curSpriteID;
  if (curSpriteID >= static_cast<int>(list_SpriteRenderer.size())) {
    GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
    node().SetActive(false);
    return;
  }
  for (std::size_t i = 0; i < list_SpriteRenderer.size(); ++i) {
    list_SpriteRenderer[i]->node().SetActive(static_cast<int>(i) == curSpriteID);
  }
  // Quick touches overlap, so the previous bite's swell is stopped before a new one starts.
  Tween::Stop(*scaleContainerGO);
  Tween::ScaleTo(*scaleContainerGO, {.x = kBiteScale, .y = kBiteScale})
      .Speed(kBiteSpeed)
      .Ease(Ease::InSine)
      .OnComplete(this, &ToysRoom_Candy::OnScaleIn);
}

void ToysRoom_Candy::OnScaleIn() {
  Tween::ScaleTo(*scaleContainerGO, {.x = 1, .y = 1}).Speed(kBiteSpeed).Ease(Ease::OutSine);
}

}  // namespace orlo
