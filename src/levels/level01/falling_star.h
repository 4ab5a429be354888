#pragma once

#include "engine/scene/node.h"

namespace orlo {

class RigidBody;
class Trail;

/// The shooting star. Whenever it is found at rest, it is thrown across the sky again.
class Level_01_FallingStar : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_FallingStar>& type);

  /// For a scene that knows when the fall is over, and would not wait for the next look.
  void OnFallComplete() { StartTimer(); }

  void OnStart() override { StartTimer(); }

 private:
  /// Looks whether it has moved since the last look.
  void StartTimer();
  void RestartTimer();
  void Fall();

  Ref<Trail> script_TrailRenderer;
  Ref<RigidBody> selfRigitBody2D;
  Vec3 prevPos;
};

}  // namespace orlo
