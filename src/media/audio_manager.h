#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/persistent_object.h"

namespace orlo {

/// The framework's own sound manager, beside the game's `AudioController`: one background music
/// source and the effect sources that its callers played, with their own volumes and mutes, kept
/// in the settings as "BackVolume", "EffectVolume", "BackMute" and "EffectMute". It lasts across
/// scenes; a manager made later takes the place of the one before.
///
///     AudioManager::PlaySound(clip, false, true, &node(), 0);
///     AudioManager::Instance().SetEffectVolume(0.5f);
class AudioManager : public PersistentObject {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static void Describe(TypeBuilder<AudioManager>& type);

  /// The registered manager; else the first in the scenes; else a new one on "_AudioManager".
  static AudioManager& Instance() { return *GetInstance(true); }
  static void SetInstance(AudioManager* value);
  static AudioManager* GetInstance(bool p_canCreateANewOne);
  static bool InstanceExists() { return GetInstance(false) != nullptr; }

  static void PlayBackgroundMusic(Clip p_sound);
  static void PlaySound(Clip p_sound, bool p_isLoop, bool p_oneSoundOfThisTypeOnly, Node* p_caller,
                        float p_spartialBlend);
  static void StopBackgroundMusic();
  static void StopSound(Clip p_sound, Node* p_caller);

  float BackgroundVolume() const { return m_backgroundVolume; }
  /// At 0 or below the music is muted, above 0 unmuted.
  void SetBackgroundVolume(float value);
  float EffectVolume() const { return m_effectVolume; }
  void SetEffectVolume(float value);
  bool BackgroundMusicIsMuted() const { return m_backgroundMusicIsMuted; }
  /// Unmuting is refused while the volume is 0 or below.
  void SetBackgroundMusicIsMuted(bool value);
  bool EffectSoundIsMuted() const { return m_effectSoundIsMuted; }
  void SetEffectSoundIsMuted(bool value);

  /// The music's source, on "BackgroundAudioObject", made when there is none.
  AudioSource& BackgroundMusicSource();
  std::vector<Ref<AudioSource>>& SoundEffectsSource() { return m_soundEffectsSource; }
  void SetSoundEffectsSource(std::vector<Ref<AudioSource>> value) {
    m_soundEffectsSource = std::move(value);
  }
  /// The effect list is cleaned of gone and idle sources at the next update.
  void MarkToClean() { _needCleanAudio = true; }

  void OnCreate() override;
  void OnSceneLoaded() override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  virtual void PlayBackgroundMusicInternal(Clip p_sound);
  virtual void PlaySoundInternal(Clip p_sound, bool p_isLoop, bool p_oneSoundOfThisTypeOnly,
                                 Node* p_caller, float p_spartialBlend);
  virtual void StopBackgroundMusicInternal();
  virtual void StopSoundInternal(Clip p_sound, Node* p_caller);
  /// Unless forced, only when marked.
  virtual void ClearAudio(bool p_force);
  /// Every child but the music's object goes.
  virtual void ClearChildrens();
  virtual void ApplyVolume();
  virtual void ApplyMute();

 private:
  void StoreSettings();
  /// One kind's volume; its mute follows the volume to and from 0.
  void SetVolumeOf(float& volume, bool& isMuted, float value);
  /// One kind's mute, which a volume of 0 keeps on.
  void SetMuteOf(bool& isMuted, float volume, bool value);

  static inline Ref<AudioManager> m_instance;

  float m_backgroundVolume = 1;
  float m_effectVolume = 1;
  bool m_backgroundMusicIsMuted = false;
  bool m_effectSoundIsMuted = false;
  Ref<AudioSource> m_backgroundMusicSource;
  std::vector<Ref<AudioSource>> m_soundEffectsSource;
  bool _needCleanAudio = true;
};

}  // namespace orlo
