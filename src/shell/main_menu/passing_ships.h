#pragma once

#include <vector>

#include "engine/base/ease.h"
#include "levels/common/decoration.h"

namespace orlo {

/// A ship that crosses the sky once, and dashes for a moment when it is touched. It is drawn
/// facing right. It moves by the tick, and so flies on while the game is paused.
class DecorationShipBgShip : public GamesMainDecoration {
 public:
  /// It has left the view, and is about to be destroyed.
  Callback<void(DecorationShipBgShip&)> OnDecorationShipHideComplete;

  /// Puts it beyond the edge from which it comes: the left one for +1, the right one for -1.
  void Init(int _moveDirection, float posY);
  void SpeedChange(float _from, float _to, float time, Ease _type);

  void PlayTapAnimation() override;
  void OnUpdate() override;

 private:
  static constexpr float speedIncreaseKoef = 10;

  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
  void OnSpeedChange(float speed) { currentSpeed = speed; }

  int moveDirection = 0;
  /// Units a tick.
  float normalSpeed = 1, currentSpeed = 1;
};

/// One lane of the sky.
struct DecorationShipBgControllerStruct {
  static void Describe(TypeBuilder<DecorationShipBgControllerStruct>& type);

  /// In the world; no two lanes may share it.
  float pathY = 0;
  int ShipCount = 0;
};

/// Sends a ship across the sky now and then, on a lane that is free.
class DecorationShipBgController : public Component {
 public:
  static void Describe(TypeBuilder<DecorationShipBgController>& type);

  std::vector<Template<DecorationShipBgShip>> list_ShipsPrefab;
  std::vector<DecorationShipBgControllerStruct> list_RoutePath;

  /// Any free lane; null when all are taken.
  DecorationShipBgControllerStruct* GetRoute();
  void OnDecorationShipHideComplete(DecorationShipBgShip& ship);

  void OnStart() override { ScheduleGeneration(); }

 private:
  void ScheduleGeneration();
  void Generation();
};

class MainMenu_BgShipController : public DecorationShipBgController {};

}  // namespace orlo
