#include "levels/level05/controll_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level05/battery.h"
#include "levels/level05/breakings.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/doors.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// The robot stays this far inside the view's edges.
constexpr float kRobotEdgeMargin = 250;
/// A shown button, from the view's edge: in the row of the corner buttons, inside them and a
/// finger's width (40) from them, so that nothing of the hall passes under it.
constexpr float kButtonMargin = 169;
constexpr float kButtonShowSeconds = 1;
constexpr float kPressedScale = 1.1f;
constexpr float kPressScaleSpeed = 1;
/// Slower than this counts as standing.
constexpr float kLeastSpeed = 0.1f;
constexpr float kCameraBackSpeed = 350;

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }
Node& MainCamera() { return Camera::Main()->node(); }

}  // namespace

// The joystick.

void Level_05_Joystick::Describe(TypeBuilder<Level_05_Joystick>& type) {
  type.Field("robotBorder", &Level_05_Joystick::robotBorder);
}

void Level_05_Joystick::OnStart() {
  robotBorderRect = UsefulFeatures::BezierCurveToRect(*robotBorder);
}

void Level_05_Joystick::SetScript_Robot(Level_05_Robot* robot) {
  script_Robot = robot;
  if (!robot) return;
  if (robot->particleSmoke) robot->particleSmoke->node().SetActive(true);
  startRobotPos = robot->node().LocalPosition();
}

// The widest robots, 250 units from the edge, would stand over the hero and his touch area: their
// near side comes no nearer than where the parts' strip begins, clear of him in every pose.
float Level_05_Joystick::LeftMargin(const Level_05_Robot& robot) {
  const auto* box = robot.node().Get<BoxCollider>();
  if (!box) return kRobotEdgeMargin;
  // Either way that it faces, for it turns about where it stands; and from the box as set, since
  // its bounds in the world follow a moving robot a step late.
  const float robotReach =
      (std::abs(box->offset.x) + box->size.x / 2) * std::abs(robot.node().Scale().x);
  const float heroReach = Level_05_General::StripLeft() + UsefulFeatures::CameraSize().x / 2;
  return std::max(kRobotEdgeMargin, heroReach + robotReach);
}

void Level_05_Joystick::Move(float shiftBy) {
  Level_05_Robot* robot = script_Robot.get();
  if (!robot) return;
  const float s = Clock::Delta() * shiftBy;
  robot->Move(s);

  Node& camera = MainCamera();
  const float cameraX = camera.Position().x;
  const float halfView = UsefulFeatures::CameraSize().x / 2;
  const float xMin = robotBorderRect.x;
  const float xMax = robotBorderRect.x + robotBorderRect.width;
  float d = s;
  if (cameraX - s + halfView > xMax) {
    d = cameraX + halfView - xMax;
  } else if (cameraX - s - halfView < xMin) {
    d = cameraX - halfView - xMin;
  }
  float a = s - d;

  Node& body = robot->node();
  const float local = body.LocalPosition().x;
  const float start = startRobotPos.x;
  // Back from a border, the robot first regains its place in the view.
  if (d != 0 && a == 0 && local != start) {
    if (SignOf(local - start) == SignOf(local - d - start)) {
      a = d;
      d = 0;
    } else {
      a = local - start;
      d -= a;
    }
  }
  if (d != 0) camera.SetX(cameraX - d);
  if (a != 0) {
    // Held at its stop, it stands at the very same place each frame.
    const float rightmost = halfView - kRobotEdgeMargin;
    const float leftmost = std::min(LeftMargin(*robot) - halfView, rightmost);
    Vec3 position = body.LocalPosition();
    position.x = std::clamp(local - a, leftmost, rightmost);
    body.SetLocalPosition(position);
  }
}

// A drive button.

void Level_05_PanelButtons::Describe(TypeBuilder<Level_05_PanelButtons>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_SpriteRender", &Level_05_PanelButtons::script_SpriteRender)
      .Field("selfButtonType", &Level_05_PanelButtons::selfButtonType)
      .Field("TIME_TO_MAX_SPEED", &Level_05_PanelButtons::TIME_TO_MAX_SPEED)
      .Field("TIME_TO_STOP", &Level_05_PanelButtons::TIME_TO_STOP)
      .Method("OnShowComplete", &Level_05_PanelButtons::OnShowComplete);
}

float Level_05_PanelButtons::easeInSine(float start, float end, float value) {
  const float span = end - start;
  return span - span * std::cos(value * std::numbers::pi_v<float> / 2) + start;
}

float Level_05_PanelButtons::easeOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * std::numbers::pi_v<float> / 2) + start;
}

void Level_05_PanelButtons::OnStart() {
  restY = node().Position().y;
  const float width = std::abs(script_SpriteRender->Size().x);
  const float halfView = UsefulFeatures::CameraSize().x / 2;
  node().SetLocalPosition({Side() * (width / 2 - halfView + kButtonMargin), restY, 0});
  Hide(0);
}

// The buttons come and go through the top of the view rather than its sides, so as not to pass the
// corner buttons beside them.
void Level_05_PanelButtons::Show() {
  Tween::MoveTo(node(), {.y = restY}, Space::Local)
      .Time(kButtonShowSeconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_05_PanelButtons::OnShowComplete);
}

void Level_05_PanelButtons::OnShowComplete() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(*this);
}

void Level_05_PanelButtons::Hide(float time) {
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
  isButtonPress = false;
  // A hidden button must not coast on into a repair.
  curSpeed = 0;
  const float height = std::abs(script_SpriteRender->Size().y) * kPressedScale;
  Tween::MoveTo(node(), {.y = UsefulFeatures::CameraSize().y / 2 + height / 2}, Space::Local)
      .Time(time)
      .Ease(Ease::InSine);
}

void Level_05_PanelButtons::SetIsButtonPress(bool flag) {
  isButtonPress = flag;
  SetPress(flag);
}

void Level_05_PanelButtons::SetPress(bool flag) {
  const float scale = flag ? kPressedScale : 1;
  Tween::ScaleTo(node(), {.x = scale, .y = scale}).Speed(kPressScaleSpeed).Ease(Ease::InOutSine);
}

void Level_05_PanelButtons::OnTouchDown(WatchTouchableObjects&) {
  if (Level_05_General* level = Level_05_General::Instance()) level->TaskHelpTimerStop();
  pressStartTime = Clock::Fixed();
  SetIsButtonPress(true);
}

void Level_05_PanelButtons::OnTouchUp(WatchTouchableObjects&) {
  if (Level_05_General* level = Level_05_General::Instance()) {
    const auto& items = level->script_BreakingsController->List_Breakings();
    const bool isSignShown =
        !items.empty() && items.front() && items.front()->script_RepairLogo->IsShow();
    if (!isSignShown) level->TaskHelpTimerStart();
  }
  stopSpeed = curSpeed;
  unPressStartTime = Clock::Fixed();
  SetIsButtonPress(false);
}

void Level_05_PanelButtons::OnTouchUpOutside(WatchTouchableObjects&) { SetIsButtonPress(false); }

void Level_05_PanelButtons::OnUpdate() {
  const double clock = Clock::Fixed();
  float speed = 0;
  Level_05_General* level = Level_05_General::Instance();
  Level_05_Joystick* joystick =
      level ? level->script_ControllPanel->script_Joystick.get() : nullptr;
  if (isButtonPress) {
    const Level_05_Robot* robot = joystick ? joystick->Script_Robot() : nullptr;
    const float t =
        std::clamp(static_cast<float>(clock - pressStartTime), 0.0f, TIME_TO_MAX_SPEED) /
        TIME_TO_MAX_SPEED;
    speed = easeInSine(0, robot ? robot->maxRobotSpeed : 0, t);
  } else {
    if (curSpeed == 0) return;
    const float t =
        std::clamp(static_cast<float>(clock - unPressStartTime), 0.0f, TIME_TO_STOP) / TIME_TO_STOP;
    speed = easeOutSine(stopSpeed, 0, t);
  }
  curSpeed = speed < kLeastSpeed ? 0 : speed;
  if (joystick) joystick->Move(curSpeed * Side());
}

// The panel.

void Level_05_ControllPanel::Describe(TypeBuilder<Level_05_ControllPanel>& type) {
  type.Field("script_Joystick", &Level_05_ControllPanel::script_Joystick)
      .Field("buttonsControlArr", &Level_05_ControllPanel::buttonsControlArr)
      .Field("script_Battarey", &Level_05_ControllPanel::script_Battarey)
      .Method("OnCameraReturnComplete", &Level_05_ControllPanel::OnCameraReturnComplete);
}

void Level_05_ControllPanel::OnStart() {
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
  script_Battarey->OnBattareyDischargeFull = {this,
                                              &Level_05_ControllPanel::OnBattareyDischargeFull};
  script_Battarey->OnBattareyHideComplete = {this, &Level_05_ControllPanel::OnBattareyHideComplete};
}

void Level_05_ControllPanel::ShowPanel(Puzzle_Object& robot) {
  auto* driven = dynamic_cast<Level_05_Robot*>(&robot);
  if (!driven) return;
  // A drive starts afresh, whatever the last one left behind.
  isDriveEnding = false;
  isRobotHide = isCameraReturn = isHidePanel = isBreakingItemHide = false;
  script_Robot = driven;
  driven->OnRobotHide = {this, &Level_05_ControllPanel::OnRobotHideComplete};
  driven->node().SetParent(&MainCamera());
  script_Joystick->SetScript_Robot(driven);
  script_Battarey->Show();
  ShowButtons();
}

void Level_05_ControllPanel::HidePanel() {
  script_Battarey->Hide(1);
  HideButtons();
  // No door may end the drive a second time.
  if (Level_05_General* level = Level_05_General::Instance()) {
    level->script_DoorsController->SetLightsCanTap(false);
  }
}

void Level_05_ControllPanel::ShowButtons() {
  for (const Ref<Level_05_PanelButtons>& button : buttonsControlArr) button->Show();
}

void Level_05_ControllPanel::HideButtons() {
  for (const Ref<Level_05_PanelButtons>& button : buttonsControlArr) button->Hide(1);
}

void Level_05_ControllPanel::HideRobotAuto(float cameraBackDelay) {
  if (!script_Robot || isDriveEnding) return;
  isDriveEnding = true;
  script_Battarey->StopIdleTimer();
  script_Joystick->SetScript_Robot(nullptr);
  script_Robot->MoveAway();
  if (Level_05_General* level = Level_05_General::Instance()) {
    level->script_BreakingsController->HideForcibly();
  }
  Tween::MoveTo(MainCamera(), {.x = 0})
      .Delay(cameraBackDelay)
      .Speed(kCameraBackSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_05_ControllPanel::OnCameraReturnComplete);
}

void Level_05_ControllPanel::OnBattareyDischargeFull() {
  HidePanel();
  HideRobotAuto(0);
}

void Level_05_ControllPanel::OnBattareyHideComplete() {
  isHidePanel = true;
  OnRobotTaskComplete();
}

void Level_05_ControllPanel::OnRobotHideComplete() {
  isRobotHide = true;
  OnRobotTaskComplete();
}

void Level_05_ControllPanel::OnCameraReturnComplete() {
  isCameraReturn = true;
  OnRobotTaskComplete();
}

void Level_05_ControllPanel::OnBreakinItemHideComplete() {
  isBreakingItemHide = true;
  OnRobotTaskComplete();
}

void Level_05_ControllPanel::OnRobotTaskComplete() {
  if (!isRobotHide || !isCameraReturn || !isHidePanel || !isBreakingItemHide) return;
  isRobotHide = isCameraReturn = isHidePanel = isBreakingItemHide = false;
  if (auto call = OnControllPanelRoundComplete) call();
}

}  // namespace orlo
