#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "levels/common/object_pool.h"

namespace orlo {

class SpriteRenderControllier;

/// A rock of the belt: drifts and spins a step a frame along the belt's arc.
class Level_07_AsteroidBelt : public ObjectPoolItemList {
 public:
  using actionAsteroidBelt = Callback<void(Level_07_AsteroidBelt&)>;

  static void Describe(TypeBuilder<Level_07_AsteroidBelt>& type);

  void Create(const std::string& strTexture, float _speedMove, float _speedRotation,
              float _traectoryDiametr);
  /// On the arc, above or below `pos`, which becomes the base.
  void SetPos(Vec3 pos);
  /// The arc's offset at the rock's x.
  float GetAddY() const;
  static float easeOutSine(float start, float end, float value);
  bool IsAsteroidLast() const { return isAsteroidLast; }
  void SetIsAsteroidLast(bool value) { isAsteroidLast = value; }
  float Width() const;

  void OnUpdate() override;

  actionAsteroidBelt OnAsteroidBeltHide;
  actionAsteroidBelt OnAsteroidBeltShow;
  Ref<SpriteRenderControllier> script_SpriteRender;
  /// Units a frame, positive to the right.
  float curMoveSpeed = 0;
  /// Degrees a frame.
  float curRotationSpeed = 0;
  float traectoryDiametr = 0;
  bool isAsteroidLast = false;
  Vec3 startPos{};

 private:
  float GetAddY(float x) const;
};

/// The endless belt of rocks behind the exercise. It fills the screen at once, and adds a rock
/// each time the newest one begins to enter.
class Level_07_AsteroidBeltController : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_AsteroidBeltController>& type);

  Level_07_AsteroidBelt& Generate();
  /// Behind the last rock, or behind the screen edge that the belt drifts towards.
  Vec2 GetXYPos(Level_07_AsteroidBelt& tmpNew, Level_07_AsteroidBelt* lastAsteroid);
  /// A depth that no rock has.
  float GetZPos();
  void StartGeneration();
  void OnAsteroidBeltShow(Level_07_AsteroidBelt& self);
  void OnAsteroidBeltHide(Level_07_AsteroidBelt& self);

  void OnCreate() override;

  Ref<ObjectPoolControllerList> script_ObjectPoolControllerList;
  /// +1 drifts right, -1 left.
  int direction = 1;
  std::vector<std::string> asteroidTextureArr;
  /// Units a frame.
  Vec2 speedMoveRange{};
  /// Degrees a frame.
  Vec2 speedRotationRange{};
  Vec2 distanceRangeX{};
  Vec2 distanceRangeY{};
  float traectoryDiametr = 0;
  std::vector<Ref<Level_07_AsteroidBelt>> list_Asteroids;

 private:
  void Place(Level_07_AsteroidBelt& rock, Level_07_AsteroidBelt* behind);
};

/// Lets the hero float: drifts left and down from his place and back, and rocks a little.
class Level_07_BoyMover : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_BoyMover>& type);

  void OnCreate() override;
  void OnMoveUpdateX(float val);
  void OnMoveUpdateY(float val);
  void OnRotateUpdate(float val);

  Vec2 amplitudeMoveRangeX{5, 10};
  Vec2 amplitudeMoveRangeY{20, 50};
  Vec2 speedMoveRangeX{1, 2};
  Vec2 speedMoveRangeY{5, 10};
};

/// Glides the hero's rope to its anchor when the level opens.
class Level_07_RopeMover : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_RopeMover>& type);

  void OnCreate() override;
};

}  // namespace orlo
