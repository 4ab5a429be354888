#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/key_curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/routine.h"
#include "toysroom/cabinet_item.h"

namespace orlo {

class ParticleEmitter;
class SpriteRenderControllier;

/// The rays behind the prize: half a degree clockwise a frame while they turn.
class ToysRoom_FortuneWhell_Rays : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_FortuneWhell_Rays>& type);

  void StartRotation();
  void StopRotation() { StopRoutines("OnRotationLoop"); }
  Routine OnRotationLoop();
};

/// One picture of the prize display, for one toy or candy.
struct ToysRoom_FortuneWhell_WinIcoStruct {
  static void Describe(TypeBuilder<ToysRoom_FortuneWhell_WinIcoStruct>& type);

  std::string name;
  TOY_CATEGORY toyCategory = TOY_CATEGORY::toy;
  TOY_TYPE toyType = TOY_TYPE::none;
  CACE_TYPE caceType = CACE_TYPE::none;
  Ref<Node> gameObject;
};

/// The prize shown large once the wheel has stopped, with its glow, rays and burst.
class ToysRoom_FortuneWhell_WinIco : public Component {
 public:
  using actionFortuneWhellWinIco = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_FortuneWhell_WinIco>& type);

  actionFortuneWhellWinIco OnFortuneWhellWinIcoShowComplete, OnFortuneWhellWinIcoHideComplete;
  /// The glow; at least one.
  std::vector<Ref<SpriteRenderer>> list_FadeSprite;
  Ref<ToysRoom_FortuneWhell_Rays> script_Rays;
  Ref<Node> imgContainerGO;
  Ref<ParticleEmitter> particleSystem;
  std::vector<ToysRoom_FortuneWhell_WinIcoStruct> list_WinIcoStruct;

  /// Hidden, with only the prize's picture active.
  void Init();
  void Show();
  void OnShowComplete();
  void Hide();
  void OnHideComplete();
  void FadeOut();
  void OnColorUpdate(float val);
  Routine OnShowWithDelay();
  Routine OnShowCompleteWithDelay();

  void OnCreate() override;
};

/// A sector of the wheel, showing a toy or a candy.
class ToysRoom_FortuneWhell_Ico : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_FortuneWhell_Ico>& type);

  Ref<Node> centerPointGO;
  Ref<SpriteRenderControllier> script_SpriteRenderControllier;

  const ToysRoom_CabinetItem_Struct* ToyStruct() const { return toyStruct; }

  void Init(const ToysRoom_CabinetItem_Struct& _toyStruct);
  /// 0 when the icon lies in +x of its centre, where the pointer is; from -270 to below 90.
  float GetAngle() const;

 private:
  const ToysRoom_CabinetItem_Struct* toyStruct = nullptr;
};

/// The wheel. The prize is chosen before it turns; it spins up, runs until asked to stop, goes on
/// until the prize is within 5 degrees of the pointer, then slows to rest on it. All on real time.
class ToysRoom_FortuneWhellController : public Component {
 public:
  using actionFortuneWhellController = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_FortuneWhellController>& type);

  static constexpr float MaxWhelllSpeed = 135;

  actionFortuneWhellController OnFortuneWhellControllerStartRotationComplete,
      OnFortuneWhellControllerStopRotationComplete, OnFortuneWhellControllerWinIcoHideComplete;
  Ref<Node> whellRotationGO;
  /// The speed of the spin-up over [0, 1]; 0 at 0, with a mean of 0.5 so the slow-down makes one
  /// turn.
  KeyCurve startRotationCurve;
  Ref<ToysRoom_FortuneWhell_WinIco> script_WinIco;
  /// Eight.
  std::vector<Ref<ToysRoom_FortuneWhell_Ico>> list_Ico;

  bool IsRotation() const { return isRotation; }
  bool IsTouchStop() const { return isTouchStop; }

  void Init();
  void GenerateItems();
  void StartRotation();
  void StopRotation() { isTouchStop = true; }
  Routine OnRotationLoop();
  Routine OnRotationStop();
  /// Null when no sector shows the prize.
  ToysRoom_FortuneWhell_Ico* GetWinIco();
  void HideWinIco();
  void OnFortuneWhellWinIcoShowComplete();
  void OnFortuneWhellWinIcoHideComplete();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool isTouchStop = false;
  bool isRotation = false;
  float prevDa = std::numeric_limits<float>::max();
};

}  // namespace orlo
