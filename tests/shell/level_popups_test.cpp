#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "levels/common/level_controller.h"
#include "levels/common/task_manager.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_tutorial.h"

namespace orlo {
namespace {

constexpr int kMostTasks = 5;
constexpr Vec2 kBesidePanel{-480, 0};

TEST(LevelPopUps, EveryLevelInTheBuildExplainsEachOfItsTasksAndCanAskForARating) {
  int tasksSeen = 0;
  for (const std::string& scene : Driver::Levels()) {
    SCOPED_TRACE(scene);
    Driver game(scene);
    game.Wait(1);
    const Ref<GamesMainClass> level = World::Find<GamesMainClass>();
    ASSERT_TRUE(level->script_PopUp_MainContainer);

    for (int task = 1; task <= kMostTasks; ++task) {
      GamesTaskMeneger::SetTask(task, 1);
      if (GamesTaskMeneger::GetTutorialVoicePopUp().empty()) continue;
      ++tasksSeen;
      game.Tap(Stage::ToView(level->BtnTutor()->node().Position()));
      game.Wait(1);
      const Playback* playback =
          PopUp_TutorialAnimationController::instance->tutorialSkeletonAnimation->Current(0);
      ASSERT_TRUE(playback);
      EXPECT_EQ(playback->Name(), fmt::format("Task_{}_1", task));
      EXPECT_GT(playback->time, 0);
      game.Tap(kBesidePanel);
      game.Wait(1);
    }

    level->script_PopUp_MainContainer->Rate();
    game.Wait(1);
    game.Tap(Stage::ToView(game["PopUps/RateApp/Rate"].Position()));
    game.Wait(1.5f);
    EXPECT_TRUE(game["PopUps/ParentLock"].IsActiveSelf());
    EXPECT_THAT(game.Faults(), testing::IsEmpty());
  }
  EXPECT_GT(tasksSeen, 0);
}

}  // namespace
}  // namespace orlo
