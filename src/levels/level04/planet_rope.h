#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// A toy planet on a rubber rope, to pull and let go.
class Level_04_PlanetRope : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_04_PlanetRope>& type);

  /// The nearest point that the rope allows.
  Vec3 GetPos(Vec3 newPos) const;

  void OnTouchDown(WatchTouchableObjects&) override;
  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects&) override;
  void OnMoveObjectStay(WatchTouchableObjects&) override { OnAngleUpdate(); }
  void OnTouchUp(WatchTouchableObjects&) override { LetGo(); }

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  /// Turns the planet towards hanging in line with the rope.
  void OnAngleUpdate();
  void LetGo();
  void StretchRope();

  /// Static while it is held.
  Ref<RigidBody> selfRigitBody;
  /// The fixed end, and the end on the planet.
  Ref<Node> ropeConnectStart, ropeConnectEnd;
  /// An upright picture with its pivot at the top, on the fixed end.
  Ref<SpriteRenderer> spriteRope;
  /// The least and the most that it can be dragged from the fixed end; -1 for no limit.
  Vec2 distanceRange{-1, -1};
  /// In this drag.
  bool isSoundPlay = false;
};

}  // namespace orlo
