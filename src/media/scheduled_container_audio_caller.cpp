/*
 * Plays a panel's sounds by its state: the panel's message is matched against the rows, and each
 * row that fits has its clip set on the base caller and played.
 */
#include "media/scheduled_container_audio_caller.h"

#include "engine/scene/describe.h"

namespace orlo {

void ClipPerContainerState::Describe(TypeBuilder<ClipPerContainerState>& type) {
  type.Field("m_panelState", &ClipPerContainerState::m_panelState)
      .Field("m_clip", &ClipPerContainerState::m_clip);
}

void ScheduledContainerAudioCaller::Describe(TypeBuilder<ScheduledContainerAudioCaller>& type) {
  type.Base<AudioCaller>()
      .Field("m_clipsPerStates", &ScheduledContainerAudioCaller::m_clipsPerStates)
      .Method("OnPanelStateChanged", &ScheduledContainerAudioCaller::OnPanelStateChanged);
}

void ScheduledContainerAudioCaller::OnCreate() {
  AudioCaller::OnCreate();
  SetClip(nullptr);
  SetSoundPlayerOption(SoundTriggerEnum::Custom);
  SetSoundStopperOption(SoundTriggerEnum::Custom);
}

void ScheduledContainerAudioCaller::OnPanelStateChanged(PanelStateEnum p_state) {
  // A change that comes while the component is disabled or its node inactive is dropped, and not
  // made up for later.
  if (!IsEnabled() || !node().IsActiveInHierarchy()) return;
  for (const ClipPerContainerState& entry : m_clipsPerStates) {
    if (entry.PanelState() != p_state) continue;
    SetClip(entry.Clip());
    Play(false);
  }
}

}  // namespace orlo
