#pragma once

#include "engine/scene/component.h"

namespace orlo {

/// Shows the debug drawing at work: each frame a sphere, a turning cube and a star of 2D lines
/// about its node, on its node's layer.
class DebugDrawSample : public Component {
 public:
  static void Describe(TypeBuilder<DebugDrawSample>& type);

  void OnUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace orlo
