#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class BezierCurve;
class BoneLink;
class ParticleEmitter;
class Skeleton;
class SpriteRenderControllier;
struct Playback;
struct AnimationEvent;
class Level_10_Plant;
class Level_10_Product;
class Level_10_TaskGeneral;

/// The sign on a pot, which names the plant in it.
class Level_10_PotLogo : public Component {
 public:
  static void Describe(TypeBuilder<Level_10_PotLogo>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;

  void Show(const std::string& strLogo);
  void OnStart() override { OnColorUpdate(0); }

 private:
  void OnColorUpdate(float v);
};

/// One fruit of a plant, as the plant's template gives it.
struct Level_10_PlantProductStruct {
  static void Describe(TypeBuilder<Level_10_PlantProductStruct>& type);

  std::string animationRipenName;
  int animationTrackId = 0;
  Template<Level_10_Product> prefabProduct;
  Ref<Level_10_Product> script_Product;
  Ref<BoneLink> productSkeletonUtilityBone;
  float angleRotation = 0;
  Vec3 position;
  bool isRipenComplete = false;

  bool& IsRipenComplete() { return isRipenComplete; }
};

/// A plant that grows through four clips, bears fruit and ripens it fruit by fruit.
class Level_10_Plant : public GamesTouchableObject {
 public:
  enum class PLANT_TYPE { Rnd = -1, Strawberry = 0, COUNT = 1 };
  using actionPlantGorw = Callback<void(Level_10_Plant&)>;

  static void Describe(TypeBuilder<Level_10_Plant>& type);

  actionPlantGorw OnPlantGorwComplete;
  actionPlantGorw OnPlantRipenComplete;
  Ref<Skeleton> skeletonAnimation;
  Ref<Node> taskGenerationGO;
  std::string plantLogoStr;
  std::vector<Level_10_PlantProductStruct> list_ProductsStruct;
  std::vector<Ref<Node>> list_BugsPosition;
  int curAnimPhase = 0;

  int CurAnimPhase() const { return curAnimPhase; }

  /// One growth step: starts the next clip once the last has ended.
  void OnGorw(bool isRipen);
  /// Sets how fast one fruit ripens: 2 at the light's source, 0 at `maxDist` and beyond.
  void OnRipen(Level_10_PlantProductStruct& productStruct, float distance, float maxDist);
  void CreateProduct();
  void UpdateProductPosition();
  void animationEventComplete(const Playback& entry);
  void OnEvent(const Playback& /*entry*/, const AnimationEvent& /*event*/) {}

  void OnCreate() override;
  void OnDestroy() override;
};

/// A kind of plant and its template; one entry of the level's list.
struct Level_10_PlantInfo {
  static void Describe(TypeBuilder<Level_10_PlantInfo>& type);

  std::string name;
  Template<Level_10_Plant> prefab_Plant;
  Level_10_Plant::PLANT_TYPE typePlant = Level_10_Plant::PLANT_TYPE::Strawberry;
};

/// One pot: where its plant stands, the areas that take a seed and water, its sign and star burst.
class Level_10_PlantPotController : public Component {
 public:
  static void Describe(TypeBuilder<Level_10_PlantPotController>& type);

  Ref<Node> plantPosGO;
  Ref<Level_10_PotLogo> script_PotLogo;
  Ref<BezierCurve> growArea;
  Ref<BezierCurve> wateringArea;
  Ref<ParticleEmitter> particle_TaskCompleteStar;
  Template<Level_10_TaskGeneral> prefab_Task;
  Ref<Level_10_TaskGeneral> script_CurTask;
  Ref<Level_10_Plant> script_Plant;
  Rect growRect;
  Rect wateringRect;

  Level_10_Plant* Script_Plant() const { return script_Plant.get(); }
  /// The logo copy ready for use, made on first use; null while it still shows.
  Level_10_TaskGeneral* Script_CurTask();

  /// Left and bottom edges in, right and top out.
  bool CheckSeed(Vec2 point) const;
  bool CheckWatering(Vec2 point) const;
  static Rect GetAreaToRect(const BezierCurve* curve);

  void OnPlant(Level_10_Plant::PLANT_TYPE type);
  void OnGrow();
  void ShowTaskIco(Level_10_TaskGeneral& task);

  void OnCreate() override;
};

/// The pots of the garden; tells when every plant has grown and when every fruit is ripe.
class Level_10_GardenController : public Component {
 public:
  using actionGardenController = Callback<>;

  static void Describe(TypeBuilder<Level_10_GardenController>& type);

  actionGardenController OnGardenControllerGrowComplete;
  actionGardenController OnGardenControllerRipenComplete;
  std::vector<Ref<Level_10_PlantPotController>> list_PotController;
  bool isGrow = false;
  bool isRipen = false;

  bool IsGrow() const { return isGrow; }
  bool IsRipen() const { return isRipen; }
  std::vector<Ref<Level_10_PlantPotController>>& List_PotController() { return list_PotController; }

  /// Listens to every pot's plant; the seeds task has planted them all.
  void Init();
  void OnPlantGorwComplete(Level_10_Plant& plant);
  void OnPlantRipenComplete(Level_10_Plant& plant);

  void OnCreate() override;
};

}  // namespace orlo
