/*
 * Carries a breakdown from the robot's arrival to the mended thing's departure. The trigger area
 * shows and hides the blinking sign; a tap on it comes back through a callback, which shuts the
 * sign off, drives the robot to the nearer side by way of the joystick and then starts its repair
 * animation. Completion swaps the picture, spends a battery segment and tells the listener.
 * selfStatus guards both ends: a tap counts only while it is broken, and the check for having left
 * the view runs only in hide. The level is looked up afresh and may be null.
 */
#include "levels/level05/breakings_item.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "levels/level05/battery.h"
#include "levels/level05/breakings.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/doors.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using STATE = Level_05_BreakingsItem::STATE;

constexpr char kRobotTag[] = "Level_05_Robot";
/// The alpha down to which the sign blinks.
constexpr float kBlinkLow = 0.25f;
/// Units a second, of the robot's own way to the thing.
constexpr float kApproachSpeed = 200;
/// The smoke leans toward a thing on the robot's right.
constexpr float kSmokeLean = 45;
constexpr float kPraiseDelay = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }
// Zero counts as positive, so the result is a usable direction even for no distance.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }
Level_05_General* Level() { return Level_05_General::Instance(); }
// Without a level this reads as an empty battery: the sign then refuses to show, and HideCheck is
// not held back.
int SegmentsLeft() {
  Level_05_General* level = Level();
  return level ? level->script_ControllPanel->script_Battarey->GetSegmentCount() : 0;
}
bool IsRobot(const Collider& other) { return other.node().tag == kRobotTag; }

}  // namespace

// The sign.

void Level_05_RepairLogo::Describe(TypeBuilder<Level_05_RepairLogo>& type) {
  using Self = Level_05_RepairLogo;
  // CallAfter and CancelCalls find HintVoice by this string, so a rename must change them all
  // together.
  type.Base<GamesTouchableObject>()
      .Field("selfSprite", &Self::selfSprite)
      .Field("speedShow", &Self::speedShow)
      .Field("speedHide", &Self::speedHide)
      .Field("speedBlink", &Self::speedBlink)
      .Field("timeToHint", &Self::timeToHint)
      .Method("HintVoice", &Self::HintVoice)
      .Method("OnShowComplete", &Self::OnShowComplete)
      .Method("OnColorUpdate", &Self::OnColorUpdate);
}

// Fades from the present alpha, so a robot that returns during the fade-out causes no jump: from
// 0.4 at the default 1.5 a second, full alpha takes 0.4 seconds. The old tween is stopped first,
// or two would write the same colour. The isShow test keeps a repeated trigger from queueing a
// second reminder.
void Level_05_RepairLogo::Show() {
  if (SegmentsLeft() <= 0 || isShow) return;
  isShow = true;
  CallAfter("HintVoice", timeToHint);
  if (Level_05_General* level = Level()) level->TaskHelpTimerStop();
  Tween::Stop(node());
  Tween::Value(node(), selfSprite->color.a, 1)
      .Speed(speedShow)
      .OnUpdate(this, &Level_05_RepairLogo::OnColorUpdate)
      .OnComplete(this, &Level_05_RepairLogo::OnShowComplete);
}

// Starts once the fade-in has reached 1, and swings between there and kBlinkLow until Hide stops
// it. At the default speed of 0.5 each way takes 0.75 / 0.5 = 1.5 seconds.
void Level_05_RepairLogo::OnShowComplete() {
  Tween::Value(node(), selfSprite->color.a, kBlinkLow)
      .Speed(speedBlink)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_05_RepairLogo::OnColorUpdate);
}

// Red, green and blue follow the alpha, so one number drives the whole fade.
void Level_05_RepairLogo::OnColorUpdate(float val) { selfSprite->color = {val, val, val, val}; }

// Queues itself again, counting from the end of the voice: a 2-second line with the default
// timeToHint of 5 repeats after 7 seconds. Only Hide breaks the chain.
void Level_05_RepairLogo::HintVoice() {
  const float seconds = Sound().PlayVoice(VOICE_TYPE::LEVEL_05_REPAIR);
  CallAfter("HintVoice", seconds + timeToHint);
}

// isShow falls at once, before the fade, so a tap on the fading sign does nothing. The blink loops
// without end and has to be stopped before the fade to 0 starts.
void Level_05_RepairLogo::Hide() {
  if (!isShow) return;
  isShow = false;
  CancelCalls("HintVoice");
  Sound().FadeVoiceOut(VOICE_TYPE::LEVEL_05_REPAIR);
  Tween::Stop(node());
  Tween::Value(node(), selfSprite->color.a, 0)
      .Speed(speedHide)
      .OnUpdate(this, &Level_05_RepairLogo::OnColorUpdate);
}

void Level_05_RepairLogo::OnTouchDown(WatchTouchableObjects&) {
  if (!isShow) return;
  Sound().PlaySoundEffect(SOUND_TYPE::Button_Tap);
  if (auto call = OnRepairLogoTouch) call();
}

// The broken thing.

void Level_05_BreakingsItem::Describe(TypeBuilder<Level_05_BreakingsItem>& type) {
  using Self = Level_05_BreakingsItem;
  type.Base<GamesTouchableObject>()
      .Field("script_itemSprite", &Self::script_itemSprite)
      .Field("script_objectSizeGetter", &Self::script_objectSizeGetter)
      .Field("script_RepairLogo", &Self::script_RepairLogo)
      .Field("positionRobotLeftGO", &Self::positionRobotLeftGO)
      .Field("positionRobotRightGO", &Self::positionRobotRightGO)
      .Field("positionHandCatchGO", &Self::positionHandCatchGO)
      .Field("particleRepairSmoke", &Self::particleRepairSmoke)
      .Field("particleCompleteStars", &Self::particleCompleteStars)
      .Field("selfBoxColider2D", &Self::selfBoxColider2D)
      .Field("strWorkingTexture", &Self::strWorkingTexture)
      .Field("script_BreakingsItemShadow", &Self::script_BreakingsItemShadow)
      .Method("OnRobotMoveUpdate", &Self::OnRobotMoveUpdate)
      .Method("OnRobotMoveComplete", &Self::OnRobotMoveComplete);
}

void Level_05_BreakingsItem::OnStart() {
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
  script_RepairLogo->OnRepairLogoTouch = {this, &Level_05_BreakingsItem::OnRepairLogoTouch};
}

void Level_05_BreakingsItem::SetShowPos(Vec3 pos) {
  showPos = pos;
  script_BreakingsItemShadow->SetShowPos(pos, *this);
}

// While the step runs, selfStatus still holds the old state. Setting working again would repeat
// OnWorking and spend another segment.
void Level_05_BreakingsItem::SetSelfStatus(STATE status) {
  UpdateStatus(status);
  selfStatus = status;
}

// Does not store the state; none, broken and hide have no step here.
void Level_05_BreakingsItem::UpdateStatus(STATE newStatus) {
  switch (newStatus) {
    case STATE::repaired_start:
      return OnRepairedStart();
    case STATE::repaired_in_progress:
      if (Level_05_Robot* robot = GetRobot()) robot->script_RobotAnimation->PlayRepair(*this);
      return;
    case STATE::working:
      return OnWorking();
    default:
      return;
  }
}

// Null without a level, and also once the drive is ending, when the panel takes the robot from the
// joystick. Callers must check.
Level_05_Robot* Level_05_BreakingsItem::GetRobot() const {
  Level_05_General* level = Level();
  return level ? level->script_ControllPanel->script_Joystick->Script_Robot() : nullptr;
}

void Level_05_BreakingsItem::OnTriggerEnter(Collider& other) {
  if (IsRobot(other)) script_RepairLogo->Show();
}

void Level_05_BreakingsItem::OnTriggerExit(Collider& other) {
  if (IsRobot(other)) script_RepairLogo->Hide();
}

// With the collider off, a robot that drives by later can't bring the sign back. Hide is called
// directly rather than left to a trigger exit.
void Level_05_BreakingsItem::RemoveLogoFromTiuches() {
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(script_RepairLogo->node());
  script_RepairLogo->Hide();
  selfBoxColider2D->SetEnabled(false);
}

// The repair.

void Level_05_BreakingsItem::OnRepairLogoTouch() {
  // The state turns away a second tap once the repair has begun.
  if (selfStatus != STATE::broken || !script_RepairLogo->IsShow()) return;
  RemoveLogoFromTiuches();
  OnRepairedStart();
  selfStatus = STATE::repaired_start;
  if (Level_05_General* level = Level()) {
    level->script_ControllPanel->HideButtons();
    level->script_ControllPanel->script_Battarey->StopIdleTimer();
  }
}

void Level_05_BreakingsItem::OnRepairedStart() {
  Level_05_General* level = Level();
  Level_05_Robot* robot = GetRobot();
  if (!level || !robot) return;
  level->script_DoorsController->SetDoorDisactiveTemporarily();
  const float robotX = robot->node().Position().x;
  const float toLeft = std::abs(positionRobotLeftGO->Position().x - robotX);
  const float toRight = std::abs(positionRobotRightGO->Position().x - robotX);
  // At equal distances the right side wins. The tween below runs over the signed distance, not a
  // position: with the robot at 100 and the chosen place at 40 it goes from 0 to -60.
  robotMoveToPos = toLeft < toRight ? positionRobotLeftGO : positionRobotRightGO;
  prevRobotPosX = 0;
  Tween::Value(node(), 0, robotMoveToPos->Position().x - robotX)
      .Speed(kApproachSpeed)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_05_BreakingsItem::OnRobotMoveUpdate)
      .OnComplete(this, &Level_05_BreakingsItem::OnRobotMoveComplete);
}

void Level_05_BreakingsItem::OnRobotMoveUpdate(float val) {
  // A frame that stands still (a pop-up is open) waits, and the next takes its step.
  const float frame = Clock::Delta();
  // prevRobotPosX stays as it was, so the next moving frame covers the whole gap; it also avoids a
  // division by zero below.
  if (frame == 0) return;
  // The joystick multiplies by the frame time again and takes a positive shift as leftward, hence
  // the division and the minus. For a step of 6 in a 0.02-second frame it gets -300, which makes a
  // shift of -6: 6 units to the right.
  const float step = std::abs(val - prevRobotPosX) * SignOf(val);
  prevRobotPosX = val;
  if (Level_05_General* level = Level())
    level->script_ControllPanel->script_Joystick->Move(-step / frame);
}

void Level_05_BreakingsItem::OnRobotMoveComplete() {
  Level_05_Robot* robot = GetRobot();
  if (!robot) return;
  const float scaleX = robot->node().LocalScale().x;
  // A positive scale counts as facing right. If the robot faces away from the thing, its own scale
  // serves as the shift: positive means leftward, so the sign points it the other way.
  if (SignOf(scaleX) != SignOf(node().Position().x - robot->node().Position().x)) {
    robot->Move(scaleX);
  }
  UpdateStatus(STATE::repaired_in_progress);
  selfStatus = STATE::repaired_in_progress;
}

void Level_05_BreakingsItem::OnRepairedInProgress() {
  if (!particleRepairSmoke) return;
  Node& smoke = particleRepairSmoke->node();
  Level_05_Robot* robot = GetRobot();
  if (robot && node().Position().x - robot->node().Position().x > 0) {
    // Adds to the present angle, so this must run once for each thing, or the lean builds up.
    smoke.SetLocalAngle(smoke.LocalAngle() + kSmokeLean);
  }
  smoke.SetActive(true);
}

void Level_05_BreakingsItem::OnRepairedStop() {
  if (!particleRepairSmoke) return;
  particleRepairSmoke->loops = false;
  particleRepairSmoke->Stop();
}

// The state is already working when the listener is called. The doors, shut off in
// OnRepairedStart, come back last.
void Level_05_BreakingsItem::OnRepairedComplete() {
  OnWorking();
  selfStatus = STATE::working;
  if (auto call = OnBreakingsItemRepearingComplete) call(*this);
  if (Level_05_General* level = Level()) level->script_DoorsController->SetActiveTemporarilyDoor();
}

void Level_05_BreakingsItem::OnWorking() {
  script_itemSprite->SetTextureByName(strWorkingTexture);
  if (particleCompleteStars) particleCompleteStars->node().SetActive(true);
  Sound().PlaySoundEffect(SOUND_TYPE::Common_Success);
  Sound().PlayVoice(VOICE_TYPE::TRUE, {.delay = kPraiseDelay});
  Level_05_General* level = Level();
  if (!level) return;
  // Buttons are shown before the segment is spent, so that if the battery runs out, the panel's
  // hiding of them comes later and wins.
  level->script_ControllPanel->ShowButtons();
  Level_05_Battarey& battery = *level->script_ControllPanel->script_Battarey;
  battery.DecreaseBattarey();
  battery.StopIdleTimer();
  // No help is offered after the last segment, since the drive is over.
  if (battery.GetSegmentCount() >= 1) level->TaskHelpTimerStart();
}

// Runs every frame but reports once. It waits for an empty battery and a camera back at exactly 0,
// where the return tween ends; the view then spans -halfView to halfView. With a halfView of 1000,
// a thing from 1100 to 1300 is gone, while one from 900 to 1100 still counts as visible. Height is
// not looked at.
void Level_05_BreakingsItem::HideCheck() {
  if (selfStatus != STATE::hide || isReportedGone || SegmentsLeft() > 0) return;
  const float cameraX = Camera::Main()->node().Position().x;
  if (cameraX != 0) return;
  const float halfView = UsefulFeatures::CameraSize().x / 2;
  const Rect rect = script_objectSizeGetter->ObjectRect();
  if (rect.Max().x >= -halfView && rect.x <= halfView) return;
  // Set before the call, so the listener can't be told twice.
  isReportedGone = true;
  if (auto call = OnBreakingsItemHideFromCamera) call(*this);
}

}  // namespace orlo
