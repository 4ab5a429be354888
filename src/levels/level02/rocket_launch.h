#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orlo {

/// Carries the rocket, and all else below its node, up and out of the view.
class Level_02_RocketLaunch : public Component {
 public:
  /// Once, when the rocket's foot is well up the view.
  Callback<> OnRocketLaunchComplete;

  void Launch();

  void OnUpdate() override;

 private:
  void SoundPlayStop();

  bool isLaunchStart = false;
  bool isComplete = false;
};

}  // namespace orlo
