#pragma once

#include "framework/input/games_touchable_object.h"

namespace orlo {

class Skeleton;

/// A rock of the night sky that bobs and rocks evenly about where it was placed.
class Level_06_Asteroid : public Component {
 public:
  static void Describe(TypeBuilder<Level_06_Asteroid>& type);

  /// Ranges from which each rock draws: units and degrees of swing, and the speeds of both.
  Vec2 udShakeRange{2, 4};
  Vec2 angleShakeRange{5, 10};
  Vec2 udSpeedRange{1, 3};
  Vec2 angleSpeedRange{1, 3};

  void OnStart() override;

 private:
  float curUpShake = 0;
  float curAngleShake = 0;
  float curUpSpeed = 0;
  float curAngleSpeed = 0;
};

/// An animated thing of the sky, which needs only its atlas.
class Level_06_Decoration : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_06_Decoration>& type);

  Ref<Skeleton> skeletonAnimation;

  void OnCreate() override;
};

}  // namespace orlo
