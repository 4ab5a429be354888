#pragma once

#include <memory>
#include <vector>

#include "media/audio_manager.h"

namespace orlo {

/// What makes an `AudioCaller` play or stop its clip. `Custom` is only on request.
enum class SoundTriggerEnum {
  Custom = 0,
  OnAwake = 1,
  OnEnable = 2,
  OnDisable = 3,
  OnDestroy = 4,
  OnGlobalPress = 5,
  OnGlobalRelease = 6,
  OnClick = 7,
  OnPress = 8,
  OnRelease = 9,
  OnMouseOver = 10,
  OnMouseOut = 11,
  OnFirstUpdate = 12,
  OnStart = 13,
};

/// Plays or stops one clip through the `AudioManager` when its triggers come: a step of its own,
/// a message of the pointer camera ("OnClick", "OnPress", "OnHover") or a global press. Its
/// effects are always heard from all around, whatever `SpartialBlend` holds.
///
///     {"name": "Bell", "AudioCaller": {"m_clip": "Sounds/Effects/Bell",
///                                      "m_soundPlayerOption": "OnClick"}}
class AudioCaller : public Component {
 public:
  using Clip = AudioManager::Clip;

  static void Describe(TypeBuilder<AudioCaller>& type);

  virtual Clip GetClip() const { return m_clip; }
  /// Also has the manager, if there is one, clean its list of sources.
  virtual void SetClip(Clip value);
  virtual SoundTriggerEnum SoundStopperOption() const { return m_soundStopperOption; }
  virtual void SetSoundStopperOption(SoundTriggerEnum value) { m_soundStopperOption = value; }
  virtual float SpartialBlend() const { return m_spartialBlend; }
  virtual void SetSpartialBlend(float value) { m_spartialBlend = value; }
  virtual bool IsBackgroundMusic() const { return m_isBackgroundMusic; }
  virtual void SetIsBackgroundMusic(bool value) { m_isBackgroundMusic = value; }
  virtual bool Loop() const { return m_loop; }
  virtual void SetLoop(bool value) { m_loop = value; }
  virtual bool OneSoundOfThisTypeOnly() const { return m_oneSoundOfThisTypeOnly; }
  virtual void SetOneSoundOfThisTypeOnly(bool value) { m_oneSoundOfThisTypeOnly = value; }
  virtual bool CanPlayInFade() const { return m_canPlayInFade; }
  virtual void SetCanPlayInFade(bool value) { m_canPlayInFade = value; }
  virtual SoundTriggerEnum SoundPlayerOption() const { return m_soundPlayerOption; }
  virtual void SetSoundPlayerOption(SoundTriggerEnum value) { m_soundPlayerOption = value; }

  /// Unless forced, nothing while the screen fade overlay is up and the caller may not play then.
  void Play(bool p_force);
  void Stop();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void OnClick();
  virtual void OnHover(bool p_hovered);
  virtual void OnPress(bool p_pressed);
  virtual void HandleOnGlobalPress(bool p_pressed);
  /// Listens to the global press, once however often it is called.
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  virtual void MarkToClean();

 protected:
  /// Stops when the stopper option names the trigger, then plays when the player option does.
  void Trigger(SoundTriggerEnum trigger);

 private:
  Clip m_clip;
  bool m_isBackgroundMusic = false;
  bool m_loop = false;
  bool m_oneSoundOfThisTypeOnly = true;
  float m_spartialBlend = 0;
  bool m_canPlayInFade = true;
  SoundTriggerEnum m_soundPlayerOption = SoundTriggerEnum::OnStart;
  SoundTriggerEnum m_soundStopperOption = SoundTriggerEnum::Custom;
  bool _firstUpdate = true;
};

enum class RandomClipsStructEnum { RandomPlay = 0 };

/// The clips that a `RandomAudioCaller` draws from, and the chance in percent that it gets one.
class RandomClipsStruct {
 public:
  static void Describe(TypeBuilder<RandomClipsStruct>& type);

  std::vector<AudioCaller::Clip>& Clips() { return m_clips; }
  RandomClipsStructEnum PlayerOption() const { return m_playerOption; }
  void SetPlayerOption(RandomClipsStructEnum value) { m_playerOption = value; }
  /// From 0 to 100; a value beyond is clamped, and kept clamped.
  float ProbChanceToCall();
  void SetProbChanceToCall(float value);

  /// One of the clips, or none when the draw misses the chance or there are none.
  AudioCaller::Clip GetClip();

 private:
  std::vector<AudioCaller::Clip> m_clips;
  RandomClipsStructEnum m_playerOption = RandomClipsStructEnum::RandomPlay;
  float m_probChanceToCall = 100;
};

/// An `AudioCaller` whose clip is drawn from a list each time it is created.
class RandomAudioCaller : public AudioCaller {
 public:
  static void Describe(TypeBuilder<RandomAudioCaller>& type);

  RandomClipsStruct& ClipsToRandomize() { return m_clipsToRandomize; }
  void Choose() { SetClip(m_clipsToRandomize.GetClip()); }

  void OnCreate() override;

 private:
  RandomClipsStruct m_clipsToRandomize;
};

}  // namespace orlo
