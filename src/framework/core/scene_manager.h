#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "framework/core/scene_parameters.h"

namespace orlo::Vesk::Core {

/// The framework's scene switcher. It loads a scene by name or by its place in the scene list, at
/// once or behind a fade, and hands the parameters gathered for the next scene to the scene that
/// results. Its component lives only on "SceneManager_Dummy", which outlasts the change of scene
/// and finishes the hand-over after the new scene has loaded.
///
///     SceneManager::AddParameter("Planet", "Saturn", true, true);
///     SceneManager::LoadLevelFading("Orbit", 0.6f);
class SceneManager : public Component {
 public:
  using NamesEvent = Event<std::string, std::string>;

  static constexpr const char* LEVEL_FILE_NAME = "LevelInformation.txt";
  static constexpr const char* kDummyName = "SceneManager_Dummy";

  /// A faded change has begun (old name, new name).
  static inline RunLong<NamesEvent> OnFadeBegin;
  /// The fader reported the end of a covering fade (old name, current name).
  static inline RunLong<NamesEvent> OnFadeEnd;
  /// Just before and just after the engine is asked to load (old name, new name).
  static inline RunLong<NamesEvent> OnBeforeCallLevelLoad;
  static inline RunLong<NamesEvent> OnAfterCallLevelLoad;
  /// The new scene has loaded and its parameters are in place (old name, current name).
  static inline RunLong<NamesEvent> OnLevelLoaded;
  /// A parameter entered the current scene's set (name, value).
  static inline RunLong<Event<std::string, Value>> OnParameterAdded;

  /// A faded change or a load is under way.
  static bool IsLoading();

  /// Covers the screen, loads, and uncovers it. A scene that the build lacks is refused before
  /// anything fades, and so is any change while another is under way; a refused change touches
  /// nothing, not even the parameters handed in.
  static bool LoadLevelFading(const std::string& p_levelName, Color p_color, float p_fadeTime);
  static bool LoadLevelFading(const std::string& p_levelName, float p_fadeTime) {
    return LoadLevelFading(p_levelName, kBlack, p_fadeTime);
  }
  static bool LoadLevelFading(const std::string& p_levelName, SceneParameters p_parameter,
                              Color p_color, float p_fadeTime);
  static bool LoadLevelFading(int p_index, float p_fadeTime) {
    return LoadLevelFading(GetLevelNameByIndex(p_index), kBlack, p_fadeTime);
  }
  static bool LoadLevelFading(int p_index, Color p_color, float p_fadeTime) {
    return LoadLevelFading(GetLevelNameByIndex(p_index), p_color, p_fadeTime);
  }
  static bool LoadLevelFading(int p_index, SceneParameters p_parameter, Color p_color,
                              float p_fadeTime) {
    return LoadLevelFading(GetLevelNameByIndex(p_index), std::move(p_parameter), p_color,
                           p_fadeTime);
  }

  /// Loads at once; `p_force` goes ahead of a change under way.
  static bool LoadLevel(const std::string& p_levelName, bool p_force);
  static bool LoadLevel(const std::string& p_levelName, SceneParameters p_parameter, bool p_force);
  static bool LoadLevel(int p_index, bool p_force) {
    return LoadLevel(GetLevelNameByIndex(p_index), p_force);
  }
  static bool LoadLevel(int p_index, SceneParameters p_parameter, bool p_force) {
    return LoadLevel(GetLevelNameByIndex(p_index), std::move(p_parameter), p_force);
  }

  /// "" outside the list.
  static std::string GetLevelNameByIndex(int p_index);
  static const std::vector<std::string>& ScenesNames();

  /// To the next scene's set, the current scene's, or by the record's `WhenAdd`.
  static void AddParameter(const std::string& p_parameterName, const Value& p_value,
                           bool p_addToNextScene, bool p_replaceParametersWithSameName);
  static void AddParameter(const GenericSceneParameter* p_parameter);

  static SceneParameters& GetCurrentSceneParameters() { return CurrentSceneParameters(); }
  static SceneParameters& ParametersToPassToNextScene();
  static void SetParametersToPassToNextScene(SceneParameters parameters);

  static const std::string& OldLevelName();
  /// The active scene's, unless a change under way has named another.
  static const std::string& CurrentLevelName();

  static void HandleOnFinishFade();
  static std::vector<std::string> ReadLevelsFromFile();
  static void UpdateLevelNames();
  /// The list is never written: this reads it again.
  static void WriteLevelsToFile() { UpdateLevelNames(); }

  void OnCreate() override;
  /// A scene whose file turned out broken never arrives: the change ends without it.
  void OnUpdate() override;
  void OnSceneLoaded() override;
  void OnDestroy() override;

 protected:
  static bool CanUpdateNames();
  static Node& CreateDummyObject();
  static void ApplyNextParametersInCurrentParamenters();

 private:
  static SceneParameters& CurrentSceneParameters();

  std::shared_ptr<SceneLoad> load_;
  /// Logs why a scene cannot be loaded.
  static bool IsInBuild(const std::string& p_levelName);
};

}  // namespace orlo::Vesk::Core
