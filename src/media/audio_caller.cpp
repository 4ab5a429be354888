/*
 * Plays or stops a clip when a configured trigger arrives. Lifecycle steps, pointer messages and
 * global presses are turned into trigger values and handed to Trigger, which compares them with
 * the stopper and player options. Play and Stop then use the manager's music calls or its sound
 * calls, depending on IsBackgroundMusic. The random caller adds one step, drawing its clip before
 * the triggers start.
 */
#include "media/audio_caller.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "framework/core/camera_fade.h"
#include "framework/core/vesk_utils.h"
#include "framework/input/global_press_controller.h"

namespace orlo {

void AudioCaller::Describe(TypeBuilder<AudioCaller>& type) {
  type.Field("m_clip", &AudioCaller::m_clip)
      .Field("m_isBackgroundMusic", &AudioCaller::m_isBackgroundMusic)
      .Field("m_loop", &AudioCaller::m_loop)
      .Field("m_oneSoundOfThisTypeOnly", &AudioCaller::m_oneSoundOfThisTypeOnly)
      .Field("m_spartialBlend", &AudioCaller::m_spartialBlend)
      .Field("m_canPlayInFade", &AudioCaller::m_canPlayInFade)
      .Field("m_soundPlayerOption", &AudioCaller::m_soundPlayerOption)
      .Field("m_soundStopperOption", &AudioCaller::m_soundStopperOption)
      .Method("OnClick", &AudioCaller::OnClick)
      .Method("OnHover", &AudioCaller::OnHover)
      .Method("OnPress", &AudioCaller::OnPress);
}

void AudioCaller::SetClip(Clip value) {
  m_clip = std::move(value);
  MarkToClean();
}

void AudioCaller::Play(bool p_force) {
  if (!p_force && CameraFade::InstanceExists() && !CanPlayInFade()) return;
  if (IsBackgroundMusic()) {
    AudioManager::PlayBackgroundMusic(GetClip());
  } else {
    // The node goes along here and in Stop, tying the sound to this caller.
    AudioManager::PlaySound(GetClip(), Loop(), OneSoundOfThisTypeOnly(), &node(), 0);
  }
}

void AudioCaller::Stop() {
  if (IsBackgroundMusic()) {
    AudioManager::StopBackgroundMusic();
  } else {
    AudioManager::StopSound(GetClip(), &node());
  }
}

// Both options may name the same trigger. Stopping first then restarts the clip; the other order
// would cut off what had just begun.
void AudioCaller::Trigger(SoundTriggerEnum trigger) {
  if (SoundStopperOption() == trigger) Stop();
  if (SoundPlayerOption() == trigger) Play(false);
}

void AudioCaller::OnCreate() {
  RegisterEvents();
  Trigger(SoundTriggerEnum::OnAwake);
}

void AudioCaller::OnStart() {
  RegisterEvents();
  Trigger(SoundTriggerEnum::OnStart);
}

// The destroy trigger is passed on for background music only, and only while the manager exists.
// Unregistering keeps the press event from calling a caller that is gone.
void AudioCaller::OnDestroy() {
  if (AudioManager::InstanceExists() && IsBackgroundMusic()) Trigger(SoundTriggerEnum::OnDestroy);
  UnregisterEvents();
  MarkToClean();
}

void AudioCaller::OnEnable() { Trigger(SoundTriggerEnum::OnEnable); }
void AudioCaller::OnDisable() { Trigger(SoundTriggerEnum::OnDisable); }

// The flag is cleared for good, so disabling and enabling the caller does not bring this trigger
// again.
void AudioCaller::OnUpdate() {
  if (!_firstUpdate) return;
  _firstUpdate = false;
  Trigger(SoundTriggerEnum::OnFirstUpdate);
}

void AudioCaller::OnClick() { Trigger(SoundTriggerEnum::OnClick); }

void AudioCaller::OnHover(bool p_hovered) {
  Trigger(p_hovered ? SoundTriggerEnum::OnMouseOver : SoundTriggerEnum::OnMouseOut);
}

void AudioCaller::OnPress(bool p_pressed) {
  Trigger(p_pressed ? SoundTriggerEnum::OnPress : SoundTriggerEnum::OnRelease);
}

void AudioCaller::HandleOnGlobalPress(bool p_pressed) {
  Trigger(p_pressed ? SoundTriggerEnum::OnGlobalPress : SoundTriggerEnum::OnGlobalRelease);
}

// OnCreate and OnStart both call this; removing first leaves one registration, so a press is not
// handled twice.
void AudioCaller::RegisterEvents() {
  GlobalPressController::OnGlobalPress().Remove(this, &AudioCaller::HandleOnGlobalPress);
  GlobalPressController::OnGlobalPress().Add(this, &AudioCaller::HandleOnGlobalPress);
}

void AudioCaller::UnregisterEvents() {
  GlobalPressController::OnGlobalPress().Remove(this, &AudioCaller::HandleOnGlobalPress);
}

// There may be no manager, for instance during teardown, and then nothing is done.
void AudioCaller::MarkToClean() {
  if (AudioManager* manager = AudioManager::GetInstance(false)) manager->MarkToClean();
}

void RandomClipsStruct::Describe(TypeBuilder<RandomClipsStruct>& type) {
  type.Field("m_clips", &RandomClipsStruct::m_clips)
      .Field("m_playerOption", &RandomClipsStruct::m_playerOption)
      .Field("m_probChanceToCall", &RandomClipsStruct::m_probChanceToCall);
}

// Clamped on reading as well, since a value loaded through the described field does not pass the
// setter.
float RandomClipsStruct::ProbChanceToCall() {
  m_probChanceToCall = std::clamp(m_probChanceToCall, 0.f, 100.f);
  return m_probChanceToCall;
}

void RandomClipsStruct::SetProbChanceToCall(float value) {
  m_probChanceToCall = std::clamp(value, 0.f, 100.f);
}

// The clip is given when the draw falls below the chance: at 25, a draw of 10 gives one and 40
// gives none. A chance of 0 gives none, as no draw is below it.
AudioCaller::Clip RandomClipsStruct::GetClip() {
  if (m_playerOption != RandomClipsStructEnum::RandomPlay) return nullptr;
  const float draw = VeskUtils::RandomRange(0.f, 100.f);
  if (m_clips.empty() || draw >= ProbChanceToCall()) return nullptr;
  return m_clips[static_cast<std::size_t>(
      VeskUtils::RandomRange(0, static_cast<int>(m_clips.size())))];
}

void RandomAudioCaller::Describe(TypeBuilder<RandomAudioCaller>& type) {
  type.Base<AudioCaller>().Field("m_clipsToRandomize", &RandomAudioCaller::m_clipsToRandomize);
}

void RandomAudioCaller::OnCreate() {
  // Must precede the base call, which may already play the clip on the OnAwake trigger.
  Choose();
  AudioCaller::OnCreate();
}

}  // namespace orlo
