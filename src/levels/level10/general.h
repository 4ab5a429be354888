#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"
#include "levels/common/level_controller.h"
#include "levels/level10/garden.h"
#include "levels/level10/insects.h"
#include "levels/level10/task_manager.h"

namespace orlo {

class SpriteRenderControllier;
class Level_10_CollectController;
class Level_10_InsectsController;
class Level_10_LightController;
class Level_10_SeedsController;
class Level_10_WaterController;

/// One row of logos.
struct Level_10_TaskPosStruct {
  Level_10_TaskPosStruct(int count, float len) : count(count), len(len) {}
  int count;
  /// The logos' widths and the gaps between them.
  float len;
};

/// One goal of the current task: a plate, its icon and the done mark over it.
class Level_10_TaskGeneral : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_10_TaskGeneral>& type);

  Ref<SpriteRenderControllier> script_selfSprite;
  Ref<SpriteRenderControllier> script_spriteIco;
  Ref<SpriteRenderControllier> script_spriteComplete;
  Ref<Level_10_PlantPotController> selfPlant;
  Ref<Node> completeGO;
  Level_10_InsectMain::INSECT_TYPE insectType = Level_10_InsectMain::INSECT_TYPE::Bug;
  bool isComplete = false;

  bool IsComplete() const { return isComplete; }
  Ref<Level_10_PlantPotController>& SelfPlant() { return selfPlant; }
  Ref<Node>& CompleteGO() { return completeGO; }
  Level_10_InsectMain::INSECT_TYPE& InsectType() { return insectType; }

  /// Icon and done mark by the current task; all three pictures go dark.
  void InitTask(const std::string& str);
  /// Shows this object as the short-lived copy of `task` above a pot.
  void InitTask(Level_10_TaskGeneral& task);
  void Show();
  void Hide();
  void CompleteTask();
  void UnCompleteTask();
  /// A linear fade of brightness at 3 a second, calling the named methods; "" calls nothing.
  void ColorSet(float from, float to, const std::string& onupdate,
                const std::string& onhidecomplete);

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnCreate() override;

 private:
  void OnLogoColorUpdate(float v);
  void OnIcoColorUpdate(float v);
  void OnCompleteColorUpdate(float v);
  void OnHdeComplete();
  void OnMoveTaskComplete();
  void OnMoveTaskComplete2();
  void FadeOutAll(const std::string& onPlateEnd);
};

/// The row of logos at the top, which shows the goals of the current task.
class Level_10_TaskController : public Component {
 public:
  static void Describe(TypeBuilder<Level_10_TaskController>& type);

  Template<Level_10_TaskGeneral> prefab_TaskGeneral;
  std::vector<Ref<Level_10_TaskGeneral>> list_Tasks;

  std::vector<Ref<Level_10_TaskGeneral>>& List_Tasks() { return list_Tasks; }

  /// `count` -1 means one logo per pot; `setPlant` ties logo i to pot i.
  void Init(int count, bool setPlant);
  void Init() { Init(-1, true); }
  virtual std::vector<Level_10_TaskPosStruct> GenerateTaskObj(int taskCount, Vec2 shift,
                                                              int firstRowCount);
  void SetTaskPos(const std::vector<Level_10_TaskPosStruct>& rows, Vec2 shift);
  void SetTask();
  void SetTaskInsects();
  void Show();
  void Hide();

  void Complete(const Level_10_PlantPotController& plant);
  void Complete(const Level_10_InsectMain& insect);
  void Complete(Node& obj);
  void UnComplete(const Node& obj);
  void RemoveUncompleteTasck();
};

/// Level 10: the space garden, five tasks in a row, one a round: seeds, water, insects, lamp,
/// harvest.
class Level_10_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_10_General>& type);
  /// The level in play, or null.
  static Level_10_General* Instance();

  std::vector<Level_10_PlantInfo> list_PrefabsPlant;
  Ref<Level_10_TaskController> script_TaskController;
  Ref<Level_10_GardenController> script_GardenController;
  Ref<Level_10_SeedsController> script_SeedsController;
  Ref<Level_10_WaterController> script_WaterController;
  Ref<Level_10_InsectsController> script_InsectsController;
  Ref<Level_10_LightController> script_LightController;
  Ref<Level_10_CollectController> script_CollectController;

  void OnTaskComplete();
  void OnGardenControllerGrowComplete();
  void OnGardenControllerRipenComplete();

  void OnCreate() override;
  /// A refused scene starts nothing.
  void OnStart() override;
  /// The scene was refused when it loaded.
  bool IsRefused() const { return isRefused_; }

 protected:
  void Init() override;
  void PlayStartVoice() override;
  void StartLevel() override;
  void OnRoundCompleteTutorialVoice() override {}

 private:
  /// Refuses scene data with which the level could not be finished.
  void CheckScene() const;

  bool isRefused_ = false;
};

}  // namespace orlo
