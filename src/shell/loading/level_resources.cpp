#include "shell/loading/level_resources.h"

#include <map>
#include <utility>

#include "levels/common/games_config.h"

namespace orlo {
namespace {

/// What a level has besides its "Level_NN_General".
constexpr std::pair<GAME_LIST, const char*> kFurtherAtlases[] = {
    {GAME_LIST::Level_03, "Level_03_Space"},
    {GAME_LIST::Level_04, "Level_04_Planets"},
    {GAME_LIST::Level_05, "Level_05_Bg"},
    {GAME_LIST::Level_05, "Level_05_Robots"},
    {GAME_LIST::Level_06, "Level_06_Constellations"},
    {GAME_LIST::Level_09, "Level_09_Buildings"},
};

std::map<GAME_LIST, LoadingSceneController::ResourceSource> ownSources;

}  // namespace

std::vector<LevelResourcesStruct> LevelResourcesConfigurator::GetGeneralResources(
    GAME_LIST loadingLevel) {
  std::vector<LevelResourcesStruct> atlases{{"Orlo_Atlas"}, {"PopUp_General"}, {"Loading_General"}};
  if (loadingLevel == GAME_LIST::MainMenu || loadingLevel == GAME_LIST::SelectGame) {
    atlases.push_back({"MainMenu_General"});
    atlases.push_back({"SelectLevel_General"});
    return atlases;
  }
  atlases.push_back({GamesConfig::GetStringByGameList(loadingLevel) + "_General"});
  for (const auto& [level, name] : kFurtherAtlases) {
    if (level == loadingLevel) atlases.push_back({name});
  }
  return atlases;
}

std::vector<LevelResourcesStruct> LoadingSceneController::GetLevelResources(GAME_LIST level) {
  const auto own = ownSources.find(level);
  return own != ownSources.end() ? own->second()
                                 : LevelResourcesConfigurator::GetGeneralResources(level);
}

void LoadingSceneController::SetLevelResources(GAME_LIST level, ResourceSource source) {
  ownSources[level] = source;
}

}  // namespace orlo
