#pragma once

#include <string>

#include "engine/animation/particle_emitter.h"
#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class Level_05_BreakingsItemShadow;
class Level_05_Robot;
class SpriteRenderControllier;
class objectSizeGetter;

/// The sign over a broken thing. It blinks while the robot stands by, and a tap on it asks for the
/// repair; a voice reminds the child every few seconds.
class Level_05_RepairLogo : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_05_RepairLogo>& type);

  Callback<> OnRepairLogoTouch;
  Ref<SpriteRenderer> selfSprite;
  /// Alpha units a second.
  float speedShow = 1.5f;
  float speedHide = 3;
  float speedBlink = 0.5f;
  /// Seconds before the first reminder, and between them after the voice.
  float timeToHint = 5;

  bool IsShow() const { return isShow; }
  /// Not once the battery is empty.
  void Show();
  void Hide();

  void OnTouchDown(WatchTouchableObjects&) override;
  void OnStart() override { OnColorUpdate(0); }

 private:
  void OnShowComplete();
  void OnColorUpdate(float val);
  void HintVoice();

  bool isShow = false;
};

/// A broken thing on the floor. The robot that drives up makes its sign show; a tap on the sign
/// sends the robot beside it to repair it, after which it shows its mended picture and the crane
/// takes it away.
class Level_05_BreakingsItem : public GamesTouchableObject, public ContactListener {
 public:
  enum class STATE { none, broken, repaired_start, repaired_in_progress, working, hide };

  static void Describe(TypeBuilder<Level_05_BreakingsItem>& type);

  Callback<void(Level_05_BreakingsItem&)> OnBreakingsItemRepearingComplete;
  /// Once it is taken, and out of the returned view.
  Callback<void(Level_05_BreakingsItem&)> OnBreakingsItemHideFromCamera;
  Ref<SpriteRenderControllier> script_itemSprite;
  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<Level_05_RepairLogo> script_RepairLogo;
  /// Where the robot stands to repair it.
  Ref<Node> positionRobotLeftGO;
  Ref<Node> positionRobotRightGO;
  /// Where the crane grips it.
  Ref<Node> positionHandCatchGO;
  Ref<ParticleEmitter> particleRepairSmoke;
  Ref<ParticleEmitter> particleCompleteStars;
  /// The area in which the robot makes the sign show; off until it has landed.
  Ref<Collider> selfBoxColider2D;
  /// The mended picture.
  std::string strWorkingTexture;
  Ref<Level_05_BreakingsItemShadow> script_BreakingsItemShadow;

  STATE SelfStatus() const { return selfStatus; }
  /// Runs the step of the new state, then stores it.
  void SetSelfStatus(STATE status);
  void UpdateStatus(STATE newStatus);
  Vec3 ShowPos() const { return showPos; }
  /// Also lays its shadow there.
  void SetShowPos(Vec3 pos);
  Vec3 HidePos() const { return hidePos; }
  void SetHidePos(Vec3 pos) { hidePos = pos; }

  /// The robot being driven.
  Level_05_Robot* GetRobot() const;

  // The repair, in order.

  void OnRepairLogoTouch();
  void OnRepairedStart();
  void OnRepairedInProgress();
  void OnRepairedStop();
  void OnRepairedComplete();
  void OnWorking();

  /// It can no longer be repaired.
  void RemoveLogoFromTiuches();

  void OnStart() override;
  void OnUpdate() override { HideCheck(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnRobotMoveUpdate(float val);
  void OnRobotMoveComplete();
  void HideCheck();

  STATE selfStatus = STATE::none;
  float prevRobotPosX = 0;
  Ref<Node> robotMoveToPos;
  Vec3 showPos{};
  Vec3 hidePos{};
  bool isReportedGone = false;
};

}  // namespace orlo
