#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/common/object_pool.h"
#include "levels/level10/task_manager.h"

namespace orlo {

class Level_10_PlantPotController;
class SpriteRenderControllier;

/// One drop from the can's spout; it falls onto the pot and fades.
class Level_10_WaterDrop : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_10_WaterDrop>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;

  void Move(Level_10_PlantPotController* plant);
  void OnMoveComplete();
  void OnCreate() override;

 private:
  void OnColorUpdate(float v);
};

/// The can's drops: one every 0.15 s from a hole of the spout, each a growth step for the pot.
class Level_10_WateringPotWatering : public ObjectPoolControllerList {
 public:
  static void Describe(TypeBuilder<Level_10_WateringPotWatering>& type);

  std::vector<Ref<Node>> list_Holes;
  bool isWatering = false;
  Ref<Level_10_PlantPotController> wateringPlantPot;
  std::vector<int> list_rnd_hole;

  void StartWatering(Level_10_PlantPotController* plant);
  void StopWatering();
  void WateringTimer();
};

/// The watering can; tilted over a pot's watering area, it pours.
class Level_10_WateringPot : public GamesTouchableObject {
 public:
  enum class POT_ROTATE_STATUS { down = 0, up = 1, inprogress = 2 };

  static void Describe(TypeBuilder<Level_10_WateringPot>& type);

  Ref<Level_10_WateringPotWatering> script_WateringPotWatering;
  Vec3 startLocalPos;
  Ref<Level_10_PlantPotController> wateringPlant;
  POT_ROTATE_STATUS potRotateStatus = POT_ROTATE_STATUS::up;

  Vec3 StartLocalPos() const { return startLocalPos; }

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void PotRotateDown();
  void PotRotateUp();
  void WateringStart();
  void WateringStop();

  void OnCreate() override;

 private:
  void OnPotRotateDownComplete();
  void OnPotRotateUpComplete();
};

/// Task 2: a hand brings the can; the child waters every plant until it has grown.
class Level_10_WaterController : public Level_10_TaskManager {
 public:
  static void Describe(TypeBuilder<Level_10_WaterController>& type);

  Ref<Node> handContainerGO;
  Ref<SpriteRenderer> spriteHandOpen;
  Ref<SpriteRenderer> spriteHandClose;
  Ref<Level_10_WateringPot> script_WateringPot;
  bool isWateringPotInHand = true;
  bool isHideComplete = false;

  static float GetShowPosX();
  static float GetHidePosX();
  void Show(bool isStart);
  void Hide(bool isComplete);
  void OnShowComplete();
  void SetHandStatus(bool isOpen);
  void AddWateringPotToHand();
  void OnWateringPotToHandComplete();

  void OnCreate() override;
};

}  // namespace orlo
