#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/level10/garden.h"
#include "levels/level10/task_manager.h"

namespace orlo {

/// A seed in the hand; dragged onto an empty pot, it plants its kind there.
class Level_10_Seed : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_10_Seed>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;
  Level_10_Plant::PLANT_TYPE selfPlantType = Level_10_Plant::PLANT_TYPE::Strawberry;
  Vec3 startLocalPos;

  Level_10_Plant::PLANT_TYPE SelfPlantType() const { return selfPlantType; }
  void SetSelfPlantType(Level_10_Plant::PLANT_TYPE type);
  void SetType();

  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void OnCreate() override;
};

/// Task 1: a hand brings seeds; the child plants one in every pot.
class Level_10_SeedsController : public Level_10_TaskManager {
 public:
  static void Describe(TypeBuilder<Level_10_SeedsController>& type);

  Ref<Node> handContainerGO;
  Ref<SpriteRenderer> spriteHandOpen;
  Ref<SpriteRenderer> spriteHandClose;
  Ref<Node> seedsGO;
  std::vector<Ref<Node>> list_PointStartPos;
  std::vector<Ref<Level_10_Seed>> list_Seeds;

  void Show();
  void OnShowComplete();
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void RemoveSeed(Level_10_Seed& seed);
  void Hide();
  void SetHandOpen();
  void SetHandClose();
  void SetPlantsType(Level_10_Plant::PLANT_TYPE type);

  void OnCreate() override;
};

}  // namespace orlo
