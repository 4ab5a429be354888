#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "levels/common/task_manager.h"
#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "levels/level10/lamp.h"
#include "levels/level10/product.h"
#include "levels/level10/seeds.h"
#include "levels/level10/water.h"
#include "media/pictures/sprite_textures_controller.h"
#include "players/plays_to_a_win.h"

namespace orlo {

/// Moves the held can so that its own position reaches `to`, in ten steps; `finger` follows.
inline void MoveCanTo(Stage& game, const Node& can, Vec2& finger, Vec2 to) {
  const Vec2 by = to - Vec2(can.Position());
  for (int step = 1; step <= 10; ++step) game.Move(finger + by * (step / 10.0f));
  finger += by;
  game.Tick();
}

/// Plays the open level by the player's touches until `task` has begun, which it has once its logos
/// stand; fails where no task begins, one never ends or the level is won first.
inline testing::AssertionResult PlaysUntilTask(Driver& game, int task) {
  if (!game.WaitUntil([] { return GamesTaskMeneger::GetTask() >= 1; }, 10)) {
    return testing::AssertionFailure() << "no task begins";
  }
  const Level_10_General& level = game.Get<Level_10_General>("Level");
  for (int turn = 0; GamesTaskMeneger::GetTask() < task; ++turn) {
    if (turn == 300) {
      return testing::AssertionFailure() << "task " << GamesTaskMeneger::GetTask() << " never ends";
    }
    if (level.IsWon()) return testing::AssertionFailure() << "won before task " << task;
    Player::Solve(game, 1);
  }
  const auto logosStand = [&] {
    return level.script_TaskController && !level.script_TaskController->list_Tasks.empty();
  };
  if (!game.WaitUntil(logosStand, 30)) {
    return testing::AssertionFailure() << "the logos of task " << task << " never stand";
  }
  return testing::AssertionSuccess();
}

/// A small garden of two pots with two fruit a plant, with all five tasks, and an empty loading
/// scene.
class Garden : public testing::Test {
 protected:
  explicit Garden(std::uint64_t seed = 1) : game("", {.size = {1024, 768}, .seed = seed}) {}

  void Open(std::string_view scene = "Test_Level_10") {
    game.AddResource("Scenes/Loading.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
    SpriteTexturesController::LoadTexture("Test_Level_10");
    game.Open(scene);
    level = game.Get<Level_10_General>("Level");
  }
  /// Opens it and plays by the player's touches until that task has begun.
  void PlayUntilTask(int task) {
    Open();
    ASSERT_TRUE(PlaysUntilTask(game, task));
  }
  bool Wait(const std::function<bool()>& condition, float mostSeconds = 30) {
    return game.WaitUntil(condition, mostSeconds);
  }
  Level_10_Product& FirstFruit() {
    Level_10_PlantPotController& pot = *level->script_GardenController->list_PotController[0];
    return *pot.script_Plant->list_ProductsStruct[0].script_Product;
  }

  void TearDown() override {
    if (expectsNoFault) {
      EXPECT_THAT(game.Faults(), testing::IsEmpty());
    }
  }

  Driver game;
  Ref<Level_10_General> level;
  bool expectsNoFault = true;
};

}  // namespace orlo
