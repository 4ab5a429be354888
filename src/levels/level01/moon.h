#pragma once

#include "engine/base/key_curve.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class BezierCurve;
class Level_01_MoonTraectoryController;
class PolygonCollider;
class SpriteRenderer;

/// The moon is a balloon: each tap blows it up a little, until it whizzes off and bursts. A while
/// later it rises from behind the hills and drifts home.
class Level_01_Moon : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_01_Moon>& type);

  void OnStart() override { showPos = node().Position(); }
  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  float BlownScale() const { return 1 + scaleBlowK * tapCountNumber; }

  // Its course, in order.
  void OnBlowComplete();
  void Fly();
  void OnFlyUpdate(float val);
  void OnFlyComplete();
  void OnMoveBackStart();
  void OnMoveBackXUpdate(float val) { node().SetX(val); }
  void OnMoveBackYUpdate(float val) { node().SetY(val); }
  void OnMoveBackComplete();

  Ref<Level_01_MoonTraectoryController> script_MoonTraectoryController;
  /// On the moon's own node, so that coming back undoes the blowing up.
  Ref<SpriteRenderer> selfSprite;
  Ref<BezierCurve> bezierCurve;
  /// Over the flight, from 0 to 1: how far along its path it is, and its size.
  KeyCurve curveSpeed, curveSize;
  int maxTapCount = 3;
  /// Growth for each tap.
  float scaleBlowK = 0.075f;
  Template<> prefab_ParticleSystem;
  Ref<PolygonCollider> scriptPolygonCollider2D;

  /// Its home.
  Vec3 showPos;
  Vec3 prevPos;
  int tapCountNumber = 0;
  bool isBusy = false;
};

}  // namespace orlo
