#pragma once

#include "levels/common/decoration.h"

namespace orlo {

/// A worker or machine of the building site, whose animation events make its noises.
class Level_02_Decoration : public GamesMainDecoration {
 protected:
  void OnAnimationEvent(const Playback& trackEntry, const AnimationEvent& e) override;
};

}  // namespace orlo
