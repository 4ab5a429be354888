#pragma once

#include <string>
#include <vector>

#include "engine/animation/bezier_curve.h"
#include "engine/base/event.h"
#include "levels/common/decoration.h"
#include "levels/common/object_pool.h"

namespace orlo {

class SpriteRenderControllier;

/// Star panels laid side by side that scroll left, a fixed step a frame, and wrap round to the
/// right, each time randomly mirrored.
class Level_05_StarsMove : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_StarsMove>& type);

  std::vector<Ref<SpriteRenderControllier>> list_Stars;
  Ref<BezierCurve> bezierBorder;
  /// Units a frame.
  float speed = 10;
  Rect borderRect;

  /// The rightmost panel; the earlier one on a tie.
  SpriteRenderControllier* GetLastStar() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  float LeftLimit() const;
};

/// A piece of space garbage that drifts right to left, spinning, and goes back to its pool.
class Level_05_Asteroid : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_05_Asteroid>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;
  std::vector<std::string> list_AsteroidForms;
  std::vector<std::string> list_AsteroidColors;
  /// Units and degrees a frame.
  float speed = 0;
  float angularSpeed = 0;
  Ref<BezierCurve> bezierBorder;
  Rect borderRect;

  /// Enters just right of the area, at a random height, of a random form and colour.
  void Init(float speed, float angularSpeed, BezierCurve& curve);

  void OnStart() override;
  void OnUpdate() override;
};

/// Sends a piece of garbage across every 4 to 7 s, for as long as the level lasts.
class Level_05_AsteroidMove : public ObjectPoolControllerList {
 public:
  static void Describe(TypeBuilder<Level_05_AsteroidMove>& type);

  /// Lowest and highest, a frame.
  Vec2 speedRange{1, 2};
  Vec2 angularSpeedRange{-1, 1};
  Ref<BezierCurve> bezierBorder;

  void Generate();

  void OnStart() override { Generate(); }
};

/// The wall display, whose interference crackles.
class Level_05_DecorationDisplay : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_05_DecorationDisplay>& type);

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

/// The robot hand on the wall, which hides and shows again when tapped, and then rests.
class Level_05_DecorationHand : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_05_DecorationHand>& type);

  void PlayTapAnimation() override;
};

}  // namespace orlo
