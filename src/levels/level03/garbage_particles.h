#pragma once

#include "engine/scene/node.h"

namespace orlo {

/// Turns a trail by the way that it travels.
class Level_03_GarbageParticles : public Component {
 public:
  void OnStart() override { prevPos = node().Position(); }
  void OnUpdate() override;

 private:
  Vec2 prevPos;
};

}  // namespace orlo
