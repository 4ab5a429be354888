/*
 * Plays one background track and any number of effects through sources that it finds, reuses or
 * adds on nodes. The static calls pass to the single instance, which keeps a volume and a mute for
 * each of the two groups. A change to either is written to the settings store and then applied to
 * the live sources. Effect sources are tracked in a list of weak references; code that meets a
 * dead or idle one marks the list, and the next update sweeps it. Saved settings are read when the
 * manager is created.
 */
#include "media/audio_manager.h"

#include <algorithm>

#include "engine/platform/settings_store.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

constexpr const char* kBackgroundObjectName = "BackgroundAudioObject";

bool IsGoneOrIdle(const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); }

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
  type.Base<PersistentObject>()
      .Field("m_backgroundVolume", &AudioManager::m_backgroundVolume)
      .Field("m_effectVolume", &AudioManager::m_effectVolume)
      .Field("m_backgroundMusicIsMuted", &AudioManager::m_backgroundMusicIsMuted)
      .Field("m_effectSoundIsMuted", &AudioManager::m_effectSoundIsMuted);
}

void AudioManager::SetInstance(AudioManager* value) { m_instance = value; }

AudioManager* AudioManager::GetInstance(bool p_canCreateANewOne) {
  return World::FindOrMake(m_instance, "_AudioManager", p_canCreateANewOne);
}

void AudioManager::PlayBackgroundMusic(Clip p_sound) {
  Instance().PlayBackgroundMusicInternal(std::move(p_sound));
}

void AudioManager::PlaySound(Clip p_sound, bool p_isLoop, bool p_oneSoundOfThisTypeOnly,
                             Node* p_caller, float p_spartialBlend) {
  Instance().PlaySoundInternal(std::move(p_sound), p_isLoop, p_oneSoundOfThisTypeOnly, p_caller,
                               p_spartialBlend);
}

void AudioManager::StopBackgroundMusic() { Instance().StopBackgroundMusicInternal(); }

void AudioManager::StopSound(Clip p_sound, Node* p_caller) {
  Instance().StopSoundInternal(std::move(p_sound), p_caller);
}

// ---- Volumes and mutes
// ---------------------------------------------------------------------------

void AudioManager::SetBackgroundVolume(float value) {
  SetVolumeOf(m_backgroundVolume, m_backgroundMusicIsMuted, value);
}

void AudioManager::SetEffectVolume(float value) {
  SetVolumeOf(m_effectVolume, m_effectSoundIsMuted, value);
}

void AudioManager::SetBackgroundMusicIsMuted(bool value) {
  SetMuteOf(m_backgroundMusicIsMuted, m_backgroundVolume, value);
}

void AudioManager::SetEffectSoundIsMuted(bool value) {
  SetMuteOf(m_effectSoundIsMuted, m_effectVolume, value);
}

// Keeps volume and mute in step. Going from 0.5 to 0 also mutes, and going from 0 to 0.3 also
// lifts the mute, even one that was set by hand. An unchanged value returns early and leaves the
// mute as it is.
void AudioManager::SetVolumeOf(float& volume, bool& isMuted, float value) {
  if (value == volume) return;
  // The field is set first, because ApplyVolume stores and hands out the fields.
  volume = value;
  ApplyVolume();
  if ((value <= 0) != isMuted) {
    isMuted = value <= 0;
    ApplyMute();
  }
}

// At volume 0 the group stays muted whatever is asked; only raising the volume lifts that.
void AudioManager::SetMuteOf(bool& isMuted, float volume, bool value) {
  const bool muted = value || volume <= 0;
  if (muted == isMuted) return;
  isMuted = muted;
  ApplyMute();
}

// Writes all four values each time, so a change to one also saves the current state of the others.
void AudioManager::StoreSettings() {
  SettingsStore::SetFloat("BackVolume", m_backgroundVolume);
  SettingsStore::SetFloat("EffectVolume", m_effectVolume);
  SettingsStore::SetInt("BackMute", m_backgroundMusicIsMuted ? 1 : 0);
  SettingsStore::SetInt("EffectMute", m_effectSoundIsMuted ? 1 : 0);
  SettingsStore::Save();
}

void AudioManager::ApplyVolume() {
  StoreSettings();
  BackgroundMusicSource().volume = m_backgroundVolume;
  for (const Ref<AudioSource>& source : m_soundEffectsSource) {
    if (source) {
      source->volume = m_effectVolume;
    } else {
      // The list is being walked, so the dead entry is only marked here and removed by a later
      // ClearAudio.
      MarkToClean();
    }
  }
}

void AudioManager::ApplyMute() {
  StoreSettings();
  BackgroundMusicSource().mute = m_backgroundMusicIsMuted;
  for (const Ref<AudioSource>& source : m_soundEffectsSource) {
    if (source) {
      source->mute = m_effectSoundIsMuted;
    } else {
      MarkToClean();
    }
  }
}

// ---- Sources
// -------------------------------------------------------------------------------------

AudioSource& AudioManager::BackgroundMusicSource() {
  // Tries the remembered source, then a node of the known name, inactive ones included, and last
  // makes a child of the manager. A source found on such a node is returned with the settings it
  // has; a new one gets the current volume and mute.
  if (m_backgroundMusicSource) return *m_backgroundMusicSource;
  Node* holder = nullptr;
  for (Node* each : World::Nodes(Inactive::Include)) {
    if (each->name == kBackgroundObjectName) {
      holder = each;
      break;
    }
  }
  if (!holder) holder = &Node::Create(kBackgroundObjectName, &node());
  if (AudioSource* found = holder->Get<AudioSource>()) {
    m_backgroundMusicSource = found;
    return *found;
  }
  AudioSource& source = holder->AddComponent<AudioSource>();
  source.loop = true;
  source.mute = m_backgroundMusicIsMuted;
  source.volume = m_backgroundVolume;
  m_backgroundMusicSource = &source;
  return source;
}

void AudioManager::PlayBackgroundMusicInternal(Clip p_sound) {
  AudioSource& source = BackgroundMusicSource();
  // Playing no clip means stopping the music.
  if (!p_sound) return source.Stop();
  // The clip that is already playing goes on without starting over; only a different one
  // interrupts it.
  if (source.clip != p_sound) {
    if (source.IsPlaying()) source.Stop();
    source.clip = std::move(p_sound);
  }
  source.loop = true;
  source.volume = m_backgroundVolume;
  source.mute = m_backgroundMusicIsMuted;
  if (!source.IsPlaying()) source.Play();
}

void AudioManager::StopBackgroundMusicInternal() { BackgroundMusicSource().Stop(); }

void AudioManager::PlaySoundInternal(Clip p_sound, bool p_isLoop, bool p_oneSoundOfThisTypeOnly,
                                     Node* p_caller, float p_spartialBlend) {
  if (!p_sound) return;
  // A single effect that could not be heard is not started. A loop is, so that it can be heard
  // once the volume or mute changes.
  if (!p_isLoop && (m_effectVolume <= 0 || m_effectSoundIsMuted)) return;
  if (!p_caller) p_caller = &node();

  // Compares the clip with all tracked effects, whichever node they play on, and gives up if it is
  // sounding anywhere.
  if (p_oneSoundOfThisTypeOnly) {
    for (const Ref<AudioSource>& source : m_soundEffectsSource) {
      if (IsGoneOrIdle(source)) {
        MarkToClean();
      } else if (source->clip == p_sound) {
        return;
      }
    }
  }

  // Takes the first idle source on the caller's node and destroys the other idle ones, so repeated
  // effects do not pile up components. A new source is added only if all are busy.
  AudioSource* chosen = nullptr;
  for (AudioSource* source : p_caller->GetAll<AudioSource>()) {
    // The music source may be stopped just now and look idle, but it must not be taken for an
    // effect.
    if (source == m_backgroundMusicSource.get() || source->IsPlaying()) continue;
    if (!chosen) {
      chosen = source;
    } else {
      VeskUtils::DestroyImmediate(Ref<Object>(source), false);
      MarkToClean();
    }
  }
  if (!chosen) chosen = &p_caller->AddComponent<AudioSource>();

  chosen->spatialBlend = std::clamp(p_spartialBlend, 0.f, 1.f);
  chosen->clip = std::move(p_sound);
  chosen->loop = p_isLoop;
  chosen->volume = m_effectVolume;
  chosen->mute = m_effectSoundIsMuted;
  chosen->Play();
  // A reused source may be listed already, and must be listed only once.
  if (std::ranges::find(m_soundEffectsSource, Ref<AudioSource>(chosen)) ==
      m_soundEffectsSource.end()) {
    m_soundEffectsSource.emplace_back(chosen);
  }
}

// Stops every tracked source on that node that holds the clip. Without a caller this means the
// manager's own node, as in PlaySoundInternal.
void AudioManager::StopSoundInternal(Clip p_sound, Node* p_caller) {
  if (!p_caller) p_caller = &node();
  for (const Ref<AudioSource>& source : m_soundEffectsSource) {
    if (!source) {
      MarkToClean();
    } else if (&source->node() == p_caller && source->clip == p_sound) {
      source->Stop();
    }
  }
}

// Runs at each update, so without force it does nothing until something has been marked.
void AudioManager::ClearAudio(bool p_force) {
  if (!p_force && !_needCleanAudio) return;
  _needCleanAudio = false;
  // This only ends the tracking. An idle source stays on its node, where PlaySoundInternal can
  // take it up and list it again.
  std::erase_if(m_soundEffectsSource, IsGoneOrIdle);
}

void AudioManager::ClearChildrens() {
  // Fetched first, as this may create the music node, which must survive the clearing.
  Node* music = &BackgroundMusicSource().node();
  for (Node* child : node().Children()) {
    if (child != music) VeskUtils::Destroy(Ref<Object>(child), false);
  }
}

// ---- Steps
// ---------------------------------------------------------------------------------------

void AudioManager::OnCreate() {
  PersistentObject::OnCreate();
  // All four are read before any is applied, since applying one stores them all.
  const float backVolume = SettingsStore::GetFloat("BackVolume", m_backgroundVolume);
  const float effectVolume = SettingsStore::GetFloat("EffectVolume", m_effectVolume);
  const int backMute = SettingsStore::GetInt("BackMute", m_backgroundMusicIsMuted ? 1 : 0);
  const int effectMute = SettingsStore::GetInt("EffectMute", m_effectSoundIsMuted ? 1 : 0);
  SetBackgroundVolume(backVolume);
  SetEffectVolume(effectVolume);
  // The mutes come after the volumes because setting a volume can change the mute. A stored volume
  // of 0.5 with a stored mute of 1 ends up muted, and a volume of 0 is muted even with a stored 0.
  const bool backgroundMuted = !(backMute == 0 && m_backgroundVolume > 0);
  if (backgroundMuted != m_backgroundMusicIsMuted) {
    m_backgroundMusicIsMuted = backgroundMuted;
    ApplyMute();
  }
  const bool effectMuted = !(effectMute == 0 && m_effectVolume > 0);
  if (effectMuted != m_effectSoundIsMuted) {
    m_effectSoundIsMuted = effectMuted;
    ApplyMute();
  }
  ClearAudio(true);
  ClearChildrens();
  // The newest manager wins.
  if (m_instance && m_instance.get() != this)
    VeskUtils::Destroy(Ref<Object>(&m_instance->node()), false);
  m_instance = this;
}

// Forced, since sources can disappear with their scene without anything having marked the list.
void AudioManager::OnSceneLoaded() { ClearAudio(true); }

// Brings the sources back in line with the fields.
void AudioManager::OnEnable() {
  ApplyVolume();
  ApplyMute();
}

void AudioManager::OnUpdate() { ClearAudio(false); }

}  // namespace orlo
