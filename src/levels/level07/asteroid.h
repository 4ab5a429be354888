#pragma once

#include "levels/level07/objects.h"

namespace orlo {

class PolygonCollider;
class SpriteRenderControllier;

/// The glow around an asteroid, lit by a drone that comes near.
class Level_07_AsteroidExerciseOutline : public Component {
 public:
  enum class SHINE_TYPE { wrong, right, neutral };

  static void Describe(TypeBuilder<Level_07_AsteroidExerciseOutline>& type);

  /// Additive, and invisible.
  void Init();
  /// A glow that is on keeps its colour until it is hidden. With a delay above 0 it shows neutral
  /// first and turns to the type's colour after it; below 0 it stays neutral.
  void ShineShow(SHINE_TYPE shineType, float delay);
  void ShineLoop();
  void ShineHide();
  /// A tap: a short neutral flash that leaves `isShine` alone.
  void ShineBlink();
  Color GetColorByType(SHINE_TYPE shineType) const;

  void OnColorUpdate(float val);
  void OnTutorialColorUpdate(Vec3 color);
  void OnShineHideComplete();

  Ref<SpriteRenderControllier> script_SpriteRender;
  Color colorTrue;
  Color colorFalse;
  Color colorSelect;
  bool isShine = false;
  float shineSpeed = 1;

 private:
  Color& OutlineColor() const;
};

/// The wobbling part of an asteroid, which holds its picture.
class Level_07_AsteroidShaker : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_AsteroidShaker>& type);

  void ShakeStart();
  void ShakeStop();
};

/// The result that floats up from a tapped asteroid.
class Level_07_AsteroidAnswer : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_07_AsteroidAnswer>& type);

  /// Rises by `dist` and fades over 2 s, then goes back to its pool.
  void Show(int answer, float dist);
  void OnColorUpdate(float val);
  void OnShowComplete();

  Ref<Label> textMesh_FontNumber;
};

/// An asteroid with a sum on it, the target of the drones.
class Level_07_AsteroidExercise : public Level_07_ObjectMain {
 public:
  static void Describe(TypeBuilder<Level_07_AsteroidExercise>& type);

  void Create(Level_07_StartPoint& pointStruct, int answer, bool isHide) override;
  /// Splits the answer into its two addends and draws the sum.
  void GenerateAsteroid(int answer);
  /// Turns while it flies in.
  float MoveToStartPos() override;
  /// Shows the result, at most once a second.
  void OnTouchDown() override;

  Ref<SpriteRenderControllier> script_SpriteRender;
  Ref<Level_07_AsteroidExerciseOutline> script_Outline;
  Ref<Level_07_AsteroidShaker> script_AsteroidShaker;
  Ref<PolygonCollider> selfPolygon;
  Ref<ObjectPoolControllerList> script_AnswerObjectPool;
  int num1 = 0;
  int num2 = 0;
  float clickTime = std::numeric_limits<float>::lowest();
};

}  // namespace orlo
