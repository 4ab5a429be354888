#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "levels/common/collectibles.h"

namespace orlo {

/// A robot and the atlas it is drawn in.
struct Level_05_LevelConfiguratorStruct {
  Level_05_LevelConfiguratorStruct(ROBOT_TYPE robotType, std::string atlas)
      : robotType(robotType), atlas(std::move(atlas)) {}

  ROBOT_TYPE robotType;
  std::string atlas;
};

/// Chooses the two robots of a play: never one that was built in the play before.
class Level_05_LevelConfigurator {
 public:
  /// The robots of the present play, in ascending order.
  static inline RunLong<std::vector<ROBOT_TYPE>> list_CollectRobot;

  static void GenerateCollectRobots();
  /// Draws anew at every call.
  static std::vector<ROBOT_TYPE> GetCollectRobots();
  static void Init() { GenerateCollectRobots(); }
};

}  // namespace orlo
