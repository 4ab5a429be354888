/*
 * Routes lifecycle moments, pointer messages, interface events, keys and alarms to one overridable
 * action, `Send`. Lifecycle and pointer handlers first ask `Fires`, which accepts a flag in the
 * matching set or the single old-style trigger. Presses, releases and clicks then go through
 * `CheckSend`, which tests movement on screen, and whatever gets that far ends in `CallSend`.
 * `OnUpdate` drives the cooldown, the keys and the alarms, so these advance only while the
 * component is updated. Two pieces of state tie the sources together: the cooldown, which a send
 * from one source starts for the others too, and `_oldPosition`, which links a press to later
 * messages.
 */
#include "framework/scheduling/interaction_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "framework/core/camera_fade.h"
#include "framework/core/camera_manager.h"
#include "framework/core/vesk_utils.h"
#include "framework/input/focus_container.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/interaction_flags.h"
#include "framework/scheduling/pause_manager.h"

namespace orlo {
namespace {

/// A press sends only while its node stays within this share of the larger side of the screen.
constexpr float kPressMoveShare = 0.015f;

using Vesk::Core::SceneManager;

}  // namespace

// `_currentTime` is left out, so an alarm filled from described fields keeps its default of -1 and
// stays inactive until `StartAlarm` draws a time.
void InteractionBehaviour::AlarmTrigger::Describe(TypeBuilder<AlarmTrigger>& type) {
  type.Field("m_alarmName", &AlarmTrigger::m_alarmName)
      .Field("m_minTime", &AlarmTrigger::m_minTime)
      .Field("m_maxTime", &AlarmTrigger::m_maxTime)
      .Field("m_ignoreTimeScale", &AlarmTrigger::m_ignoreTimeScale)
      .Field("m_loop", &AlarmTrigger::m_loop)
      .Field("m_isCycleAlarm", &AlarmTrigger::m_isCycleAlarm);
}

void InteractionBehaviour::AlarmTrigger::StartAlarm() {
  _currentTime = VeskUtils::RandomRange(m_minTime, m_maxTime);
}

// A time at or below zero means stopped, so an alarm that has ended or was stopped returns false
// here until `StartAlarm` runs again.
bool InteractionBehaviour::AlarmTrigger::ApplyTime() {
  if (_currentTime <= 0) return false;
  float step = 0;
  if (m_ignoreTimeScale) {
    step = m_isCycleAlarm ? 1 : Clock::UnscaledDelta();
  } else if (m_isCycleAlarm) {
    step = Clock::Scale() > 0 ? 1 : 0;
  } else {
    step = Clock::Delta();
  }
  _currentTime -= step;
  // Keeps cycle alarms on whole ticks. A drawn 2.7 goes to 1.7 and is floored to 1, then reaches
  // 0, so it goes off on the second tick; a drawn 0.4 goes to -0.6, is floored to -1 and goes off
  // on the first.
  if (m_isCycleAlarm) _currentTime = std::floor(_currentTime);
  if (_currentTime > Clock::kSlack) return false;
  // The new draw replaces what is left, so an overshoot is not carried into the next round. If the
  // draw gives zero or less, the loop ends there, because the next call takes the alarm for a
  // stopped one.
  if (m_loop) {
    StartAlarm();
  } else {
    _currentTime = 0;
  }
  return true;
}

void InteractionBehaviour::ComboKeys::Describe(TypeBuilder<ComboKeys>& type) {
  type.Field("m_mainKey", &ComboKeys::m_mainKey)
      .Field("m_complementarKeys", &ComboKeys::m_complementarKeys);
}

bool InteractionBehaviour::ComboKeys::CheckTrigger() const {
  // The main key has to go down in this very tick while the others are held. An empty list leaves
  // the main key on its own, and a `Key::None` in the list counts as held.
  if (m_mainKey == Key::None || !Input::WentDown(m_mainKey)) return false;
  return std::ranges::all_of(m_complementarKeys,
                             [](Key key) { return key == Key::None || Input::IsHeld(key); });
}

void InteractionBehaviour::Describe(TypeBuilder<InteractionBehaviour>& type) {
  type.Field("m_useOldEventSystem", &InteractionBehaviour::m_useOldEventSystem)
      .Field("m_trigger", &InteractionBehaviour::m_trigger)
      .Field("m_lifecycleTrigger", &InteractionBehaviour::m_lifecycleTrigger)
      .Field("m_uiTrigger", &InteractionBehaviour::m_uiTrigger)
      .Field("m_veskCamTrigger", &InteractionBehaviour::m_veskCamTrigger)
      .Field("m_alarmTriggers", &InteractionBehaviour::m_alarmTriggers)
      .Field("m_comboKeysTrigger", &InteractionBehaviour::m_comboKeysTrigger)
      .Field("m_keyToLauch", &InteractionBehaviour::m_keyToLauch)
      .Field("m_pauseAction", &InteractionBehaviour::m_pauseAction)
      .Field("m_timeBeetweenSends", &InteractionBehaviour::m_timeBeetweenSends)
      .Field("m_forceKinematicBeforePressTouch",
             &InteractionBehaviour::m_forceKinematicBeforePressTouch)
      .Field("m_canCallWhenLoadingScene", &InteractionBehaviour::m_canCallWhenLoadingScene)
      .Field("OnSendCallback", &InteractionBehaviour::OnSendCallback)
      .Method("OnHover", &InteractionBehaviour::OnHover)
      .Method("OnPress", &InteractionBehaviour::OnPress)
      .Method("OnClick", &InteractionBehaviour::OnClick)
      .Method("OnDoubleClick", &InteractionBehaviour::OnDoubleClick)
      .Method("FullSend",
              static_cast<void (InteractionBehaviour::*)(bool)>(&InteractionBehaviour::FullSend));
}

// Properties.

void InteractionBehaviour::SetUseOldEventSystem(bool use) {
  if (use == m_useOldEventSystem) return;
  m_useOldEventSystem = use;
  // A single trigger left in place would switch the flag on again at the next `Trigger()` call.
  if (!use) m_trigger = ButtonTrigger::None;
}

ButtonTrigger InteractionBehaviour::Trigger() {
  // Deriving the flag at each read covers an `m_trigger` that was filled from described fields
  // without passing `SetTrigger`. This write is why the `Fires` overloads that take a single
  // trigger are not const.
  m_useOldEventSystem = m_trigger != ButtonTrigger::None;
  return m_trigger;
}

void InteractionBehaviour::SetTrigger(ButtonTrigger trigger) {
  if (trigger == m_trigger) return;
  m_trigger = trigger;
  m_useOldEventSystem = m_trigger != ButtonTrigger::None;
}

void InteractionBehaviour::SetUITrigger(UITriggerEnum trigger) {
  if (trigger == m_uiTrigger) return;
  m_uiTrigger = trigger;
  // Earlier than this there is nothing to rewire: `OnCreate` wires whatever value is set by then.
  if (IsAlive()) ApplyUIEvents();
}

void InteractionBehaviour::SetAlarmTriggers(std::vector<AlarmTrigger> alarms) {
  m_alarmTriggers = std::move(alarms);
  if (IsAlive()) StartAlarmTriggers();
}

// Which source sends.

bool InteractionBehaviour::Fires(LifecycleTriggerEnum flag, ButtonTrigger single) {
  // The single trigger is asked only when the flag is missing, so an interaction with both set
  // still sends once per moment.
  if (EnumHelper::ContainsFlag(m_lifecycleTrigger, flag)) return true;
  return Trigger() == single;
}

// For moments that have no counterpart in `ButtonTrigger`, such as the first frame or every
// physics step.
bool InteractionBehaviour::Fires(LifecycleTriggerEnum flag) const {
  return EnumHelper::ContainsFlag(m_lifecycleTrigger, flag);
}

bool InteractionBehaviour::Fires(VeskCamTriggerEnum flag, ButtonTrigger single) {
  if (EnumHelper::ContainsFlag(m_veskCamTrigger, flag)) return true;
  return Trigger() == single;
}

void InteractionBehaviour::OnCreate() {
  ApplyUIEvents();
  if (Fires(LifecycleTriggerEnum::OnCreated, ButtonTrigger::OnCreated)) CallSend(true);
}

void InteractionBehaviour::OnStart() {
  _started = true;
  if (Fires(LifecycleTriggerEnum::OnStarted, ButtonTrigger::OnStarted)) CallSend(true);
}

// Each enabling draws new times for all alarms, including those without a loop that had already
// run out. If the pointer left the node while the component was off, the catch-up passes false, so
// the mouse-out trigger can still send.
void InteractionBehaviour::OnEnable() {
  StartAlarmTriggers();
  // A component switched on again catches up with the hover it missed.
  if (_started && _highlighted) OnHover(VeskUICamera::IsHighlighted(&node()));
  if (Fires(LifecycleTriggerEnum::OnEnabled, ButtonTrigger::OnEnabled)) CallSend(true);
}

void InteractionBehaviour::OnDisable() {
  if (Fires(LifecycleTriggerEnum::OnDisabled, ButtonTrigger::OnDisabled)) CallSend(true);
}

void InteractionBehaviour::OnDestroy() {
  if (Fires(LifecycleTriggerEnum::OnDestroyed)) CallSend(true);
}

void InteractionBehaviour::FirstFrame() {
  if (Fires(LifecycleTriggerEnum::OnFirstFrame)) CallSend(true);
}

void InteractionBehaviour::FirstPhysicsStep() {
  if (Fires(LifecycleTriggerEnum::OnFirstPhysicsStep)) CallSend(true);
}

void InteractionBehaviour::FirstLateFrame() {
  if (Fires(LifecycleTriggerEnum::OnFirstLateFrame)) CallSend(true);
}

// The every-frame send comes before the cooldown is lowered, the keys and alarms after it, so
// these can send in the same tick in which the cooldown ends. `_firstFrame` is never set again, so
// a later enabling does not repeat `FirstFrame`.
void InteractionBehaviour::OnUpdate() {
  if (std::exchange(_firstFrame, false)) FirstFrame();
  if (Fires(LifecycleTriggerEnum::OnEveryFrame)) CallSend(true);
  UpdateTimeBetweenSends();
  if (m_keyToLauch != Key::None && Input::WentDown(m_keyToLauch)) CallSend(false);
  ApplyAlarmTriggersTime();
  CheckComboKeys();
}

void InteractionBehaviour::OnFixedStep() {
  if (std::exchange(_firstPhysicsStep, false)) FirstPhysicsStep();
  if (Fires(LifecycleTriggerEnum::OnEveryPhysicsStep)) CallSend(true);
}

void InteractionBehaviour::OnLateUpdate() {
  if (std::exchange(_firstLateFrame, false)) FirstLateFrame();
  if (Fires(LifecycleTriggerEnum::OnEveryLateFrame)) CallSend(true);
}

void InteractionBehaviour::OnQuit() {
  if (Fires(LifecycleTriggerEnum::OnAppQuit, ButtonTrigger::OnAppQuit)) CallSend(true);
}

void InteractionBehaviour::OnSceneLoaded() {
  const auto& names = SceneManager::ScenesNames();
  // A scene missing from the list is passed on as -1. The base handler ignores the index, but
  // overrides receive it.
  const auto found = std::ranges::find(names, SceneManager::CurrentLevelName());
  OnLevelWasLoaded(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
}

void InteractionBehaviour::OnLevelWasLoaded(int) {
  if (Fires(LifecycleTriggerEnum::OnSceneLoaded, ButtonTrigger::OnSceneLoaded)) CallSend(true);
}

void InteractionBehaviour::OnFocus(bool hasFocus) { OnApplicationPause(!hasFocus); }

void InteractionBehaviour::OnApplicationPause(bool p_paused) {
  if (p_paused) {
    if (Fires(LifecycleTriggerEnum::OnAppLoseFocus, ButtonTrigger::OnLoseFocus)) CallSend(true);
  } else if (Fires(LifecycleTriggerEnum::OnAppGainFocus, ButtonTrigger::OnGainFocus)) {
    CallSend(true);
  }
}

// The pointer camera's messages.

void InteractionBehaviour::OnHover(bool isOver) {
  // While a `CameraFade` exists the message is dropped whole: nothing is sent and `_highlighted`
  // keeps its old value.
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  const bool fires = isOver ? Fires(VeskCamTriggerEnum::OnMouseOver, ButtonTrigger::OnMouseOver)
                            : Fires(VeskCamTriggerEnum::OnMouseOut, ButtonTrigger::OnMouseOut);
  if (fires) {
    // A hover is no press: with no press recorded there is no movement to test.
    if (_oldPosition.x < 0 || _oldPosition.y < 0) {
      // `CallSend` would refuse this too, but returning here also leaves `_highlighted` unchanged.
      if (!m_canCallWhenLoadingScene && SceneManager::IsLoading()) return;
      CallSend(true);
    } else {
      CheckSend();
    }
  }
  _highlighted = isOver;
}

void InteractionBehaviour::OnPress(bool isPressed) {
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  // Has to come before `CheckSend`, which measures from this point. At a release, a point recorded
  // by the press is still kept, so the movement is measured from the press.
  UpdateOldPos();
  UpdateKinematicOnPress(isPressed);
  const bool fires = isPressed ? Fires(VeskCamTriggerEnum::OnPress, ButtonTrigger::OnPress)
                               : Fires(VeskCamTriggerEnum::OnRelease, ButtonTrigger::OnRelease);
  if (fires) CheckSend();
}

void InteractionBehaviour::OnClick() {
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  if (Fires(VeskCamTriggerEnum::OnClick, ButtonTrigger::OnClick)) CheckSend();
}

void InteractionBehaviour::OnDoubleClick() {
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  if (Fires(VeskCamTriggerEnum::OnDoubleClick, ButtonTrigger::OnDoubleClick)) CheckSend();
}

// The gate.

void InteractionBehaviour::FullSend(bool p_checkIfActive) {
  if (p_checkIfActive && !(node().IsActiveSelf() && node().IsActiveInHierarchy())) return;
  CallSend(true);
}

void InteractionBehaviour::CallSend(bool p_ignoreFocus) {
  if (!p_ignoreFocus && !FocusContainer::IsUnderFocus(&node())) return;
  // `m_canCallWhenLoadingScene` lifts both tests, loading and cooldown. Otherwise, with 0.8
  // seconds, an interaction set to `OnCreated` and `OnStarted` sends at its creation and drops the
  // start if that follows within the cooldown. A refused send is not queued.
  if (!m_canCallWhenLoadingScene && (SceneManager::IsLoading() || _currentTimeBeetweenSends > 0)) {
    return;
  }
  // Set before the callbacks run, so that a send they cause on this same component meets a running
  // cooldown instead of recursing, provided the cooldown is above zero and is tested at all.
  _currentTimeBeetweenSends = m_timeBeetweenSends;
  CallPauseAction();
  BeforeSend();
  OnSendCallback.Invoke();
  Send();
}

void InteractionBehaviour::CallPauseAction() {
  switch (m_pauseAction) {
    case PauseActionEnum::Pause:
      PauseManager::Pause();
      break;
    case PauseActionEnum::Resume:
      PauseManager::Resume(false);
      break;
    case PauseActionEnum::ForceResume:
      PauseManager::Resume(true);
      break;
    case PauseActionEnum::None:
      break;
  }
}

void InteractionBehaviour::CheckSend() {
  // Leaves before the recorded point is touched, which the gate's own loading test would be too
  // late for.
  if (!m_canCallWhenLoadingScene && SceneManager::IsLoading()) return;
  const Camera* camera = CameraManager::GetCameraThatDrawLayer(node().layer);
  // Without a camera for the layer movement cannot be measured, so the send goes to the gate
  // untested.
  if (!camera) return CallSend(true);
  const Vec2 at(camera->WorldToScreen(node().Position()));
  // On a 1920 by 1080 screen the limit is 0.015 * 1920 = 28.8 pixels, for each axis by itself: a
  // node that moved by 20 and 25 still sends, one that moved by 30 along one axis does not.
  const float threshold =
      kPressMoveShare * static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  const bool hasStayed =
      std::abs(at.x - _oldPosition.x) < threshold && std::abs(at.y - _oldPosition.y) < threshold;
  // The point is used up whatever the result, so that the next press records a new one.
  _oldPosition = {-1, -1};
  if (hasStayed) CallSend(true);
}

void InteractionBehaviour::UpdateOldPos() {
  // A negative coordinate reads as no record, which is what {-1, -1} stands for.
  if (_oldPosition.x >= 0 && _oldPosition.y >= 0) return;
  if (const Camera* camera = CameraManager::GetCameraThatDrawLayer(node().layer)) {
    _oldPosition = Vec2(camera->WorldToScreen(node().Position()));
  }
}

void InteractionBehaviour::UpdateTimeBetweenSends() {
  if (_currentTimeBeetweenSends > 0) {
    // Sums of ticks miss round figures by a hair: a cooldown this near its end is over.
    const float left = _currentTimeBeetweenSends - GetDeltaTime();
    _currentTimeBeetweenSends = left > Clock::kSlack ? left : 0;
  }
}

float InteractionBehaviour::GetDeltaTime() { return Clock::UnscaledDelta(); }

// The body while pressed.

RigidBody* InteractionBehaviour::PressedBody() const {
  if (RigidBody* own = node().Get<RigidBody>()) return own;
  return node().GetBelow<RigidBody>();
}

void InteractionBehaviour::UpdateOldKinematic() {
  // The flag is taken from the body that the press changes, so that the release restores that one.
  RigidBody* body = PressedBody();
  _pressedBody = body;
  if (!body) return;
  _oldBodyType = body->Type();
  _oldKinematic = body->IsKinematic();
}

void InteractionBehaviour::UpdateKinematicOnPress(bool p_isPressed) {
  if (!m_forceKinematicBeforePressTouch) return;
  if (p_isPressed) {
    // The old state has to be read before the body turns kinematic, or the release would restore
    // the press's own change.
    UpdateOldKinematic();
    SetKinematic(true);
  } else {
    SetKinematic(_oldKinematic);
  }
}

void InteractionBehaviour::SetKinematic(bool kinematic) {
  // A release acts on the body held since the press, even if the lookup would now find another;
  // only without one is it looked up anew.
  RigidBody* body = _pressedBody ? _pressedBody.get() : PressedBody();
  if (!body) return;
  if (kinematic) {
    body->SetType(BodyType::Kinematic);
  } else {
    // The old type can still be kinematic here when `_oldKinematic` was changed through
    // `SetOldKinematic`; Dynamic then keeps the request for a body that is not kinematic.
    body->SetType(_oldBodyType == BodyType::Kinematic ? BodyType::Dynamic : _oldBodyType);
  }
}

bool InteractionBehaviour::IsAnyColliderActive() const {
  // Inactive nodes are searched as well and `IsRunning` decides; with no collider at all the
  // answer is false.
  return std::ranges::any_of(node().GetAllBelow<Collider>(Inactive::Include),
                             [](const Collider* collider) { return collider->IsRunning(); });
}

// Keys and alarms.

void InteractionBehaviour::CheckComboKeys() {
  // Goes by index and reads the size each time, because a send runs outside code that may change
  // this list through `ComboKeysTriggers()`, which would invalidate iterators.
  for (std::size_t i = 0; i < m_comboKeysTrigger.size(); ++i) {
    if (m_comboKeysTrigger[i].CheckTrigger()) CallSend(false);
  }
}

void InteractionBehaviour::StartAlarmTriggers() {
  for (AlarmTrigger& alarm : m_alarmTriggers) alarm.StartAlarm();
}

void InteractionBehaviour::ApplyAlarmTriggersTime() {
  for (std::size_t i = 0; i < m_alarmTriggers.size(); ++i) {
    // By the time the gate is asked, the alarm has already restarted or ended, so a send refused
    // there is lost, not postponed.
    if (m_alarmTriggers[i].ApplyTime()) CallSend(true);
  }
}

// The interface's events.

void InteractionBehaviour::ApplyUIEvents() {
  ApplyButtonUIEvents();
  ApplyTriggerUIEvents();
}

void InteractionBehaviour::ApplyButtonUIEvents() {
  UiButton* button = node().Get<UiButton>();
  if (!button) return;
  const auto fullSend =
      static_cast<void (InteractionBehaviour::*)()>(&InteractionBehaviour::FullSend);
  // Removing first keeps repeated calls from stacking listeners, and unhooks the button when the
  // click flag has been taken away.
  RemoveListener(&button->onClick, fullSend);
  if (EnumHelper::ContainsFlag(m_uiTrigger, UITriggerEnum::OnPointerClick)) {
    AddListener(&button->onClick, fullSend);
  }
}

void InteractionBehaviour::ApplyTriggerUIEvents() {
  UiTriggers* triggers = node().Get<UiTriggers>();
  if (!triggers) return;
  // Every entry is unhooked, also those whose event has left the set; the entries themselves stay,
  // along with their other listeners.
  for (UiTriggerEntry& entry : triggers->entries) {
    if (entry.calls)
      RemoveListener(&*entry.calls, &InteractionBehaviour::CallFullSendWithEventData);
  }
  const auto bits = static_cast<unsigned>(m_uiTrigger);
  for (int bit = 0; bit <= static_cast<int>(UiEvent::Cancel); ++bit) {
    // A set of 20 is 4 + 16, so bits 2 and 4 are hooked: pointer down and pointer click.
    if (bits >> bit & 1) AddReplacingEntry(*triggers, static_cast<UiEvent>(bit));
  }
}

void InteractionBehaviour::AddReplacingEntry(UiTriggers& p_component, UiEvent p_type) {
  for (UiTriggerEntry& entry : p_component.entries) {
    // The first entry of that event is reused, so listeners that others placed in it remain.
    if (entry.event == p_type) return TryAddEventListener(&entry);
  }
  p_component.entries.push_back(CreateEventEntry(p_type));
}

UiTriggerEntry InteractionBehaviour::CreateEventEntry(UiEvent p_type) {
  UiTriggerEntry entry{.event = p_type, .calls = CallList{}};
  TryAddEventListener(&entry);
  return entry;
}

void InteractionBehaviour::TryAddEventListener(UiTriggerEntry* p_entry) {
  if (!p_entry) return;
  if (!p_entry->calls) p_entry->calls.emplace();
  // Keeps this component to one call per event however often the entry is wired.
  p_entry->calls->RemoveListener(this, &InteractionBehaviour::CallFullSendWithEventData);
  p_entry->calls->AddListener(this, &InteractionBehaviour::CallFullSendWithEventData);
}

void InteractionBehaviour::AddListener(CallList* p_event,
                                       void (InteractionBehaviour::*p_action)()) {
  if (p_event && p_action) p_event->AddListener(this, p_action);
}

void InteractionBehaviour::RemoveListener(CallList* p_event,
                                          void (InteractionBehaviour::*p_action)()) {
  if (p_event && p_action) p_event->RemoveListener(this, p_action);
}

void InteractionBehaviour::CallFullSendWithEventData() { CallSend(true); }

}  // namespace orlo
