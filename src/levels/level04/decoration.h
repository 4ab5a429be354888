#pragma once

#include "levels/common/decoration.h"

namespace orlo {

/// The monitor, the bear, the robot and the balloon, which sound as their animations ask.
class Level_04_Decoration : public GamesMainDecoration {
 protected:
  void OnAnimationStart(const Playback& entry) override;
  void OnAnimationComplete(const Playback& entry) override;
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

}  // namespace orlo
