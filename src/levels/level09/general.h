#pragma once

#include <string>
#include <vector>

#include "levels/common/puzzle_object_shadow.h"
#include "levels/common/puzzle_robo_station_general.h"
#include "levels/common/puzzle_skeleton_parts.h"

namespace orlo {

class Level_09_Building;
class Level_09_CollectController;
class Level_09_Platform;

/// The kinds of the station's buildings, and of the goods they send and the barrels that take
/// them. `Burrels` names the building of barrels.
enum class BUILDING_TYPE { FUEL, FOOD, ENERGY, WATER, AIR, COUNT, Burrels };
enum class BUILDING_COLOR { green, COUNT };

/// One building of a play: its kind, its colour and the atlas of that pair.
struct Level_09_LevelConfiguratorStruct {
  Level_09_LevelConfiguratorStruct(std::string atlasName, BUILDING_COLOR bColor,
                                   BUILDING_TYPE bType)
      : atlasName(std::move(atlasName)), bColor(bColor), bType(bType) {}

  std::string atlasName;
  BUILDING_COLOR bColor;
  BUILDING_TYPE bType;
};

/// Draws the buildings of a play: one fewer than the level has rounds, of distinct kinds, in
/// random order.
class Level_09_LevelConfigurator {
 public:
  using Records = std::vector<Level_09_LevelConfiguratorStruct>;

  static std::vector<std::string> list_GeneralAtlas;
  /// Atlases by colour and kind. The station's pictures all lie in the level's own atlases, so
  /// it is empty.
  static Records list_AdditionalResources;
  static Records list_LevelStation;

  static void Init();
  /// Draws anew, and answers the draw.
  static const Records& GetLoadingBuilding();
  /// "" when the table has no such pair.
  static std::string GetAtlasStr(BUILDING_COLOR color, BUILDING_TYPE build);
  static std::string GetColorString(BUILDING_COLOR color);

 private:
  static void InitGeneralAtlas();
};

/// The template of one kind of building.
struct Level_09_BuildingPrefabs {
  static void Describe(TypeBuilder<Level_09_BuildingPrefabs>& type);

  std::string name;
  BUILDING_TYPE buildingType = BUILDING_TYPE::FUEL;
  Template<Level_09_Building> prefab_Building;
};

/// The station of a play: its buildings, hidden until their rounds, and last the barrels.
class Level_09_StationControler : public Puzzle_ObjectContainer {
 public:
  using BUILDING_TYPE = orlo::BUILDING_TYPE;
  using BUILDING_COLOR = orlo::BUILDING_COLOR;

  static void Describe(TypeBuilder<Level_09_StationControler>& type);

  /// One for each kind, and one for `Burrels`.
  std::vector<Level_09_BuildingPrefabs> list_BuildingPrefabs;

  /// The first entry of that kind; the first entry when there is none.
  const Level_09_BuildingPrefabs& GetBuildPrefab(BUILDING_TYPE type) const;
  void BuildStation();
  /// Keeps only the barrels that some building fills.
  void GenerateBurrels();
};

/// Level 9, the robot station: the child builds its buildings one a round on a platform, and in
/// the last round drops the goods they send into the barrels of their kinds.
class Level_09_General : public Puzzle_RoboStationGeneral {
 public:
  static void Describe(TypeBuilder<Level_09_General>& type);
  /// The level in play, or null.
  static Level_09_General* Instance();

  Ref<Level_09_Platform> script_Platform;
  Ref<Level_09_CollectController> script_CollectController;
  /// The station's free places; a building takes one away.
  std::vector<Ref<Node>> list_BuilpingPosition;
  bool isCollectComplete = false;
  bool isPlatformHideComplete = false;

  void OnStart() override;

  void OnPlatformShowComplete();
  void OnPlatformHideComplete();
  void OnBuildingShowComplete();
  void OnCollectControllerCollectComplete();
  /// Both ends of a building round have come.
  bool CheckToComplete() const { return isCollectComplete && isPlatformHideComplete; }

 protected:
  void OnStartVoicPlayComplete() override {}
  /// The barrels' round is the last, so this wins.
  void OnGameComplete() override { Puzzle_RoboStationGeneral::RestartLevel(); }
  void Init() override;
  void OnItemCollectComplete() override;
  /// The others keep their places.
  void RemoveItemFromScroll(int itemDelIndex) override;
  /// The strip never scrolls.
  void SetScrollEnable(bool flag) override;
  /// Stands the strip in place at once, and sends the platform in.
  void MoveScrollToPosition(float fromY, float delay) override;
  /// Both wait for the platform.
  void GenerateItemPartPlayVoice() override {}
  void ObjectToCollectShowShadow(float /*delay*/, float /*time*/) override {}
  void SetObjectToCollect() override;
  /// Sends the finished building to a free place of the station.
  void SetObjectToPlayPosition() override;
  void SetTaskNumber() override;
  void RestartLevel() override;

 private:
  Level_09_Building* Building() const;
  /// Whichever of the two ends comes second starts the next round.
  void OnRoundEndSignal();
};

/// The shadow under a good on the strip: its lower edge on the good's.
class Level_09_ItemShadow : public Puzzle_ObjectShadow {
 public:
  static void Describe(TypeBuilder<Level_09_ItemShadow>& type);

 protected:
  float GetShiftY() override;
};

/// A station piece that is built whole.
class Level_09_StationPart : public Puzzle_Object {
 public:
  enum class STATION_PART_POSITION { pos_1, pos_2, pos_3, pos_4 };

  static void Describe(TypeBuilder<Level_09_StationPart>& type);
};

class Level_09_SkeletonParts : public Puzzle_SkeletonParts {
 public:
  static void Describe(TypeBuilder<Level_09_SkeletonParts>& type);
};

}  // namespace orlo
