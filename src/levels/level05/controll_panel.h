#pragma once

#include <vector>

#include "engine/animation/bezier_curve.h"
#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class Level_05_Battarey;
class Level_05_PanelButtons;
class Level_05_Robot;
class Puzzle_Object;
class SpriteRenderControllier;

/// Moves the robot along the hall, and the view with it: in the middle the robot keeps its place
/// in the view and the view scrolls; at the border the view stops and the robot drives on, up to
/// 250 units from the view's edge, and at the left edge, where the hero stands, no nearer than
/// clear of him. Positive drives go toward negative x.
class Level_05_Joystick : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_Joystick>& type);

  /// Its anchors bound what the view may show.
  Ref<BezierCurve> robotBorder;
  /// Where the robot stood in the view when it was handed over.
  Vec3 startRobotPos{};
  Vec3 cameraTouchDownPos{};
  Rect robotBorderRect;

  Level_05_Robot* Script_Robot() const { return script_Robot.get(); }
  /// Empty stops all driving.
  void SetScript_Robot(Level_05_Robot* robot);
  bool IsJoystickActive() const { return isJoystickActive; }
  void SetIsJoystickActive(bool flag) { isJoystickActive = flag; }

  /// Drives this frame by `shiftBy` units a second.
  void Move(float shiftBy);

  void OnStart() override;

 private:
  /// How far inside the view's left edge the robot's middle may come.
  static float LeftMargin(const Level_05_Robot& robot);

  Ref<Level_05_Robot> script_Robot;
  bool isJoystickActive = true;
};

/// A hold-to-drive button. It speeds up along a sine to the robot's top speed, and eases to a stop
/// when it is let go on itself. The `right` one rests at the left edge.
class Level_05_PanelButtons : public GamesTouchableObject {
 public:
  enum class BUTTON_TYPE { left, right };

  static void Describe(TypeBuilder<Level_05_PanelButtons>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;
  BUTTON_TYPE selfButtonType = BUTTON_TYPE::left;
  float TIME_TO_MAX_SPEED = 0.35f;
  float TIME_TO_STOP = 0.25f;

  bool IsButtonPress() const { return isButtonPress; }
  void SetIsButtonPress(bool flag);
  /// Units a second, never negative.
  float CurSpeed() const { return curSpeed; }

  /// Comes down into its place in the row of the corner buttons.
  void Show();
  /// Up out of view, and no longer held or moving.
  void Hide(float time);
  void SetPress(bool flag);

  static float easeInSine(float start, float end, float value);
  static float easeOutSine(float start, float end, float value);

  void OnTouchDown(WatchTouchableObjects&) override;
  void OnTouchUp(WatchTouchableObjects&) override;
  void OnTouchUpOutside(WatchTouchableObjects&) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnShowComplete();
  float Side() const { return selfButtonType == BUTTON_TYPE::right ? 1.0f : -1.0f; }

  bool isButtonPress = false;
  /// Its height in the view when shown, as the scene places it.
  float restY = 0;
  /// By the physics-step clock.
  double pressStartTime = 0;
  double unPressStartTime = 0;
  float curSpeed = 0;
  float stopSpeed = 0;
};

/// The drive's panel: the buttons, the battery and the robot. It ends the drive when the battery
/// is empty or a door was opened, and tells the level when the robot, the view, the battery and
/// the last broken item are all done.
class Level_05_ControllPanel : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_ControllPanel>& type);

  Callback<> OnControllPanelRoundComplete;
  Ref<Level_05_Joystick> script_Joystick;
  std::vector<Ref<Level_05_PanelButtons>> buttonsControlArr;
  Ref<Level_05_Battarey> script_Battarey;
  Ref<Level_05_Robot> script_Robot;

  bool isRobotHide = false;
  bool isCameraReturn = false;
  bool isHidePanel = false;
  bool isBreakingItemHide = false;

  void ShowPanel(Puzzle_Object& robot);
  void HidePanel();
  void ShowButtons();
  void HideButtons();
  /// Sends the robot away and the view back to the start; once a drive.
  void HideRobotAuto(float cameraBackDelay);
  /// The drive is over, or on its way out.
  bool IsDriveEnding() const { return isDriveEnding; }

  void OnBattareyDischargeFull();
  void OnBattareyHideComplete();
  void OnRobotHideComplete();
  void OnCameraReturnComplete();
  void OnBreakinItemHideComplete();
  void OnRobotTaskComplete();

  void OnStart() override;

 private:
  bool isDriveEnding = false;
};

}  // namespace orlo
