#pragma once

#include <string>
#include <vector>

#include "engine/animation/bone_link.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// Someone who comes out of the parked ship, plays one short scene and is gone again.
class MainMenu_ShipObject : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<MainMenu_ShipObject>& type);

  /// Asks the ship to close its cabin.
  Callback<> OnMainMenuBearCloseCabine;

  Ref<Skeleton> objectAnimation;
  /// One of each is drawn for an appearance.
  std::vector<std::string> list_Animations, list_Skins;

  virtual void PlayAnimation() {}
  /// Just behind the ship, whose hull hides it.
  virtual void SetPosition(const Node& ship);

  void OnCreate() override;
  void OnStart() override;

 protected:
  virtual void OnEvent(const Playback& /*entry*/, const AnimationEvent& /*e*/) {}
  virtual void animationEventComplete(const Playback& /*entry*/) {}

  /// Draws the scene of this appearance.
  const std::string& GetAnimation();
  void SetSkin();
  void RemoveObject();

  std::string currentAnimationPlay;
};

/// The bear waves hello, or floats up on a balloon until he is touched or lets go of it himself.
class MainMenu_Bear : public MainMenu_ShipObject {
 public:
  static void Describe(TypeBuilder<MainMenu_Bear>& type);

  /// Carries all of him; he is hidden in the ship when it is at y = 40.
  Ref<BoneLink> bearBodyBone;

  void PlayAnimation() override;
  void OnTouchDown(WatchTouchableObjects&) override;

 private:
  enum class ANIMATION_TYPE { none = -1, hello, fly, COUNT };

  void OnEvent(const Playback& entry, const AnimationEvent& e) override;
  void animationEventComplete(const Playback& entry) override;

  void HandSwing();
  /// Back into the ship, from however high he has come.
  void Fall();
  void OnFallComplete();

  ANIMATION_TYPE currentPlayAnimation = ANIMATION_TYPE::none;
};

/// The frog hops about on track 0, while it wobbles on track 1 and blinks on track 2.
class MainMenu_Frog : public MainMenu_ShipObject {
 public:
  void PlayAnimation() override;
  void OnTouchDown(WatchTouchableObjects&) override;

 private:
  void OnEvent(const Playback& entry, const AnimationEvent& e) override;
  void animationEventComplete(const Playback& entry) override;

  void WobbleAndBlink();

  bool isCanTap = true;
};

}  // namespace orlo
