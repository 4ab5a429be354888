#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "levels/common/boy_controller.h"
#include "levels/common/level_controller.h"
#include "media/audio_controller.h"

namespace orlo {

/// The least that is a level: in each round the ball is to be dragged to the right.
class SmallLevel : public GamesMainClass {
 public:
  static constexpr float kGoalX = 200;

  int roundsStarted = 0;

  void Praise() {
    AudioController::Instance().PlayVoice(
        VOICE_TYPE::WELL_DONE,
        {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
  }
  Node& Ball() { return *node().Find("Ball"); }

  using GamesMainClass::OnGameComplete;

 private:
  void StartLevel() override {
    GamesMainClass::StartLevel();
    ++roundsStarted;
    Ball().SetPosition({});
    script_TouchableObjectController->AddWatchObject(Ball(), nullptr, {}, true);
  }
  void OnTouchUp() override {
    GamesMainClass::OnTouchUp();
    if (Ball().Position().x < kGoalX || !script_TouchableObjectController->GetWatchObject(Ball()))
      return;
    script_TouchableObjectController->RemoveWatchObject(Ball());
    Praise();
  }
};

/// That level, with the real hero, buttons, celebration and pop-ups, and an empty loading
/// scene.
class SmallLevelTest : public testing::Test {
 protected:
  static constexpr Vec2 kBackButton{-435, 306};
  static constexpr Vec2 kInfoButton{435, 306};
  static constexpr Vec2 kHero{-380, -200};

  /// Opens it; settings made before this hold for it.
  void Open() {
    Types::Add<SmallLevel>();
    game.AddResource("Scenes/Loading.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
    game.Open("SmallLevel");
    level = game.Get<SmallLevel>("Level");
    hero = level->script_BoyController;
  }
  /// Opens it and waits for the first round.
  void Begin() {
    Open();
    SecondsUntil([this] { return level->roundsStarted == 1; });
  }
  /// The seconds until the condition holds; a failure if it never does.
  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = Clock::Unscaled();
    EXPECT_TRUE(game.WaitUntil(condition, 60));
    return Clock::Unscaled() - start;
  }

  void TearDown() override { EXPECT_THAT(game.Faults(), testing::IsEmpty()); }

  Driver game{"", {.size = {1024, 768}}};
  Ref<SmallLevel> level;
  Ref<BoyController> hero;
};

}  // namespace orlo
