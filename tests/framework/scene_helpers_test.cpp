#include <gmock/gmock.h>

#include "engine/animation/bezier_curve.h"
#include "framework/core/camera_fade_controller.h"
#include "framework/core/camera_manager.h"
#include "framework/core/useful_features.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(UsefulFeatures, TheCameraSizeIsCappedAndMeasuredOnce) {
  Stage stage({.size = {2000, 1000}});
  stage.Load("[]");
  EXPECT_NEAR(UsefulFeatures::CameraSize().x, 1382.4f, 0.01f);
  Camera::Main()->orthographicSize = 5;
  EXPECT_EQ(UsefulFeatures::CameraSize().y, 768);
}

TEST(UsefulFeatures, DistinctDrawsEndWhenTheRangeIsTooSmall) {
  Stage stage;
  EXPECT_THAT(UsefulFeatures::GenerateRandomList(2, 5, 9), UnorderedElementsAre(2, 3, 4));
  EXPECT_THAT(UsefulFeatures::GenerateRandomList(2, 2, 3), ElementsAre(2));
  EXPECT_EQ(UsefulFeatures::GenerateRandomList(0, 5, 0).size(), 1u);
  EXPECT_EQ(UsefulFeatures::GenerateRndId(3, 4, 3), 3);
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(UsefulFeatures::GenerateRndId(3, 5, 3), 4);
}

TEST(UsefulFeatures, AnglesCountFromUpAndACurvesRectangleHangsDown) {
  EXPECT_FLOAT_EQ(UsefulFeatures::GetAngle({0, 0, 0}, {-1, 1, 5}), 45);
  EXPECT_FLOAT_EQ(UsefulFeatures::GetAngle({1, 1, 0}, {2, 1, 0}), 270);
  EXPECT_EQ(UsefulFeatures::GetAngle({}, {}), 0);

  Stage stage;
  stage.Load(R"([{"name": "Area", "BezierCurve": {"anchors": "./*"}, "children": [
    {"name": "A", "BezierAnchor": {}},
    {"name": "B", "position": [4, 0], "BezierAnchor": {}},
    {"name": "C", "position": [2, 3], "BezierAnchor": {}}]}])");
  EXPECT_EQ(UsefulFeatures::BezierCurveToRect(stage.Get<BezierCurve>("Area")), (Rect{0, 3, 4, -3}));
}

TEST(CameraManager, FindsTheFirstCameraThatDrawsALayer) {
  Stage stage;
  stage.Load(R"([{"name": "Second", "Camera": {"depth": 1, "cullingMask": 3}}])");
  Camera::Main()->cullingMask = 1;
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(0), Camera::Main().get());
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(33), &stage.Get<Camera>("Second"));
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(2), nullptr);
}

TEST(CameraFade, OpensFromBlackAndAFadeThatStartsNowCallsOffADelayedOne) {
  Stage stage({.size = {64, 48}});
  stage.Load("[]");
  Camera::Main()->background = kWhite;
  const auto brightness = [&] { return Stage::ColorAt(stage.Shot(), {0, 0}).r; };
  std::vector<std::string> ended;
  const auto note = [&](const char* name) {
    return Callback<>::Ownerless([&ended, name] { ended.push_back(name); });
  };

  CameraFadeController::CameraFadeOut(note("opened"));
  CameraFadeController::CameraFadeIn(note("delayed"), 1);
  stage.Wait(0.3f);
  EXPECT_NEAR(brightness(), 0.5f, 0.05f);
  stage.Wait(0.6f);
  EXPECT_EQ(brightness(), 1);

  CameraFadeController::CameraFadeIn(note("at once"));
  stage.Wait(2);
  EXPECT_EQ(brightness(), 0);
  EXPECT_THAT(ended, ElementsAre("opened", "at once"));
}

}  // namespace
}  // namespace orlo
