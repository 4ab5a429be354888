/*
 * Changes scenes, at once or behind a fade, and carries parameters from one scene to the next. The
 * static methods share one state record. LoadLevel sets the loading flag, creates a dummy node and
 * asks the engine to load; when the scene arrives, the dummy moves the gathered parameters into
 * the current set, raises OnLevelLoaded and has itself destroyed, and its OnDestroy clears the
 * flag. A faded change goes to CameraFade, whose finish event leads to HandleOnFinishFade.
 */
#include "framework/core/scene_manager.h"

#include <optional>

#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade.h"
#include "framework/core/serializer_helper.h"
#include "framework/core/vesk_utils.h"

namespace orlo::Vesk::Core {
namespace {

struct State {
  // While false, LoadLevel leaves both names alone, so those set by a faded change hold until a
  // dummy's OnDestroy sets this to true again.
  bool _canUpdateNames = true;
  // Empty until the names are first asked for, then kept until UpdateLevelNames reads them again.
  std::optional<std::vector<std::string>> _scenesNames;
  std::string _oldLevelName;
  std::string _currentLevelName;
  std::optional<SceneParameters> _parametersToPassToNextScene{std::in_place};
  std::optional<SceneParameters> _currentSceneParameters{std::in_place};
  // Stays set after the new scene has arrived, until the dummy is destroyed.
  bool _isLoading = false;
  /// `HandleOnFinishFade` is wanted by the last faded change; its listener is added once a run.
  bool isWaitingForFadeEnd = false;
  bool hasFadeListener = false;
};

RunLong<State> state;

}  // namespace

bool SceneManager::IsLoading() { return CameraFade::IsFading() || state->_isLoading; }

// Both refusals log a warning. An index outside the scene list ends here too, because
// GetLevelNameByIndex turns it into an empty name.
bool SceneManager::IsInBuild(const std::string& p_levelName) {
  if (p_levelName.empty()) {
    Log::Warning("Scene name is empty.");
    return false;
  }
  if (!Scenes::Exists(p_levelName)) {
    Log::Warning("Scene {} must be in build. Add it to the scene list.", p_levelName);
    return false;
  }
  return true;
}

bool SceneManager::LoadLevelFading(const std::string& p_levelName, Color p_color,
                                   float p_fadeTime) {
  if (IsLoading() || !IsInBuild(p_levelName)) return false;
  // The exchange returns the old value, so the listener is added on the first faded change only.
  // It stays for good, and the flag it tests makes it ignore fades that were not begun here.
  if (!std::exchange(state->hasFadeListener, true)) {
    CameraFade::OnFinishFade->Add(Callback<>::Ownerless([] {
      if (state->isWaitingForFadeEnd) HandleOnFinishFade();
    }));
  }
  state->isWaitingForFadeEnd = true;
  // Read before the fade starts: once IsLoading() is true, CurrentLevelName no longer follows the
  // active scene. Going from "Menu" to "Orbit", the old name is "Menu" and the current one reads
  // "Orbit" while the change is still under way.
  state->_oldLevelName = CurrentLevelName();
  CameraFade::LoadSceneWithFadePingPong(p_color, p_fadeTime, p_levelName);
  state->_canUpdateNames = false;
  state->_currentLevelName = p_levelName;
  OnFadeBegin->Raise(state->_oldLevelName, state->_currentLevelName);
  return true;
}

bool SceneManager::LoadLevelFading(const std::string& p_levelName, SceneParameters p_parameter,
                                   Color p_color, float p_fadeTime) {
  // The parameters are taken only by a change that goes ahead: a refused one must not replace
  // those of the change under way.
  if (IsLoading() || !IsInBuild(p_levelName)) return false;
  SetParametersToPassToNextScene(std::move(p_parameter));
  return LoadLevelFading(p_levelName, p_color, p_fadeTime);
}

bool SceneManager::LoadLevel(const std::string& p_levelName, bool p_force) {
  if (!IsInBuild(p_levelName)) return false;
  if (IsLoading() && !p_force) return false;
  if (state->_canUpdateNames) {
    // Has to precede setting _isLoading, for CurrentLevelName checks the active scene only while
    // nothing loads.
    state->_oldLevelName = CurrentLevelName();
    state->_currentLevelName = p_levelName;
    state->_canUpdateNames = false;
  }
  state->_isLoading = true;
  // Created before the load is requested, because it must be there to receive OnSceneLoaded and
  // finish the change.
  auto* dummy = CreateDummyObject().Get<SceneManager>();
  OnBeforeCallLevelLoad->Raise(state->_oldLevelName, p_levelName);
  Scenes::Load(p_levelName);
  // Lets the dummy's OnUpdate notice a load that fails.
  dummy->load_ = Scenes::Pending();
  OnAfterCallLevelLoad->Raise(state->_oldLevelName, p_levelName);
  return true;
}

bool SceneManager::LoadLevel(const std::string& p_levelName, SceneParameters p_parameter,
                             bool p_force) {
  if (!IsInBuild(p_levelName) || (IsLoading() && !p_force)) return false;
  SetParametersToPassToNextScene(std::move(p_parameter));
  return LoadLevel(p_levelName, p_force);
}

std::string SceneManager::GetLevelNameByIndex(int p_index) {
  const std::vector<std::string>& names = ScenesNames();
  // With three names, 0 to 2 are valid, and -1 or 3 gives "". std::ssize is signed, so the
  // comparison with an int mixes no signs.
  return p_index >= 0 && p_index < std::ssize(names) ? names[p_index] : "";
}

const std::vector<std::string>& SceneManager::ScenesNames() {
  if (!state->_scenesNames) UpdateLevelNames();
  return *state->_scenesNames;
}

void SceneManager::AddParameter(const std::string& p_parameterName, const Value& p_value,
                                bool p_addToNextScene, bool p_replaceParametersWithSameName) {
  if (p_addToNextScene) {
    ParametersToPassToNextScene().AddParameter(p_parameterName, p_value,
                                               p_replaceParametersWithSameName);
    return;
  }
  SceneParameters& current = CurrentSceneParameters();
  // Must be asked before the parameter is added, as the name would be found afterwards in either
  // case. A name already present and not to be replaced raises no event.
  const bool isNew = !current.ContainsParameterName(p_parameterName);
  current.AddParameter(p_parameterName, p_value, p_replaceParametersWithSameName);
  if (p_replaceParametersWithSameName || isNew) OnParameterAdded->Raise(p_parameterName, p_value);
}

void SceneManager::AddParameter(const GenericSceneParameter* p_parameter) {
  if (!p_parameter) return;
  const WhenAddParameterEnum when = p_parameter->WhenAdd();
  const auto add = [p_parameter](bool toNextScene) {
    AddParameter(p_parameter->ParameterName(), p_parameter->ObjectParameterValue(), toNextScene,
                 p_parameter->ReplaceOldParameterWithSameName());
  };
  // Two separate tests rather than an else: a value that is neither of the two named here adds the
  // parameter to both sets.
  if (when != WhenAddParameterEnum::AddInCurrentScene) add(true);
  if (when != WhenAddParameterEnum::AddInNextScene) add(false);
}

SceneParameters& SceneManager::ParametersToPassToNextScene() {
  if (!state->_parametersToPassToNextScene) state->_parametersToPassToNextScene.emplace();
  return *state->_parametersToPassToNextScene;
}

void SceneManager::SetParametersToPassToNextScene(SceneParameters parameters) {
  state->_parametersToPassToNextScene = std::move(parameters);
}

SceneParameters& SceneManager::CurrentSceneParameters() {
  if (!state->_currentSceneParameters) state->_currentSceneParameters.emplace();
  return *state->_currentSceneParameters;
}

const std::string& SceneManager::OldLevelName() { return state->_oldLevelName; }

// Outside a change, the name is brought up to date with the active scene, which also covers scenes
// loaded by other means. During a change, the stored name stands.
const std::string& SceneManager::CurrentLevelName() {
  if (!IsLoading() && state->_currentLevelName != Scenes::ActiveName()) {
    state->_currentLevelName = Scenes::ActiveName();
  }
  return state->_currentLevelName;
}

void SceneManager::HandleOnFinishFade() {
  // Cleared before the event, so that a listener that starts another faded change keeps the flag
  // that change sets.
  state->isWaitingForFadeEnd = false;
  OnFadeEnd->Raise(state->_oldLevelName, CurrentLevelName());
}

std::vector<std::string> SceneManager::ReadLevelsFromFile() {
  // A text resource of that name first, else the file in the data folder; nothing readable is an
  // empty list.
  const std::string text = SerializerHelper::ReadAllText("", LEVEL_FILE_NAME, true);
  return SerializerHelper::DeserializeFromString<std::vector<std::string>>(
      text, SerializationTypeEnum::JSON);
}

void SceneManager::UpdateLevelNames() { state->_scenesNames = ReadLevelsFromFile(); }

bool SceneManager::CanUpdateNames() { return state->_canUpdateNames; }

Node& SceneManager::CreateDummyObject() {
  Node& dummy = Node::Create(kDummyName);
  dummy.AddComponent<SceneManager>();
  return dummy;
}

// Starts the current set afresh and fills it through AddParameter, so OnParameterAdded is raised
// for each entry that is not null. The final reset keeps these parameters from reaching the scene
// after this one.
void SceneManager::ApplyNextParametersInCurrentParamenters() {
  state->_currentSceneParameters.emplace();
  const SceneParameters handOver = ParametersToPassToNextScene();
  CurrentSceneParameters().SetMessage(handOver.Message());
  for (const auto& pair : handOver.GetAllParameters()) {
    if (pair) AddParameter(pair->Key(), pair->Value(), false, true);
  }
  state->_parametersToPassToNextScene.reset();
}

void SceneManager::OnCreate() { node().KeepAcrossScenes(); }

void SceneManager::OnUpdate() {
  // A failed load brings no OnSceneLoaded, so the dummy has to be destroyed here; otherwise
  // IsLoading() would stay true. Clearing load_ makes this happen once.
  if (load_ && load_->HasFailed()) {
    load_ = nullptr;
    VeskUtils::Destroy(Ref<Object>(&node()), false);
  }
}

void SceneManager::OnSceneLoaded() {
  load_ = nullptr;
  Screen::SetWindowSize(Screen::WindowSize().x, Screen::WindowSize().y);
  // Comes before OnLevelLoaded so that listeners can already read the new scene's parameters.
  ApplyNextParametersInCurrentParamenters();
  OnLevelLoaded->Raise(state->_oldLevelName, CurrentLevelName());
  VeskUtils::Destroy(Ref<Object>(&node()), false);
}

// Ends the change: until this runs, further changes are refused unless forced.
void SceneManager::OnDestroy() {
  state->_canUpdateNames = true;
  state->_isLoading = false;
}

}  // namespace orlo::Vesk::Core
