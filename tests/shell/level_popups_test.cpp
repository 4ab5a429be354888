/*
 * Each test walks the levels of the build, starts a new game for each and checks what is drawn
 * over the level. The tutorials are reached the way a player reaches them: the task is set, the
 * corner button tapped, the panel given a second to settle, the animation examined, and a tap
 * beside the panel closes it before the next task. The celebration is reached by solving the
 * level, then followed tick by tick.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/level_controller.h"
#include "levels/common/mega_win.h"
#include "levels/common/task_manager.h"
#include "players/player.h"
#include "shell/popups/popup_buttons.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_tutorial.h"

namespace orlo {
namespace {

// The highest task number tried. Numbers without a tutorial are skipped, so a level may have fewer
// tasks, but a sixth would go unnoticed.
constexpr int kMostTasks = 5;
constexpr Vec2 kBesidePanel{-480, 0};
/// Of the tutorial's screen, what its rim covers.
constexpr float kScreenRim = 7;
constexpr float kStep = 0.05f;
constexpr float kRest = 2.5f;

/// Of the celebration's star: a tick of its growth.
constexpr float kMostGrowthInATick = 0.1f;
constexpr float kGrowthSeconds = 1.2f;

std::string Corners(const Rect& r) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.x, r.y, r.Max().x, r.Max().y);
}

/// How far the rectangle sticks out of the other at its worst side; 0 when it lies inside.
float Overhang(const Rect& inner, const Rect& outer) {
  // An inner span of -5 to 10 against an outer one of 0 to 8 sticks out by 5 on the left and 2 on
  // the right, so the result is 5 if the other axis fits.
  return std::max({0.0f, outer.x - inner.x, outer.y - inner.y, inner.Max().x - outer.Max().x,
                   inner.Max().y - outer.Max().y});
}

TEST(LevelPopUps, EveryLevelInTheBuildExplainsEachOfItsTasksAndCanAskForARating) {
  int tasksSeen = 0;
  for (const std::string& scene : Driver::Levels()) {
    SCOPED_TRACE(scene);
    Driver game(scene);
    game.Wait(1);
    const Ref<GamesMainClass> level = World::Find<GamesMainClass>();
    ASSERT_TRUE(level->script_PopUp_MainContainer);

    for (int task = 1; task <= kMostTasks; ++task) {
      // The task must be set before the tutorial is asked for or opened, as both go by the current
      // task. A task whose voice is empty is passed over before the tap, so no pop-up is left to
      // close.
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
      EXPECT_LT(game["PopUps/Shade"].Position().z, level->BtnTutor()->node().Position().z)
          << "the shade darkens the corner buttons too";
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
  // Had the loop skipped every task, none of its tutorial checks would have run and the test would
  // pass for nothing.
  EXPECT_GT(tasksSeen, 0);
}

TEST(LevelPopUps, AllThatEachTutorialShowsStaysOnThePopUpsScreenThroughItsRunAndItsRest) {
  for (const std::string& scene : Driver::Levels()) {
    SCOPED_TRACE(scene);
    Driver game(scene);
    game.Wait(1);
    const Ref<GamesMainClass> level = World::Find<GamesMainClass>();
    const SpriteRenderer& rim = *game["PopUps/Tutorial/Screen"].Get<SpriteRenderer>();
    const Skeleton& animation =
        *PopUp_TutorialAnimationController::instance->tutorialSkeletonAnimation;

    for (int task = 1; task <= kMostTasks; ++task) {
      GamesTaskMeneger::SetTask(task, 1);
      if (GamesTaskMeneger::GetTutorialVoicePopUp().empty()) continue;
      SCOPED_TRACE(task);
      game.Tap(Stage::ToView(level->BtnTutor()->node().Position()));
      game.Wait(1);  // The panel has come to rest.
      // Measured only once the panel rests, since the bounds move with it. The rim is taken off
      // each side: a sprite from -200 to 200 leaves -193 to 193.
      const Rect screen =
          Rect::Between(rim.WorldBounds().Min() + kScreenRim, rim.WorldBounds().Max() - kScreenRim);
      ASSERT_TRUE(animation.Current(0));
      const float run = animation.Current(0)->Duration();
      float worst = 0, when = 0;
      Rect worstBounds;
      for (float t = 0; t < run + kRest; t += kStep) {
        // Sampled before the wait, so the first look comes a second after the tap and the last
        // ones in the rest after the run. Something that sticks out for less than one step can
        // slip between two samples.
        const float out = Overhang(animation.WorldBounds(), screen);
        if (out > worst) {
          // Only the worst moment is kept, which gives one failure for a task, with its time and
          // place, instead of one for each sample.
          std::tie(worst, when) = std::pair(out, animation.Current(0)->time);
          worstBounds = animation.WorldBounds();
        }
        game.Wait(kStep);
      }
      EXPECT_LT(worst, 1) << "at " << when << " s of the animation, around " << Corners(worstBounds)
                          << " on " << Corners(screen);
      game.Tap(kBesidePanel);
      game.Wait(1);
    }
  }
}

TEST(LevelPopUps, EachLevelsCelebrationGrowsInTheMiddleOfTheViewWhereverTheViewHasMoved) {
  for (const std::string& scene : Driver::Levels()) {
    SCOPED_TRACE(scene);
    Driver game(scene, {.size = {1024, 768}});
    ASSERT_TRUE(Player::Solve(game, 600));
    const MegaWin_General& win = *World::Find<MegaWin_General>();
    const Node& star = win.spriteStar->node();
    ASSERT_TRUE(star.IsActiveInHierarchy());
    float scale = star.LocalScale().x;
    EXPECT_LT(scale, kMostGrowthInATick) << "it grows from nothing";
    for (float t = 0; t < kGrowthSeconds; t += 1 / 60.0f) {
      game.Tick();
      // Growth in one jump would reach full size too, so each tick's change is bounded: from 0 to
      // 1 it must take more than ten ticks.
      EXPECT_LT(std::abs(star.LocalScale().x - scale), kMostGrowthInATick) << t << " s";
      scale = star.LocalScale().x;
    }
    EXPECT_FLOAT_EQ(scale, 1);

    // The star is compared with the camera's present view, not with the origin, because a level
    // may have moved its camera by the time it is won.
    const Rect view = Camera::Main()->View();
    const Rect drawn = win.spriteStar->WorldBounds();
    EXPECT_NEAR(drawn.Center().x, view.Center().x, 1);
    EXPECT_LT(Overhang(drawn, view), 1) << Corners(drawn) << " in " << Corners(view);
  }
}

}  // namespace
}  // namespace orlo
