#pragma once

#include "engine/animation/skeleton.h"
#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"
#include "levels/common/puzzle_object.h"
#include "levels/level09/general.h"

namespace orlo {

class Level_09_BuildingAnimation;
class Level_09_CollectItemContainer;
class Level_09_CollectProgress;

/// A building of the station: first parts on the platform, then, built, an animated building at
/// its place on the station, which in the last round sends out its goods.
class Level_09_Building : public Puzzle_Object {
 public:
  static void Describe(TypeBuilder<Level_09_Building>& type);

  /// It stands at its place on the station.
  Callback<> OnBuildingShowComplete;
  Ref<Level_09_BuildingAnimation> script_BuildingAnimation;
  Ref<Node> buildingPosGO;
  /// Its place on the station.
  Ref<Node> showpositionGO;

  /// The kind of the goods it sends.
  BUILDING_TYPE ItemType() const;

  /// Puts the loaded atlases into its outline and its skeleton.
  void Init();
  /// Vanishes from the platform in a flash, and comes up at that place.
  void HideBuilding(Node& _showpositionGO);

  void OnBuildingAnimationHideComplete();
  void OnBuildingAnimationShowComplete();
};

/// The built building's skeleton, with its flash, its tube and its progress bar.
class Level_09_BuildingAnimation : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_09_BuildingAnimation>& type);

  /// Goods sent by all buildings of the play; the next one's number.
  static int bubbleGenerationCount;

  Callback<> OnBuildingAnimationHideComplete;
  Callback<> OnBuildingAnimationShowComplete;
  Ref<Skeleton> skeletonAnimation;
  Ref<Skeleton> effectFadeAnimation;
  Ref<Skeleton> tubeAnimation;
  Template<Level_09_CollectItemContainer> prefab_CollectItemContainer;
  Ref<Node> collectGenerationPointGO;
  Ref<Level_09_CollectProgress> script_CollectProgress;
  int maxGenerationCount = 3;
  int curGenerationCount = 0;
  /// Progress a frame.
  float generationSpeed = 0.001f;
  /// The tube is at work.
  bool isBuubleGeneration = false;

  void Hide();
  void ShowEffect();
  void Show();
  void OnShowStart();
  /// Starts sending goods.
  void Init();
  void OnCollectProgressHide();
  void GenerateBubble();

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void animationEventComplete(const Playback& entry);
  void animationEventStart(const Playback& /*entry*/) {}
  void animationTubeEventStart(const Playback& entry);
  void animationTubeEventComplete(const Playback& entry);
  void OnBuildingEvent(const Playback& entry, const AnimationEvent& e);
};

/// The bar above a building that fills, a step a frame and faster with taps, until a good is
/// due.
class Level_09_CollectProgress : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectProgress>& type);

  Callback<> OnCollectProgressShow;
  Callback<> OnCollectProgressHide;
  Ref<SpriteRenderer> spriteBorder;
  Ref<SpriteRenderer> spriteBody;
  /// Scaled along x by the fill.
  Ref<Node> bodyContainer;
  /// Hue, saturation and value, empty and full.
  Vec3 colorStartHSV{0, 1, 0.7058824f};
  Vec3 colorEndHSV{0.33426183f, 1, 0.7058824f};
  float currentProgress = 0;
  /// A frame.
  float progressSpeed = 0;
  float touchWeight = 0.33f;
  bool isShow = false;
  Vec3 startPos{};

  void Init();
  void Show(float delay, float _progressSpeed);
  void Hide();
  void AddTouch();
  void OnColorUpdate(float val);
  void OnShowComplete();
  void OnHideComplete();

  void OnUpdate() override;
};

}  // namespace orlo
