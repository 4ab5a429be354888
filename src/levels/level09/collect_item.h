#pragma once

#include "engine/animation/bezier_curve.h"
#include "engine/animation/tween_setup.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"
#include "levels/level09/general.h"

namespace orlo {

class Level_09_CollectItem;
class Level_09_CollectItemPuls;

/// The root of a good's template; the good is its child.
class Level_09_CollectItemContainer : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectItemContainer>& type);

  Ref<Level_09_CollectItem> script_CollectItem;
};

/// A good that a building sent: it flies from one random point of the upper view to the next
/// until the child drags it into the barrel of its kind.
class Level_09_CollectItem : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_09_CollectItem>& type);

  BUILDING_TYPE selfType = BUILDING_TYPE::FUEL;
  /// Three anchors in flight: from, to, and the next target.
  Ref<BezierCurve> bezierPath;
  Ref<Level_09_CollectItemPuls> script_CollectItemPuls;
  Ref<SpriteRenderer> selfSprite;
  int bubbleID = 0;
  /// On the present segment.
  float curProgress = 0;
  /// Progress a frame; 0 holds it still.
  float curSpeed = 0;
  /// Curve length a frame at factor 1.
  float pixelSpeed = 0.5f;

  int BubbleID() const { return bubbleID; }

  /// Grows out of the tube and rises.
  void Show();
  void OnShowComplete();
  /// A new flight from where it is.
  void GeneratePath();
  /// Eases to `k` times the cruising speed over a second. The ease is not used.
  void SetSpeed(float k, Ease easyType = Ease::OutSine);
  void OnSpeedChange(float val) { curSpeed = val; }
  void OnPathComplete();

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void OnStart() override;
  void OnUpdate() override;
};

/// Draws the goods' targets in the upper band of the view, and their curves.
class Level_09_CollectItemPathController : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectItemPathController>& type);

  static Level_09_CollectItemPathController* instance;
  /// x: the left margin; y: the right and the top.
  static constexpr Vec2 border{200, 100};
  /// Draws for a target at most this often before taking the band's nearest point.
  static constexpr int kMostDraws = 100;

  static Vec3 GetRndPos();
  /// A point of the band 100 to 500 from `pos`, at its depth.
  static Vec3 GetPos(Vec3 pos);
  static bool IsPosAccept(Vec2 pos);
  static void SetHandles(BezierAnchor& bpoint1, BezierAnchor& bpoint2);
  static void GeneratePath(Vec3 startPos, BezierCurve& path, int bubbleId);
  /// Moves on one target: drops the anchor flown from, and adds a new one at the end.
  static void AddPoint(BezierCurve& path);

  void OnCreate() override { instance = this; }
  void OnDestroy() override;
};

/// The good's gentle squash and stretch.
class Level_09_CollectItemPuls : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectItemPuls>& type);

  /// Scale a second.
  float pulseSpeed = 0.05f;
  float pulseAmplitude = 0.05f;
  int sign = 1;

  void Show(float time);
  void PulseStart();
  void PulseLoop();
  void PulseStop();

  void OnStart() override;
};

}  // namespace orlo
