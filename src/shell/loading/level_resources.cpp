/*
 * Answers which atlases the loading screen must load for a scene. Registrations fill two maps, one
 * with additions to the general list and one with functions that replace that list altogether; a
 * lookup tries the function first.
 */
#include "shell/loading/level_resources.h"

#include <map>
#include <utility>

#include "levels/common/games_config.h"

namespace orlo {
namespace {

/// What each level has besides its "Level_NN_General", as its registration gave it.
std::map<GAME_LIST, std::vector<std::string>> furtherAtlases;
std::map<GAME_LIST, LoadingSceneController::ResourceSource> ownSources;

}  // namespace

std::vector<LevelResourcesStruct> LevelResourcesConfigurator::GetGeneralResources(
    GAME_LIST loadingLevel) {
  std::vector<LevelResourcesStruct> atlases{{"Orlo_Atlas"}, {"PopUp_General"}, {"Loading_General"}};
  if (loadingLevel == GAME_LIST::MainMenu || loadingLevel == GAME_LIST::SelectGame) {
    atlases.push_back({"MainMenu_General"});
    atlases.push_back({"SelectLevel_General"});
    // The two menus share one list, and return before the registered additions are looked up.
    return atlases;
  }
  atlases.push_back({GamesConfig::GetStringByGameList(loadingLevel) + "_General"});
  if (const auto further = furtherAtlases.find(loadingLevel); further != furtherAtlases.end()) {
    for (const std::string& name : further->second) atlases.push_back({name});
  }
  return atlases;
}

void LevelResourcesConfigurator::SetFurtherAtlases(GAME_LIST level,
                                                   std::vector<std::string> atlases) {
  // A second registration for a level replaces its first.
  furtherAtlases[level] = std::move(atlases);
}

std::vector<LevelResourcesStruct> LoadingSceneController::GetLevelResources(GAME_LIST level) {
  const auto own = ownSources.find(level);
  // The function runs at each request, and its answer is not merged with the shared atlases: it
  // must name those itself if the level needs them.
  return own != ownSources.end() ? own->second()
                                 : LevelResourcesConfigurator::GetGeneralResources(level);
}

void LoadingSceneController::SetLevelResources(GAME_LIST level, ResourceSource source) {
  ownSources[level] = source;
}

}  // namespace orlo
