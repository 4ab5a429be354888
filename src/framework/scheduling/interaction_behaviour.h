#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/ui/call_list.h"
#include "engine/ui/events.h"
#include "framework/core/enum_helper.h"
#include "framework/core/scene_manager.h"

namespace orlo {

class UiTriggers;
struct UiTriggerEntry;

/// The one trigger of an interaction that uses a single one.
enum class ButtonTrigger {
  OnClick,
  OnMouseOver,
  OnMouseOut,
  OnPress,
  OnRelease,
  OnDoubleClick,
  None,
  OnCreated,
  OnEnabled,
  OnStarted,
  OnDisabled,
  OnAppQuit,
  OnSceneLoaded,
  OnGainFocus,
  OnLoseFocus,
};

enum class LifecycleTriggerEnum {
  OnCreated = 1,
  OnEnabled = 2,
  OnStarted = 4,
  OnDisabled = 8,
  OnAppQuit = 16,
  OnSceneLoaded = 32,
  OnAppGainFocus = 64,
  OnAppLoseFocus = 128,
  OnDestroyed = 256,
  OnFirstFrame = 512,
  OnEveryFrame = 1024,
  OnFirstPhysicsStep = 2048,
  OnEveryPhysicsStep = 4096,
  OnFirstLateFrame = 8192,
  OnEveryLateFrame = 16384,
};

/// The pointer camera's messages.
enum class VeskCamTriggerEnum {
  OnClick = 1,
  OnMouseOver = 2,
  OnMouseOut = 4,
  OnPress = 8,
  OnRelease = 16,
  OnDoubleClick = 32,
};

/// The interface's events; bit n stands for `UiEvent` n.
enum class UITriggerEnum {
  OnPointerEnter = 1,
  OnPointerExit = 2,
  OnPointerDown = 4,
  OnPointerUp = 8,
  OnPointerClick = 16,
  OnDrag = 32,
  OnDrop = 64,
  OnScroll = 128,
  OnUpdateSelected = 256,
  OnSelect = 512,
  OnDeselect = 1024,
  OnMove = 2048,
  OnInitializePotentialDrag = 4096,
  OnBeginDrag = 8192,
  OnEndDrag = 16384,
  OnSubmit = 32768,
  OnCancel = 65536,
};

template <>
struct IsFlagSet<LifecycleTriggerEnum> : std::true_type {};
template <>
struct IsFlagSet<VeskCamTriggerEnum> : std::true_type {};
template <>
struct IsFlagSet<UITriggerEnum> : std::true_type {};

/// What a send does to the pause counter first.
enum class PauseActionEnum { Pause, Resume, None, ForceResume };

/// The base of the framework's interactions: a component that acts, in `Send`, when one of its
/// triggers happens. Triggers are moments of its life and of the app's, the pointer camera's
/// messages, the interface's events, a launch key, key combinations and random alarms. Every send
/// passes one gate, `CallSend`, with a cooldown between sends; only the keys wait for focus.
///
///     {"name": "Play", "BoxCollider": {}, "ChangeSceneInteraction": {
///       "m_veskCamTrigger": "OnClick", "m_stageToLoadOnClick": "Orbit"}}
class InteractionBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<InteractionBehaviour>& type);

  /// A trigger that goes off after a random time, again and again when it loops.
  struct AlarmTrigger {
    static void Describe(TypeBuilder<AlarmTrigger>& type);

    const std::string& AlarmName() const { return m_alarmName; }
    void SetAlarmName(std::string name) { m_alarmName = std::move(name); }
    float MinTime() const { return m_minTime; }
    void SetMinTime(float time) { m_minTime = time; }
    float MaxTime() const { return m_maxTime; }
    void SetMaxTime(float time) { m_maxTime = time; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// Its times count ticks instead of seconds.
    bool IsCycleAlarm() const { return m_isCycleAlarm; }
    void SetIsCycleAlarm(bool isCycle) { m_isCycleAlarm = isCycle; }
    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float time) { _currentTime = time; }

    /// Draws a new time between the two, both included.
    void StartAlarm();
    /// Counts one tick down; true when the time ran out.
    bool ApplyTime();
    bool IsActive() const { return _currentTime > 0; }
    void StopAlarm() { _currentTime = -1; }

    std::string m_alarmName = "Alarm";
    float m_minTime = 1;
    float m_maxTime = 2;
    bool m_ignoreTimeScale = true;
    bool m_loop = true;
    bool m_isCycleAlarm = false;
    float _currentTime = -1;
  };

  /// A key that goes down while others are held.
  struct ComboKeys {
    static void Describe(TypeBuilder<ComboKeys>& type);

    Key MainKey() const { return m_mainKey; }
    void SetMainKey(Key key) { m_mainKey = key; }
    std::vector<Key>& ComplementarKey() { return m_complementarKeys; }

    bool CheckTrigger() const;

    Key m_mainKey = Key::None;
    std::vector<Key> m_complementarKeys;
  };

  // Settings, each behind its property.

  bool UseOldEventSystem() const { return m_useOldEventSystem; }
  void SetUseOldEventSystem(bool use);
  /// Also refreshes `UseOldEventSystem`.
  ButtonTrigger Trigger();
  void SetTrigger(ButtonTrigger trigger);
  LifecycleTriggerEnum LifecycleTrigger() const { return m_lifecycleTrigger; }
  void SetLifecycleTrigger(LifecycleTriggerEnum trigger) { m_lifecycleTrigger = trigger; }
  UITriggerEnum UITrigger() const { return m_uiTrigger; }
  /// Rewires the interface's events while running.
  void SetUITrigger(UITriggerEnum trigger);
  VeskCamTriggerEnum VeskCamTrigger() const { return m_veskCamTrigger; }
  void SetVeskCamTrigger(VeskCamTriggerEnum trigger) { m_veskCamTrigger = trigger; }
  std::vector<AlarmTrigger>& AlarmTriggers() { return m_alarmTriggers; }
  /// Starts the new alarms while running.
  void SetAlarmTriggers(std::vector<AlarmTrigger> alarms);
  std::vector<ComboKeys>& ComboKeysTriggers() { return m_comboKeysTrigger; }
  Key KeyToLauch() const { return m_keyToLauch; }
  void SetKeyToLauch(Key key) { m_keyToLauch = key; }
  PauseActionEnum PauseAction() const { return m_pauseAction; }
  void SetPauseAction(PauseActionEnum action) { m_pauseAction = action; }
  float TimeBeetweenSends() const { return m_timeBeetweenSends; }
  void SetTimeBeetweenSends(float seconds) { m_timeBeetweenSends = seconds; }
  bool ForceKinematicBeforePressTouch() const { return m_forceKinematicBeforePressTouch; }
  void SetForceKinematicBeforePressTouch(bool force) { m_forceKinematicBeforePressTouch = force; }
  bool CanCallWhenLoadingScene() const { return m_canCallWhenLoadingScene; }
  void SetCanCallWhenLoadingScene(bool can) { m_canCallWhenLoadingScene = can; }

  /// Runs with every send, before `Send`.
  CallList OnSendCallback;

  // Sending.

  /// The action; nothing here.
  virtual void Send() {}
  /// Through the gate, whatever the focus.
  void FullSend() { CallSend(true); }
  /// The same, and with `p_checkIfActive` only while its node is active.
  void FullSend(bool p_checkIfActive);
  /// Whether a 2D collider of its node or below is running.
  bool IsAnyColliderActive() const;

  // The pointer camera's messages.

  virtual void OnHover(bool isOver);
  virtual void OnPress(bool isPressed);
  virtual void OnClick();
  virtual void OnDoubleClick();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnLateUpdate() override;
  void OnQuit() override;
  void OnSceneLoaded() override;
  void OnFocus(bool hasFocus) override;

 protected:
  virtual void FirstFrame();
  virtual void FirstPhysicsStep();
  virtual void FirstLateFrame();
  /// After a scene has loaded: the index of the scene in the scene list.
  virtual void OnLevelWasLoaded(int p_level);
  /// The app was put aside (true) or came back (false).
  virtual void OnApplicationPause(bool p_paused);
  virtual void CheckComboKeys();
  virtual void StartAlarmTriggers();
  virtual void ApplyAlarmTriggersTime();
  virtual void ApplyUIEvents();
  virtual void ApplyButtonUIEvents();
  virtual void ApplyTriggerUIEvents();
  virtual void TryAddEventListener(UiTriggerEntry* p_entry);
  virtual void AddListener(CallList* p_event, void (InteractionBehaviour::*p_action)());
  virtual void RemoveListener(CallList* p_event, void (InteractionBehaviour::*p_action)());
  virtual void UpdateTimeBetweenSends();
  /// Real time: the cooldown runs while the game is paused.
  virtual float GetDeltaTime();
  virtual void UpdateOldKinematic();
  virtual void BeforeSend() {}

  /// The gate: focus (unless ignored), scene loading, cooldown, pause action, then `BeforeSend`,
  /// `OnSendCallback` and `Send`.
  void CallSend(bool p_ignoreFocus);
  /// The gate for pointer triggers, which also asks that the node has stayed where it was pressed.
  void CheckSend();
  /// Records the node's screen point at a press, unless one is recorded.
  void UpdateOldPos();
  void UpdateKinematicOnPress(bool p_isPressed);

  bool Started() const { return _started; }
  void SetStarted(bool started) { _started = started; }
  bool Highlighted() const { return _highlighted; }
  void SetHighlighted(bool highlighted) { _highlighted = highlighted; }
  bool OldKinematic() const { return _oldKinematic; }
  void SetOldKinematic(bool kinematic) { _oldKinematic = kinematic; }
  Vec2 OldPosition() const { return _oldPosition; }

  bool m_useOldEventSystem = false;
  ButtonTrigger m_trigger = ButtonTrigger::None;
  LifecycleTriggerEnum m_lifecycleTrigger{};
  UITriggerEnum m_uiTrigger{};
  VeskCamTriggerEnum m_veskCamTrigger{};
  std::vector<AlarmTrigger> m_alarmTriggers;
  std::vector<ComboKeys> m_comboKeysTrigger;
  Key m_keyToLauch = Key::None;
  PauseActionEnum m_pauseAction = PauseActionEnum::None;
  float m_timeBeetweenSends = 0.8f;
  bool m_forceKinematicBeforePressTouch = true;
  bool m_canCallWhenLoadingScene = false;

 private:
  /// The flag is in the set, or else the single trigger is that one.
  bool Fires(LifecycleTriggerEnum flag, ButtonTrigger single);
  bool Fires(LifecycleTriggerEnum flag) const;
  bool Fires(VeskCamTriggerEnum flag, ButtonTrigger single);
  void CallPauseAction();
  /// The body that a press makes kinematic: its node's own, else the first below.
  RigidBody* PressedBody() const;
  void SetKinematic(bool kinematic);
  void AddReplacingEntry(UiTriggers& p_component, UiEvent p_type);
  UiTriggerEntry CreateEventEntry(UiEvent p_type);
  /// The listener of the interface's event entries.
  void CallFullSendWithEventData();

  bool _started = false;
  bool _highlighted = false;
  bool _oldKinematic = true;
  float _currentTimeBeetweenSends = 0;
  bool _firstFrame = true;
  bool _firstPhysicsStep = true;
  bool _firstLateFrame = true;
  Vec2 _oldPosition{-1, -1};
  /// The body whose flag `_oldKinematic` holds, and the kind it was, which a release restores.
  Ref<RigidBody> _pressedBody;
  BodyType _oldBodyType = BodyType::Kinematic;
};

/// An interaction that first hands scene parameters on, for the scene that its action may load.
template <class T>
class InteractionBehaviourWithParameters : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<InteractionBehaviourWithParameters>& type) {
    type.template Base<InteractionBehaviour>()
        .Field("m_clearAllOldParametersBeforeChangeScene",
               &InteractionBehaviourWithParameters::m_clearAllOldParametersBeforeChangeScene)
        .Field("m_parameters", &InteractionBehaviourWithParameters::m_parameters);
  }

  bool ClearAllOldParametersBeforeChangeScene() const {
    return m_clearAllOldParametersBeforeChangeScene;
  }
  void SetClearAllOldParametersBeforeChangeScene(bool clear) {
    m_clearAllOldParametersBeforeChangeScene = clear;
  }
  std::vector<T>& Parameters() { return m_parameters; }

  /// The declared parameters enter the next scene's set, the current one's, or both.
  void FillParameters() {
    if (m_clearAllOldParametersBeforeChangeScene) {
      Vesk::Core::SceneManager::ParametersToPassToNextScene().ClearParameters();
    }
    for (const T& parameter : m_parameters) Vesk::Core::SceneManager::AddParameter(&parameter);
  }

 protected:
  void BeforeSend() override { FillParameters(); }

  bool m_clearAllOldParametersBeforeChangeScene = false;
  std::vector<T> m_parameters;
};

}  // namespace orlo
