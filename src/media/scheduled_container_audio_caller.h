#pragma once

#include <vector>

#include "framework/scheduling/scheduled_container.h"
#include "media/audio_caller.h"

namespace orlo {

/// One row of a panel's sounds: the clip for a state.
class ClipPerContainerState {
 public:
  static void Describe(TypeBuilder<ClipPerContainerState>& type);

  PanelStateEnum PanelState() const { return m_panelState; }
  void SetPanelState(PanelStateEnum value) { m_panelState = value; }
  const AudioCaller::Clip& Clip() const { return m_clip; }
  void SetClip(AudioCaller::Clip value) { m_clip = std::move(value); }

 private:
  PanelStateEnum m_panelState = PanelStateEnum::Opened;
  AudioCaller::Clip m_clip;
};

/// Plays a clip for each state that the panel on its node announces. It plays on nothing else:
/// both its trigger options stay `Custom`.
///
///     "ScheduledContainerAudioCaller": {"m_clipsPerStates": [
///       {"m_panelState": "Opening", "m_clip": "Sounds/Effects/Whoosh"}]}
class ScheduledContainerAudioCaller : public AudioCaller {
 public:
  static void Describe(TypeBuilder<ScheduledContainerAudioCaller>& type);

  std::vector<ClipPerContainerState>& ClipsPerStates() { return m_clipsPerStates; }

  SoundTriggerEnum SoundPlayerOption() const override { return SoundTriggerEnum::Custom; }
  void SetSoundPlayerOption(SoundTriggerEnum) override {
    AudioCaller::SetSoundPlayerOption(SoundTriggerEnum::Custom);
  }
  SoundTriggerEnum SoundStopperOption() const override { return SoundTriggerEnum::Custom; }
  void SetSoundStopperOption(SoundTriggerEnum) override {
    AudioCaller::SetSoundStopperOption(SoundTriggerEnum::Custom);
  }

  void OnCreate() override;
  /// The panel's message: each clip for the new state, in order.
  void OnPanelStateChanged(PanelStateEnum p_state);

 private:
  std::vector<ClipPerContainerState> m_clipsPerStates;
};

}  // namespace orlo
