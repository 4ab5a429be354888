#pragma once

#include "framework/input/games_touchable_object.h"

namespace orlo {

/// The telescope, whose tube swings aside at a tap and springs back.
class Level_01_Telescope : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_01_Telescope>& type);

  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  void OnFirstPosComplete();

  /// At rest at the angle 0.
  Ref<Node> lensGO;
};

}  // namespace orlo
