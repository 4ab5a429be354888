#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "levels/level07/objects.h"

namespace orlo {

class Level_07_AsteroidExercise;
class Renderer;
class Skeleton;
struct AnimationEvent;
struct Playback;

/// Plays the drone's skeleton and passes on the two events of its catch.
class Level_07_DronAnimation : public Component {
 public:
  enum class ANIMATION_TYPE { idle, move, open, close, catch_asteroid };
  using actionDronAnimation = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_DronAnimation>& type);

  /// `close` plays nothing; `idle` and `move` loop at a random pace.
  void SetAnimation(ANIMATION_TYPE aType);
  void SetAnimationSpeed();
  /// Freezes the picture.
  void StopAnimation();
  static std::string_view GetAnimationString(ANIMATION_TYPE aType);

  void OnCreate() override;
  void OnDestroy() override;

  Ref<Skeleton> droneAnimation;
  actionDronAnimation OnDronAnimationCatchMiddle;
  actionDronAnimation OnDronAnimationCatchComplete;

 private:
  void OnEvent(const Playback& playback, const AnimationEvent& event);
};

/// A sensor on one leg of the claw. It switches itself off at its first contact.
class Level_07_DronLegCollider : public Component, public ContactListener {
 public:
  using actionDronLegCollider = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_DronLegCollider>& type);

  bool IsIntersect() const { return isIntersect; }
  /// Also deactivates the leg, whatever the value.
  void SetIsIntersect(bool value);

  void OnTriggerEnter(Collider& other) override;

  actionDronLegCollider OnDronLegColliderEnter;

 private:
  bool isIntersect = false;
};

/// The claw: takes the drone over its asteroid, grabs it, and flies off the screen with it.
class Level_07_DronCatcher : public Component {
 public:
  using actionDronCatcher = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_DronCatcher>& type);

  /// Each round: the legs are put away.
  void Init();
  void Catch(Level_07_AsteroidExercise& _asteroid);

  void OnMoveToPosComplete();
  void OnDronAnimationCatchMiddle();
  void OnDronLegColliderEnter();
  /// Runs once for each `Catch`, by whichever of the legs and the animation comes first.
  void OnDronAnimationCatchComplete();
  void OnRotateToAngleComplete();
  void OnRotateUpdate(float val);
  void OnMoveUpdateX(float val);
  void OnMoveUpdateY(float val);
  void OnDronLeaveComplete();

  void OnCreate() override;

  actionDronCatcher OnDronCatcherLeaveComplete;
  Ref<Level_07_DronAnimation> script_DronAnimation;
  Ref<Node> legCenterGO;
  std::vector<Ref<Level_07_DronLegCollider>> list_DronLegCollider;
  Ref<Level_07_AsteroidExercise> asteroidToCatch;

 private:
  /// The catch under way has been completed.
  bool isCatchComplete = false;
};

/// A numbered drone, dragged by the child onto the asteroid whose sum it shows.
class Level_07_Dron : public Level_07_ObjectMain {
 public:
  using actionDron = Callback<void(Level_07_Dron&)>;

  static void Describe(TypeBuilder<Level_07_Dron>& type);

  void OnMoveToStartPosStart() override;
  void OnMoveToStartPosComplete() override;
  /// Always hidden at first: every drone flies in.
  void Create(Level_07_StartPoint& pointStruct, int answer, bool isHide) override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  /// Lights the nearest asteroid within reach.
  void OnMove() override;

  void SelectRight();
  void SelectWrong();
  void MoveBack();
  void OnMoveBackComplete();
  void OnDronCatcherLeaveComplete();

  Level_07_AsteroidExercise* NearestAsteroid() const { return nearestAsteroid.get(); }
  /// Swaps the placeholders of `list_MeshRenderParts` for the loaded atlas.
  void ShowRealPictures();

  actionDron OnDronLeaveComplete;
  Ref<Level_07_DronCatcher> script_DronCatcher;
  Ref<Level_07_DronAnimation> script_DronAnimation;
  std::vector<Ref<Renderer>> list_MeshRenderParts;
  Ref<Level_07_AsteroidExercise> nearestAsteroid;
};

}  // namespace orlo
