#pragma once

#include "engine/scene/component.h"

namespace orlo {

/// Shows the debug drawing at work: each frame a ball, a turning cube with the edges that face the
/// camera, and a star of 2D lines, about its node and on its node's layer. The drawing is flat, so
/// the ball's light and the cube's edges are drawn over them with more of the same.
class DebugDrawSample : public Component {
 public:
  static void Describe(TypeBuilder<DebugDrawSample>& type);

  void OnUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace orlo
