/*
 * Carries out what a user interaction does once it fires: scene changes, showing and hiding,
 * opening an address, quitting, turning the screen and muting, plus hover and press animations.
 * The scene changes share one path, from ChangeScene through the virtual StageToLoadOnClick to
 * ChangeSceneInternal, so the subclasses only choose a name. The mute toggle treats the audio
 * manager behind the seam as the owner of the state and copies it before acting. The press effects
 * record their target's resting look once in OnStart, and hover, press and disable then steer a
 * single timer on the target between looks.
 */
#include "framework/scheduling/interactions.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/surface.h"
#include "framework/core/camera_fade.h"
#include "framework/core/vesk_utils.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/shade_schedulers.h"
#include "framework/scheduling/transform_schedulers.h"

namespace orlo {
namespace {

using Vesk::Core::SceneManager;

/// The place of the active scene in the scene list; -1 when it is not there.
int ActiveSceneIndex() {
  const auto& names = SceneManager::ScenesNames();
  const auto found = std::ranges::find(names, Scenes::ActiveName());
  // The distance from the start is the index, so the third name gives 2.
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

// Scene changes.

void ChangeSceneInteraction::Describe(TypeBuilder<ChangeSceneInteraction>& type) {
  // These strings are the keys that scene content uses, so renaming one here detaches the content
  // already written with it.
  type.Base<InteractionBehaviourWithParameters<Vesk::Core::SceneStringParameter>>()
      .Field("m_owner", &ChangeSceneInteraction::m_owner)
      .Field("m_stageToLoadOnClick", &ChangeSceneInteraction::m_stageToLoadOnClick)
      .Field("m_fadeTime", &ChangeSceneInteraction::m_fadeTime);
}

SceneChangerWidget* ChangeSceneInteraction::Owner() {
  // The lookup repeats on later calls for as long as it finds nothing, and the result is null for
  // a node without a parent.
  if (!m_owner && node().Parent()) m_owner = node().Parent()->Get<SceneChangerWidget>();
  return m_owner.get();
}

void ChangeSceneInteraction::OnCreate() {
  InteractionBehaviour::OnCreate();
  // This comes after the base's OnCreate so that it replaces any pause action set there.
  SetPauseAction(PauseActionEnum::Resume);
}

bool ChangeSceneInteraction::ChangeScene() {
  try {
    // The name is worked out inside the try as well, so a lookup that throws also ends as a logged
    // warning and false.
    return ChangeSceneInternal(StageToLoadOnClick());
  } catch (const std::exception& error) {
    Log::Warning("{}: the scene change failed: {}", Description(), error.what());
    return false;
  }
}

bool ChangeSceneInteraction::ChangeSceneInternal(const std::string& p_stageName) {
  // BeforeSend is empty for this class, which makes this the one place where the parameters are
  // handed on. It runs before the load is tried, so they are handed on even when the scene is
  // refused.
  FillParameters();
  // The switcher refuses a scene that the build lacks, and says why, before anything fades.
  return SceneManager::LoadLevelFading(p_stageName, kBlack, FadeTime());
}

void NextLevelByIndexInteraction::Describe(TypeBuilder<NextLevelByIndexInteraction>& type) {
  // The inherited m_stageToLoadOnClick can still appear in content, but the override below never
  // reads it.
  type.Base<ChangeSceneInteraction>();
}

std::string NextLevelByIndexInteraction::StageToLoadOnClick() {
  // From index 2 this asks for 3. An active scene that is not in the list has index -1, so the sum
  // is 0 and the first scene of the list is asked for.
  return SceneManager::GetLevelNameByIndex(ActiveSceneIndex() + 1);
}

void PreviousLevelByIndexInteraction::Describe(TypeBuilder<PreviousLevelByIndexInteraction>& type) {
  type.Base<ChangeSceneInteraction>();
}

std::string PreviousLevelByIndexInteraction::StageToLoadOnClick() {
  const int index = ActiveSceneIndex();
  // An unlisted scene gives an empty name here, because -1 - 1 would otherwise ask for index -2.
  return index < 0 ? "" : SceneManager::GetLevelNameByIndex(index - 1);
}

void RetryLevelInteraction::Describe(TypeBuilder<RetryLevelInteraction>& type) {
  type.Base<ChangeSceneInteraction>();
}

std::string RetryLevelInteraction::StageToLoadOnClick() { return Scenes::ActiveName(); }

// Showing and hiding.

void ShowHideInteraction::Describe(TypeBuilder<ShowHideInteraction>& type) {
  type.Base<InteractionBehaviourWithParameters<Vesk::Core::SceneStringParameter>>().Field(
      "m_targets", &ShowHideInteraction::m_targets);
}

void ShowHideInteraction::Send() {
  // The loop walks a copy, since a visibility change may run code that edits m_targets, and that
  // would invalidate the iterators of the member.
  const std::vector<ObjectShowActionStruct> targets = m_targets;
  for (const ObjectShowActionStruct& target : targets) {
    if (Node* object = target.ObjectToApply()) {
      VeskUtils::SetContainerVisibility(object, target.Action(), target.DelayToCallAction(), false);
    }
  }
}

void ShowInteraction::Describe(TypeBuilder<ShowInteraction>& type) {
  type.Base<InteractionBehaviour>()
      .Field("m_targetToShow", &ShowInteraction::m_targetToShow)
      .Field("m_targetToHide", &ShowInteraction::m_targetToHide);
}

void ShowInteraction::Send() {
  if (Node* show = m_targetToShow.get()) {
    VeskUtils::SetContainerVisibility(show, ShowObjectActionEnum::Show);
  }
  // Hiding comes second, so if both references name the same node, the hide request is the last
  // one it gets.
  if (Node* hide = m_targetToHide.get()) {
    VeskUtils::SetContainerVisibility(hide, ShowObjectActionEnum::Hide);
  }
}

// The app.

void URLInteraction::Describe(TypeBuilder<URLInteraction>& type) {
  type.Base<InteractionBehaviour>().Field("m_url", &URLInteraction::m_url);
}

void URLInteraction::Send() {
  if (!m_url.empty()) Device::OpenAddress(m_url);
}

void QuitGameInteraction::Send() {
  InteractionBehaviour::Send();
  Engine::Quit();
}

void OrientationSetterInteraction::Describe(TypeBuilder<OrientationSetterInteraction>& type) {
  type.Base<InteractionBehaviour>().Field("m_orientation",
                                          &OrientationSetterInteraction::m_orientation);
}

void OrientationSetterInteraction::Send() {
  if (m_orientation == ScreenOrientation::AutoRotation) {
    // One permitted portrait direction is enough to choose Portrait; LandscapeLeft is taken only
    // when both are ruled out.
    const bool portrait = Device::AutoRotates(ScreenOrientation::Portrait) ||
                          Device::AutoRotates(ScreenOrientation::PortraitUpsideDown);
    Device::SetOrientation(portrait ? ScreenOrientation::Portrait
                                    : ScreenOrientation::LandscapeLeft);
  }
  // For AutoRotation this is the second call: the screen is first put into a fixed orientation
  // that suits the permitted ones, then released to follow the device. Other values reach only
  // this call.
  Device::SetOrientation(m_orientation);
}

// The mute toggle.

void MuteInteraction::Describe(TypeBuilder<MuteInteraction>& type) {
  type.Base<InteractionBehaviour>()
      .Field("m_isMuted", &MuteInteraction::m_isMuted)
      .Field("m_muteSpriteName", &MuteInteraction::m_muteSpriteName)
      .Field("m_normalSpriteName", &MuteInteraction::m_normalSpriteName)
      .Field("m_isBackgroundMusic", &MuteInteraction::m_isBackgroundMusic);
}

// Changes the toggle alone and does not tell the audio manager. Once the seam is filled, the next
// CorrectValues brings back the manager's value if the two differ.
void MuteInteraction::SetIsMuted(bool muted) {
  if (muted == m_isMuted) return;
  m_isMuted = muted;
  ChangeSprite();
}

void MuteInteraction::CorrectValues() {
  // The seam is empty until the audio layer registers, and the toggle then keeps its own value.
  if (!audioManager.isMuted) return;
  const bool muted = audioManager.isMuted(m_isBackgroundMusic);
  if (muted == m_isMuted) return;
  m_isMuted = muted;
  ChangeSprite();
}

void MuteInteraction::OnCreate() {
  InteractionBehaviour::OnCreate();
  CorrectValues();
}

void MuteInteraction::OnUpdate() {
  CorrectValues();
  InteractionBehaviour::OnUpdate();
}

void MuteInteraction::Send() {
  // Syncing first makes the flip start from the real state. If the manager is muted while
  // m_isMuted is still false, the value becomes true and then false, so the press unmutes; without
  // this step it would send true and change nothing.
  CorrectValues();
  m_isMuted = !m_isMuted;
  ChangeSprite();
  ApplyInAudioManager();
}

void MuteInteraction::ApplyInAudioManager() {
  if (audioManager.setMuted) audioManager.setMuted(m_isBackgroundMusic, m_isMuted);
}

// The press effects. They keep the base's gate but never send: their press and hover only
// animate.

template <class T>
void PressEffectInteraction<T>::Describe(TypeBuilder<PressEffectInteraction>& type) {
  type.template Base<InteractionBehaviour>()
      .Field("tweenTarget", &PressEffectInteraction::tweenTarget)
      .Field("hover", &PressEffectInteraction::hover)
      .Field("pressed", &PressEffectInteraction::pressed)
      .Field("duration", &PressEffectInteraction::duration);
}

template <class T>
void PressEffectInteraction<T>::OnCreate() {
  // Trigger and key are cleared so that neither fires a send; hover and press are left to the
  // animation.
  SetTrigger(ButtonTrigger::None);
  SetPauseAction(PauseActionEnum::None);
  SetKeyToLauch(Key::None);
}

template <class T>
void PressEffectInteraction<T>::OnPress(bool isPressed) {
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  // Input can arrive before the normal start, and the resting look must be recorded before Shown
  // or Resting is used.
  if (!Started()) OnStart();
  const bool isHovered = VeskUICamera::IsHighlighted(&node());
  // A press wins over a hover, and a release over the node returns to the hover look. For a scale
  // of 2 with the default factors, that is 2.1 while pressed, 2.2 while hovered and 2 after
  // leaving.
  const T to = isPressed ? Shown(pressed) : isHovered ? Shown(hover) : Resting();
  InitTween(tweenTarget.get(), duration, to);
}

template <class T>
void PressEffectInteraction<T>::OnHover(bool isOver) {
  if (!IsEnabled() || CameraFade::InstanceExists()) return;
  if (!Started()) OnStart();
  InitTween(tweenTarget.get(), duration, isOver ? Shown(hover) : Resting());
  SetHighlighted(isOver);
}

template <class T>
void PressEffectInteraction<T>::OnDisable() {
  InteractionBehaviour::OnDisable();
  // Before the start no resting look has been recorded, so there is nothing to restore.
  if (Started() && tweenTarget) StopTween(*tweenTarget);
}

// The template's members are defined in this source and the header declares these instantiations
// extern, so another T needs a line in both places or it will not link.
template class PressEffectInteraction<Vec3>;
template class PressEffectInteraction<Color>;

void ScaleEffectInteraction::OnStart() {
  // A second run in the middle of an animation would record the enlarged scale as the resting one.
  if (Started()) return;
  SetStarted(true);
  if (!tweenTarget) tweenTarget = node();
  _scale = tweenTarget->LocalScale();
}

void ScaleEffectInteraction::InitTween(Node*, float p_durantion, Vec3 p_to) {
  Node* target = tweenTarget.get();
  if (!target) return;
  // An existing timer is reused, so a new look redirects the running animation instead of adding a
  // rival.
  ScaleScheduler* scheduler = target->Get<ScaleScheduler>();
  if (!scheduler) scheduler = &target->AddComponent<ScaleScheduler>();
  scheduler->SetMaxTime(p_durantion);
  scheduler->SetScaleVector(p_to);
  scheduler->SetUseScaleBackVector(false);
  scheduler->SetScaleTypeOption(ScaleTypeOptionEnum::ScaleToXY);
  scheduler->SetForceFinishOnDisable(true);
  scheduler->StartTimer(true, false);
}

void ScaleEffectInteraction::StopTween(Node& p_tweenTarget) {
  if (ScaleScheduler* scheduler = p_tweenTarget.Get<ScaleScheduler>()) {
    // The goal becomes the resting scale before the timer is disabled, because InitTween asked it
    // to finish when disabled and it should finish there.
    scheduler->SetScaleVector(_scale);
    scheduler->SetEnabled(false);
  }
}

void ColorEffectInteraction::OnStart() {
  if (Started()) return;
  SetStarted(true);
  Init();
}

void ColorEffectInteraction::Init() {
  if (!tweenTarget) tweenTarget = node();
  Node& target = *tweenTarget;
  // A graphic takes precedence over a renderer when the node has both.
  if (const UiGraphic* graphic = target.Get<UiGraphic>()) {
    mColor = graphic->color;
  } else if (const Renderer* renderer = target.Get<Renderer>()) {
    mColor = TintOf(*renderer);
  } else {
    // The engine has no lights, so there is nothing else to tint.
    SetEnabled(false);
    // Leaving here skips the base's OnEnable below, which runs only when a colour was found.
    return;
  }
  InteractionBehaviour::OnEnable();
}

Color ColorEffectInteraction::defaultColor() {
  if (!Started()) OnStart();
  return mColor;
}

void ColorEffectInteraction::SetDefaultColor(Color color) {
  // Starting first matters: a later OnStart would overwrite the given colour with the target's
  // own.
  if (!Started()) OnStart();
  mColor = color;
}

Color ColorEffectInteraction::TintOf(const Renderer& renderer) {
  // Asking the timer class which colour it tints keeps this reading in step with what the timer
  // writes.
  return ColorScheduler::IsTintedByMaterial(renderer) ? renderer.material->color : renderer.color;
}

Color ColorEffectInteraction::CurrentColor() const {
  const Node* target = tweenTarget.get();
  if (const Renderer* renderer = target ? target->Get<Renderer>() : nullptr) {
    return TintOf(*renderer);
  }
  // Without a target or a renderer, the stored resting colour is the answer.
  return mColor;
}

void ColorEffectInteraction::InitTween(Node*, float p_durantion, Color p_to) {
  Node* target = tweenTarget.get();
  if (!target) return;
  // The colour shown now is read before a new timer exists: one that is added starts at once,
  // from its own first colour, and reading after it would start the tint from white.
  const Color from = CurrentColor();
  ColorScheduler* scheduler = target->Get<ColorScheduler>();
  if (!scheduler) scheduler = &target->AddComponent<ColorScheduler>();
  scheduler->SetMaxTime(p_durantion);
  scheduler->SetFrom(from);
  scheduler->SetTo(p_to);
  scheduler->StartTimer(true, false);
}

void ColorEffectInteraction::StopTween(Node& p_tweenTarget) {
  if (ColorScheduler* scheduler = p_tweenTarget.Get<ColorScheduler>()) {
    scheduler->SetFrom(mColor);
    scheduler->SetEnabled(false);
  }
}

}  // namespace orlo
