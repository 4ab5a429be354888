/*
 * Plays the passengers that come out of the ship, from their first animation to their removal. The
 * base class picks animations and skins and takes the passenger out of the scene; the bear and the
 * frog decide what touches, animation events and finished animations lead to. Each has the cabin
 * closed through OnMainMenuBearCloseCabine, on an event in its animation or, for the falling bear,
 * when the fall ends.
 */
#include "shell/main_menu/passengers.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/scene_root.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

// Added to the ship's position, so x and y match it and only the depth differs.
constexpr Vec3 kBehindShip{0, 0, 0.1f};
constexpr char kCloseEvent[] = "OnShipClose";

constexpr char kBearHandSwing[] = "Bear_HandSwing";
constexpr float kBearFallSpeed = 700;
constexpr float kBearHiddenY = 40;

constexpr char kFrogTap[] = "Tap";
constexpr SOUND_TYPE kCroaks[] = {SOUND_TYPE::Frog_Croak_1, SOUND_TYPE::Frog_Croak_2,
                                  SOUND_TYPE::Frog_Croak_3, SOUND_TYPE::Frog_Croak_4,
                                  SOUND_TYPE::Frog_Croak_5, SOUND_TYPE::Frog_Croak_6};

}  // namespace

void MainMenu_ShipObject::Describe(TypeBuilder<MainMenu_ShipObject>& type) {
  type.Base<GamesTouchableObject>()
      .Field("objectAnimation", &MainMenu_ShipObject::objectAnimation)
      .Field("list_Animations", &MainMenu_ShipObject::list_Animations)
      .Field("list_Skins", &MainMenu_ShipObject::list_Skins);
}

void MainMenu_ShipObject::OnCreate() {
  objectAnimation->eventReached.Add(this, &MainMenu_ShipObject::OnEvent);
  objectAnimation->completed.Add(this, &MainMenu_ShipObject::animationEventComplete);
}

void MainMenu_ShipObject::OnStart() {
  SpriteTexturesController::ChangeSkeletonTexture(objectAnimation);
}

void MainMenu_ShipObject::SetPosition(const Node& ship) {
  node().SetPosition(ship.Position() + kBehindShip);
}

// Also remembers the choice, by which the frog later recognises the end of its main animation. The
// reference is to that member, so the next call changes what it refers to.
const std::string& MainMenu_ShipObject::GetAnimation() {
  return currentAnimationPlay = Random::Pick(list_Animations);
}

void MainMenu_ShipObject::SetSkin() { objectAnimation->UseSkin(Random::Pick(list_Skins)); }

void MainMenu_ShipObject::RemoveObject() {
  // Unregistered before it is destroyed, so the touch controller does not keep a node that is
  // gone.
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
  Destroy(node());
}

void MainMenu_Bear::Describe(TypeBuilder<MainMenu_Bear>& type) {
  type.Base<MainMenu_ShipObject>().Field("bearBodyBone", &MainMenu_Bear::bearBodyBone);
}

void MainMenu_Bear::PlayAnimation() {
  const std::string& name = GetAnimation();
  // Any name other than "Bear_Fly" counts as hello, and then touches do nothing.
  currentPlayAnimation = name == "Bear_Fly" ? ANIMATION_TYPE::fly : ANIMATION_TYPE::hello;
  objectAnimation->StopAll();
  // Leaves the body to the animation; Fall hands it to the node instead.
  bearBodyBone->drivesBone = false;
  objectAnimation->Play(0, name);
}

void MainMenu_Bear::OnTouchDown(WatchTouchableObjects&) {
  if (currentPlayAnimation == ANIMATION_TYPE::fly) HandSwing();
}

void MainMenu_Bear::OnEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "OnBearHandSing") {
    HandSwing();
  } else if (e.name == kCloseEvent) {
    OnMainMenuBearCloseCabine();
  } else if (e.name == "OnBearHello_StartHandSwing") {
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Menu_Bear_Hello);
  }
}

void MainMenu_Bear::animationEventComplete(const Playback& entry) {
  if (entry.Name() == kBearHandSwing) {
    Fall();
  } else if (entry.Name() == "Bear_SayHello") {
    RemoveObject();
  }
}

void MainMenu_Bear::HandSwing() {
  // The swing and the fall share track 1. While it is occupied, a further touch or event cannot
  // restart the swing, whose end triggers Fall.
  if (objectAnimation->Current(1)) return;
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Menu_Bear_Fall);
  objectAnimation->Play(1, kBearHandSwing);
}

void MainMenu_Bear::Fall() {
  objectAnimation->StopAll();
  objectAnimation->Play(1, "Bear_Fall");
  // From here the bone follows its node, so the tween below can pull the body down. The speed is
  // fixed, not the time, so a bear higher up falls for longer.
  bearBodyBone->drivesBone = true;
  Tween::MoveTo(bearBodyBone->node(), {.y = kBearHiddenY}, Space::Local)
      .Speed(kBearFallSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &MainMenu_Bear::OnFallComplete);
}

void MainMenu_Bear::OnFallComplete() {
  RemoveObject();
  OnMainMenuBearCloseCabine();
}

void MainMenu_Frog::PlayAnimation() {
  SetSkin();
  objectAnimation->Play(0, GetAnimation());
  WobbleAndBlink();
}

// Uses tracks 1 and 2, leaving the main animation on track 0 undisturbed. Also called after a tap,
// to restore what the tap replaced.
void MainMenu_Frog::WobbleAndBlink() {
  objectAnimation->Play(1, "DeformationStart");
  objectAnimation->Queue(1, "DeformationLoop", {.loop = true});
  objectAnimation->Play(2, "Clip", {.loop = true});
}

void MainMenu_Frog::OnTouchDown(WatchTouchableObjects&) {
  // Further taps are ignored until the tap animation has ended, when animationEventComplete allows
  // them again.
  if (!std::exchange(isCanTap, false)) return;
  objectAnimation->Stop(2);
  objectAnimation->Play(1, kFrogTap);
}

void MainMenu_Frog::OnEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == kCloseEvent) {
    OnMainMenuBearCloseCabine();
  } else if (e.name == "OnFrogCroak") {
    AudioController::Instance().PlaySoundEffect(Random::Pick(kCroaks));
  }
}

void MainMenu_Frog::animationEventComplete(const Playback& entry) {
  // Animations on all tracks report here, so the name tells them apart: a finished tap resumes the
  // wobble, and only the end of the main animation removes the frog.
  if (entry.Name() == kFrogTap) {
    WobbleAndBlink();
    isCanTap = true;
  } else if (entry.Name() == currentAnimationPlay) {
    RemoveObject();
  }
}

}  // namespace orlo
