/*
 * Checks the helpers that measure the camera, draw random numbers and compute angles and curve
 * bounds, then the lookup of a camera by layer, then the fades to and from black. The fade tests
 * read one pixel of a white scene under a black veil, so its brightness tells how far a fade has
 * come. Their waits are placed around a fade length of 0.6 seconds.
 */
#include <gmock/gmock.h>

#include "engine/animation/bezier_curve.h"
#include "engine/scene/describe.h"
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
  // At twice its height the width would be 1536; it stops at 1.8 times 768, which is 1382.4. This
  // call has to precede the change of the camera's size, as its measurement is what the later call
  // returns.
  EXPECT_NEAR(UsefulFeatures::CameraSize().x, 1382.4f, 0.01f);
  Camera::Main()->orthographicSize = 5;
  EXPECT_EQ(UsefulFeatures::CameraSize().y, 768);
}

TEST(UsefulFeatures, DistinctDrawsEndWhenTheRangeIsTooSmall) {
  Stage stage;
  // The upper bound is exclusive, so nine distinct draws end with the three values there are. An
  // empty range, or a count of 0, still gives one entry.
  EXPECT_THAT(UsefulFeatures::GenerateRandomList(2, 5, 9), UnorderedElementsAre(2, 3, 4));
  EXPECT_THAT(UsefulFeatures::GenerateRandomList(2, 2, 3), ElementsAre(2));
  EXPECT_EQ(UsefulFeatures::GenerateRandomList(0, 5, 0).size(), 1u);
  // The last argument is the value to avoid. When 3 is the only choice it comes back all the same;
  // with 3 and 4 to choose from, the draw must be 4.
  EXPECT_EQ(UsefulFeatures::GenerateRndId(3, 4, 3), 3);
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(UsefulFeatures::GenerateRndId(3, 5, 3), 4);
}

TEST(UsefulFeatures, AnglesCountFromUpAndACurvesRectangleHangsDown) {
  // Angles grow counter-clockwise: up and to the left is 45, straight right is 270. The z of 5
  // plays no part.
  EXPECT_FLOAT_EQ(UsefulFeatures::GetAngle({0, 0, 0}, {-1, 1, 5}), 45);
  EXPECT_FLOAT_EQ(UsefulFeatures::GetAngle({1, 1, 0}, {2, 1, 0}), 270);
  EXPECT_EQ(UsefulFeatures::GetAngle({}, {}), 0);

  Stage stage;
  stage.Load(R"([{"name": "Area", "BezierCurve": {"anchors": "./*"}, "children": [
    {"name": "A", "BezierAnchor": {}},
    {"name": "B", "position": [4, 0], "BezierAnchor": {}},
    {"name": "C", "position": [2, 3], "BezierAnchor": {}}]}])");
  // The anchors span 0 to 4 across and 0 to 3 upwards. The rectangle starts at its top left, (0,
  // 3), and its height is -3.
  EXPECT_EQ(UsefulFeatures::BezierCurveToRect(stage.Get<BezierCurve>("Area")), (Rect{0, 3, 4, -3}));
}

TEST(CameraManager, FindsTheFirstCameraThatDrawsALayer) {
  Stage stage;
  stage.Load(R"([{"name": "Second", "Camera": {"depth": 1, "cullingMask": 3}}])");
  Camera::Main()->cullingMask = 1;
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(0), Camera::Main().get());
  // Layer numbers wrap at 32, so 33 means layer 1, which is in mask 3 but not in mask 1.
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(33), &stage.Get<Camera>("Second"));
  EXPECT_EQ(CameraManager::GetCameraThatDrawLayer(2), nullptr);
}

/// A scene's root, which a fade calls by the name of its method.
class FadeTarget : public Component {
 public:
  static void Describe(TypeBuilder<FadeTarget>& type) {
    type.Method("OnBlack", &FadeTarget::OnBlack);
  }
  void OnBlack() { ++blacks; }
  int blacks = 0;
};

class CameraFade : public testing::Test {
 protected:
  CameraFade() {
    Types::Add<FadeTarget>();
    stage.Load(R"([{"name": "Root", "FadeTarget": {}}])");
    Camera::Main()->background = kWhite;
  }
  // Red is enough, as the picture is only white, black or a grey between: 1 means no veil, 0 a
  // full one.
  float Brightness() { return Stage::ColorAt(stage.Shot(), {0, 0}).r; }
  Callback<> Note(const char* name) {
    return Callback<>::Ownerless([this, name] { ended.push_back(name); });
  }

  Stage stage{{.size = {64, 48}}};
  std::vector<std::string> ended;
};

TEST_F(CameraFade, AFadeThatStartsNowNeitherBlocksNorSwallowsAnEarlierOne) {
  CameraFadeController::CameraFadeOut(Note("opened"));
  // Waits until 1 second, while the fade above runs from 0 to 0.6. The fade begun at 0.9 is still
  // covering when this one falls due, yet it completes first.
  CameraFadeController::CameraFadeIn(Note("delayed"), 1);
  stage.Wait(0.3f);
  EXPECT_NEAR(Brightness(), 0.5f, 0.05f);
  stage.Wait(0.6f);
  EXPECT_EQ(Brightness(), 1);

  // The back button's fade while the delayed one waits: both reach their ends, in turn.
  CameraFadeController::CameraFadeIn(Note("at once"));
  stage.Wait(0.3f);
  EXPECT_NEAR(Brightness(), 0.5f, 0.05f);
  stage.Wait(2);
  EXPECT_EQ(Brightness(), 0);
  EXPECT_THAT(ended, ElementsAre("opened", "at once", "delayed"));
}

TEST_F(CameraFade, TheCompletionIsAMethodCalledByNameOnTheTarget) {
  auto& target = stage.Get<FadeTarget>("Root");
  CameraFadeController::CameraFadeOut(&stage["Root"], "OnBlack");
  // 0.55 falls just short of the fade's end at 0.6, and the next 0.1 passes it.
  stage.Wait(0.55f);
  EXPECT_EQ(target.blacks, 0);
  stage.Wait(0.1f);
  EXPECT_EQ(target.blacks, 1);
  EXPECT_EQ(Brightness(), 1);

  // Three fades share one delay, but only one call results, taking the count from 1 to 2.
  CameraFadeController::CameraFadeIn(0.5f, &stage["Root"], "OnBlack");
  CameraFadeController::CameraFadeIn(0.5f, &stage["Root"], "");
  CameraFadeController::CameraFadeIn(0.5f, nullptr, "OnBlack");
  stage.Wait(0.45f);
  EXPECT_EQ(Brightness(), 1);
  stage.Wait(0.7f);
  EXPECT_EQ(Brightness(), 0);
  EXPECT_EQ(target.blacks, 2);
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

TEST_F(CameraFade, TheShortFormsFadeWithoutACallAndANewSceneGetsANewVeil) {
  CameraFadeController::CameraFadeOut();
  stage.Tick();
  EXPECT_NEAR(Brightness(), 0, 0.05f);
  stage.Wait(0.7f);
  EXPECT_EQ(Brightness(), 1);
  CameraFadeController::CameraFadeIn(0.2f);
  // Less the delay of 0.2, this is 0.3 seconds into the fade, its middle.
  stage.Wait(0.5f);
  EXPECT_NEAR(Brightness(), 0.5f, 0.05f);
  stage.Wait(0.5f);
  EXPECT_EQ(Brightness(), 0);

  // The veil went with its scene; the next fade makes another.
  stage.Load(R"([{"name": "Root", "FadeTarget": {}}])");
  // The new scene has its own camera, so the white of the constructor is gone.
  Camera::Main()->background = kWhite;
  EXPECT_EQ(Brightness(), 1);
  CameraFadeController::CameraFadeIn(&stage["Root"], "OnBlack");
  stage.Wait(0.7f);
  EXPECT_EQ(Brightness(), 0);
  EXPECT_EQ(stage.Get<FadeTarget>("Root").blacks, 1);
}

}  // namespace
}  // namespace orlo
