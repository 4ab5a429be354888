/*
 * Plays two ready-made scenes and samples them at chosen moments to see that schedulers move,
 * turn, scale, tint and open things on time. The waits within a test add up, so each expectation
 * depends on the waits above it, and changing one shifts all later samples. Both tests end by
 * asking that the stage has recorded no faults.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/surface.h"
#include "framework/module.h"
#include "framework/scheduling/pause_manager.h"
#include "framework/scheduling/scheduled_container.h"
#include "support/stage.h"

namespace orlo {
namespace {

// Compares the straight-line distance, not each axis, and a distance equal to the tolerance fails.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) < tolerance; }

TEST(SchedulerScenes, EachTimerDrivesItsSquare) {
  RegisterFramework();
  Stage stage;
  ASSERT_TRUE(stage.Open("Framework_Schedulers"));
  stage.Wait(0.5f);
  EXPECT_THAT(stage["Shuttle"].Position(), IsNear(Vec3(-300, 220, 0), 1.0f));
  EXPECT_NEAR(stage["Spinner"].Angle(), 90, 0.1f);
  EXPECT_THAT(stage["Pulse"].LocalScale(), IsNear(Vec3(2, 2, 1), 0.01f));
  stage.Wait(0.5f);
  // 200 units further in half a second, while the pulse, at its double size in the last sample, is
  // back at 1.
  EXPECT_THAT(stage["Shuttle"].Position(), IsNear(Vec3(-100, 220, 0), 1.0f));
  EXPECT_NEAR(stage["Spinner"].Angle(), 180, 0.1f);
  EXPECT_THAT(stage["Pulse"].LocalScale(), IsNear(Vec3(1, 1, 1), 0.01f));
  const Color lamp = stage.Get<SpriteRenderer>("Lamp").color;
  EXPECT_NEAR(lamp.r, 0x50 / 255.0f, 0.01f);
  EXPECT_NEAR(lamp.b, 1, 0.01f);
  EXPECT_NEAR(stage.Get<SpriteRenderer>("Ghost").color.a, 0.2f, 0.01f);
  // The master has started its two timers; the scale waits out its own delay.
  EXPECT_NEAR(stage["Chorus"].Position().x, -300 + 600 / 3.0f, 1.0f);
  EXPECT_EQ(stage["Chorus"].LocalScale().x, 1);
  stage.Wait(1.05f);
  EXPECT_THAT(stage["Chorus"].Position(), IsNear(Vec3(300, -250, 0), 0.1f));
  EXPECT_NEAR(stage["Chorus"].LocalScale().x, 2, 1e-4f);
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

TEST(SchedulerScenes, TimersOpenAndClosePanelsAndThePausePanelStopsGameTime) {
  RegisterFramework();
  Stage stage;
  ASSERT_TRUE(stage.Open("Framework_Panels"));
  auto& panel = stage.Get<ScheduledContainer>("Panel");
  auto& pause = stage.Get<ScheduledContainer>("PausePanel");
  stage.Wait(0.75f);
  // Times since the scene opened: still opening at 0.75 s, open at 1.05 s and closed again by 2.55
  // s.
  EXPECT_EQ(panel.PanelState(), PanelStateEnum::Opening);
  stage.Wait(0.3f);
  EXPECT_EQ(panel.PanelState(), PanelStateEnum::Opened);
  EXPECT_EQ(stage.Get<UiFade>("Panel").alpha, 1);
  stage.Wait(1.5f);
  EXPECT_EQ(panel.PanelState(), PanelStateEnum::Closed);
  EXPECT_EQ(stage.Get<UiFade>("Panel").alpha, 0);

  stage.Wait(0.8f);
  EXPECT_EQ(pause.PanelState(), PanelStateEnum::Opened);
  EXPECT_TRUE(PauseManager::IsPaused());
  const float stoppedAt = stage["Walker"].Position().x;
  stage.Wait(0.5f);
  // Compared exactly, since a paused walker must not move at all between 3.35 s and 3.85 s.
  EXPECT_EQ(stage["Walker"].Position().x, stoppedAt);
  stage.Wait(0.5f);
  // The panel closes itself while the game is paused, so its timers cannot depend on game time; if
  // they did, the pause would never end.
  EXPECT_EQ(pause.PanelState(), PanelStateEnum::Closed);
  EXPECT_FALSE(PauseManager::IsPaused());
  stage.Wait(0.2f);
  EXPECT_GT(stage["Walker"].Position().x, stoppedAt);
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace orlo
