/*
 * Draws a play's robots by elimination: it lists the types, strikes those the games config returns
 * as built, then drops random ones until two remain.
 */
#include "levels/level05/level_configurator.h"

#include <algorithm>

#include "engine/base/random.h"
#include "levels/common/games_config.h"

namespace orlo {
namespace {

/// A play builds this many robots, and the next play leaves them out.
constexpr int kRobotsPerPlay = 2;

}  // namespace

void Level_05_LevelConfigurator::GenerateCollectRobots() {
  std::vector<ROBOT_TYPE> robots;
  for (int type = static_cast<int>(ROBOT_TYPE::robot_1); type < static_cast<int>(ROBOT_TYPE::COUNT);
       ++type) {
    robots.push_back(static_cast<ROBOT_TYPE>(type));
  }
  for (const ROBOT_TYPE built : GamesConfig::GetCollectRobot(kRobotsPerPlay)) {
    std::erase(robots, built);
  }
  // Dropping at random, rather than picking, leaves the survivors in ascending order; if two or
  // fewer are left, nothing more is dropped.
  while (robots.size() > kRobotsPerPlay)
    robots.erase(robots.begin() + Random::Index(robots.size()));
  *list_CollectRobot = std::move(robots);
}

std::vector<ROBOT_TYPE> Level_05_LevelConfigurator::GetCollectRobots() {
  GenerateCollectRobots();
  return *list_CollectRobot;
}

}  // namespace orlo
