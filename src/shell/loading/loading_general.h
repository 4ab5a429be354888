#pragma once

#include "engine/base/run_long.h"
#include "levels/common/game_list.h"

namespace orlo {

/// The scene "Loading", through which every change that needs new pictures passes.
class Loading_General {
 public:
  /// Where it leads: set this, then load the scene. `NONE` at launch.
  static inline RunLong<GAME_LIST> loadingScene{GAME_LIST::NONE};
};

}  // namespace orlo
