#pragma once

#include "levels/common/decoration.h"

namespace orlo {

/// The rabbit, who pops out of its bush at a tap and ducks back in.
class Level_01_Rabbit : public GamesMainDecoration {
 public:
  void OnPlayTapAnimation(const std::string& animationStr) override;

 private:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

}  // namespace orlo
