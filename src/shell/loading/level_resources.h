#pragma once

#include <string>
#include <vector>

#include "levels/common/game_list.h"

namespace orlo {

/// One atlas to load.
struct LevelResourcesStruct {
  std::string img;
  std::string path = "Images/Atlas";
};

class LevelResourcesConfigurator {
 public:
  /// The atlases that every scene shares, then those of this one.
  static std::vector<LevelResourcesStruct> GetGeneralResources(GAME_LIST loadingLevel);
  /// For the registration of a level that has atlases besides its "Level_NN_General".
  static void SetFurtherAtlases(GAME_LIST level, std::vector<std::string> atlases);
};

/// Tells the loading screen what to load for a scene.
class LoadingSceneController {
 public:
  using ResourceSource = std::vector<LevelResourcesStruct> (*)();

  /// The general resources, unless the level has a source of its own.
  static std::vector<LevelResourcesStruct> GetLevelResources(GAME_LIST level);
  /// For the registration of a level that chooses its atlases anew for each visit.
  static void SetLevelResources(GAME_LIST level, ResourceSource source);
};

}  // namespace orlo
