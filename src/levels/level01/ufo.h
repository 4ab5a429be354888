#pragma once

#include "engine/animation/tween_setup.h"
#include "levels/level01/animals.h"

namespace orlo {

class BezierCurve;

/// The flying saucer. It beams an animal up, takes it away, and brings back one of another kind.
class Level_01_Ufo : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_Ufo>& type);

  /// It has flown away again.
  Callback<> OnUfoComplete;
  /// Flies on track 0 and beams on track 1.
  Ref<Skeleton> skeletonAnimation;

  /// Starts a visit, by coming down `approach` in `time` seconds.
  void GetAnimal(BezierCurve& approach, float time, Level_01_Animals& target);

 private:
  // The visit, in order.
  void OnGetAnimalMoveComplete();
  void AnimalsMoveUp();
  void OnAnimalsMoveUpComplete();
  void OnMoveToSideComplete();
  void OnMoveToSideBackComplete();
  void AddAnimal();
  void AnimalsMoveDown();
  void OnAnimalsMoveDownComplete();
  void OnMoveAwayComplete() { OnUfoComplete(); }

  /// Along the approach, which runs from 0, far away, to 1, over the animal.
  TweenSetup<float> Fly(float from, float to);
  void OnMoveUpdate(float val);
  void PlayFlySound();
  void ShowRay();
  void HideRay();
  /// Carries the animal along the beam, to that height and size.
  TweenSetup<> BeamAnimal(float y, float scale, Ease ease);

  Ref<Level_01_AnimalsController> script_AnimalsController;
  Ref<BezierCurve> path;
  /// The one being taken, and then the one being brought.
  Ref<Level_01_Animals> animal;
  /// The type and place of the one taken.
  Level_01_Animals::ANIMAL_TYPE animalType{};
  Ref<Node> pointGO;
};

/// Sends the UFO for one animal at a time.
class Level_01_UfoController : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_UfoController>& type);

  bool IsBusy() const { return isBusy; }
  void CatchAnimal(Level_01_Animals& animal);

  void OnStart() override;

 private:
  /// Bends the approach so that it swerves down to a point above `pos`.
  void GeneratePath(Vec2 pos);
  void OnUfoComplete() { isBusy = false; }

  Ref<Level_01_Ufo> script_Ufo;
  /// Three anchors, the first above the view. The scene gives the first two their heights.
  Ref<BezierCurve> pathCurve;
  bool isBusy = false;
};

}  // namespace orlo
