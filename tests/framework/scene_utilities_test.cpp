/*
 * Checks the framework's small scene helpers, from camera fitting and backdrop sizing to the
 * inspector attributes. A scene test builds a Stage, registers the framework's types, loads nodes
 * from JSON text and reads the components back, ticking the stage where the effect needs a frame.
 * Registration has to come before the load, because the JSON names components by their type.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/particle_emitter.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/global_defines.h"
#include "framework/core/inspector_attributes.h"
#include "framework/core/real_time.h"
#include "framework/core/screen_fitting.h"
#include "framework/core/sorting_layer_change.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts `fields` in as the JSON body of the ResizeCamera and returns the resulting viewport. No
// tick is run, so the fitting has to be done by the time Load returns. Doubled braces come out of
// fmt::format as single ones.
Rect ViewportOn(glm::ivec2 screen, std::string_view fields) {
  Stage stage({.size = screen});
  RegisterFramework();
  stage.Load(
      fmt::format(R"([{{"name": "Side", "Camera": {{"depth": 1}}, "ResizeCamera": {}}}])", fields));
  return stage.Get<Camera>("Side").viewport;
}

TEST(SceneUtilities, ACameraIsGivenASquareOrTheWholeScreen) {
  // The game's screen is always wider than high, 4:3 to 1.8:1.
  EXPECT_EQ(ViewportOn({1600, 1000}, "{}"), (Rect{0.1875f, 0, 0.625f, 1}));
  // The square's side is the screen's height times the scale: 500 of 1600 pixels is 0.3125 of the
  // width, and centring leaves (1 - 0.3125) / 2 = 0.34375 beside it. Only x is centred; y stays 0.
  EXPECT_EQ(ViewportOn({1600, 1000}, R"({"scale": 0.5})"), (Rect{0.34375f, 0, 0.3125f, 0.5f}));
  EXPECT_EQ(ViewportOn({1600, 1000}, R"({"cameraView": "Free"})"), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(ViewportOn({1600, 1000}, R"({"center": false})"), (Rect{0, 0, 0.625f, 1}));
}

TEST(SceneUtilities, AScreenSizedNodeCoversTheViewWithAMargin) {
  Stage stage({.size = {1024, 768}});
  RegisterFramework();
  stage.Load(R"([{"name": "Backdrop", "position": [300, 200, 5], "ScreenSizeObject": {}}])");
  stage.Tick();
  const Node& backdrop = stage["Backdrop"];
  EXPECT_NEAR(backdrop.Scale().x, 1024 * 1.025f, 0.5f);
  EXPECT_NEAR(backdrop.Scale().y, 768 * 1.025f, 0.5f);
  // x and y are pulled to 0, while the depth of 5 is kept.
  EXPECT_EQ(backdrop.Position(), Vec3(0, 0, 5));
}

/// Waits in real time, as a routine of the scene would.
class Waiter : public Component {
 public:
  void OnStart() override {
    // The component goes in as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda, a temporary that is gone before the wait ends.
    StartRoutine("Wait", [](Waiter* self) -> Routine {
      co_await RoutineUtil::WaitForRealSeconds(1);
      self->isDone = true;
    }(this));
  }
  bool isDone = false;
};

TEST(SceneUtilities, RealTimeGoesOnWhileTheGameIsPaused) {
  Stage stage;
  RegisterFramework();
  Types::Add<Waiter>();
  stage.Load(R"([{"name": "Waiter", "Waiter": {}},
                 {"name": "Sparks", "ParticleEmitter": {"duration": 1, "rate": 10},
                  "IgnoreParticleTimeScale": {}}])");
  Clock::SetScale(0);
  stage.Wait(0.5f);
  EXPECT_FALSE(stage.Get<Waiter>("Waiter").isDone);
  EXPECT_NEAR(stage.Get<ParticleEmitter>("Sparks").CycleTime(), 0.5f, 0.05f);
  // 0.5 + 0.55 s passes the one second asked for, though game time has stood still throughout.
  stage.Wait(0.55f);
  EXPECT_TRUE(stage.Get<Waiter>("Waiter").isDone);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST(SceneUtilities, ARendererIsPutOnANamedSortingLayerWhenItStarts) {
  Stage stage;
  RegisterFramework();
  stage.AddResource("Scenes/Layers.json", R"({
    "sortingLayers": [{"name": "ClickEffects", "order": 3}],
    "nodes": [
      {"name": "Camera", "position": [0, 0, -100], "Camera": {}},
      {"name": "Raised", "SpriteRenderer": {}, "SortingLayerChange": {"strSortingLayerName": "ClickEffects"}},
      {"name": "Bare", "SortingLayerChange": {"strSortingLayerName": "ClickEffects"}},
      {"name": "Misnamed", "SpriteRenderer": {}, "SortingLayerChange": {"strSortingLayerName": "Clicks"}}]})");
  ASSERT_TRUE(stage.Open("Layers"));
  stage.Tick();
  EXPECT_EQ(stage.Get<SpriteRenderer>("Raised").sortingLayer.Order(), 3);
  EXPECT_EQ(stage.Get<SpriteRenderer>("Misnamed").sortingLayer.Name(), "Default");
  // One fault in all: Bare, which has no renderer to move, is passed over in silence.
  ASSERT_EQ(stage.Faults().size(), 1u);
  EXPECT_THAT(stage.Faults()[0],
              testing::HasSubstr("Misnamed: the scene has no sorting layer \"Clicks\""));
}

TEST(SceneUtilities, TheGamesListOfBuildSymbolsIsEmpty) {
  Stage stage;
  EXPECT_THAT(GlobalDefinesManager::Defines(), IsEmpty());
  GlobalDefinesManager::RemoveDefineChecking("DEBUG_TOUCH");
  // Removing the same name again must not list it twice.
  GlobalDefinesManager::RemoveDefineChecking("DEBUG_TOUCH");
  EXPECT_THAT(GlobalDefinesManager::Defines(), IsEmpty());
  EXPECT_THAT(GlobalDefinesManager::RemoveList(), ElementsAre("DEBUG_TOUCH"));
}

TEST(SceneUtilities, InspectorNotesCarryTheirSettings) {
  const DependentFieldAttribute dependent("isOn", CheckerFalseDrawOptionEnum::DontDrawProperty,
                                          true);
  EXPECT_EQ(dependent.DependentBoolFieldName(), "isOn");
  // Not passed to the constructor, so this is a default, as is the accepted type below.
  EXPECT_EQ(dependent.DependenceOption(), DependenceOptionEnum::NormalDependence);
  EXPECT_EQ(dependent.CheckerFalseDrawOption(), CheckerFalseDrawOptionEnum::DontDrawProperty);
  EXPECT_TRUE(dependent.ReadOnly());
  EXPECT_EQ(dependent.AcceptedType(), typeid(Value));
  EXPECT_EQ(TextBoxFieldAttribute().GuiHeight(), 70);
  EXPECT_EQ(PasswordFieldAttribute().AcceptedType(), typeid(std::string));
}

}  // namespace
}  // namespace orlo
