// The half of the audio service that changes what is already in the play list.

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "framework/core/camera_fade_controller.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kDefaultShareOfScreenFade = 0.75f;
// The delayed call and its cancellation must use the same name to find each other.
constexpr const char* kFadeOutAllCall = "FadeOutAll";

float ScreenFadeTime() { return CameraFadeController::timeCameraFade; }

/// Two plays of one clip must not stop each other's fades.
std::string FadeName(const PlaySoundClass& entry) {
  // The source must still exist, since its creation order is what tells two plays of one path
  // apart.
  return entry.audioPath + '#' + std::to_string(entry.audioSource->CreationOrder());
}

}  // namespace

// Works in two passes: queued plays are dropped and reported, then the sounding ones are faded.
// Dropped plays do not count towards `fadeCount`.
void AudioController::FadeAudioByType(AUDIO_TYPE audioType, VOICE_TYPE voiceType,
                                      SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                      FADE_TYPE fadeType, float time, int fadeCount) {
  // With a screen fade of 1 second this gives 0.75.
  if (time == kDefaultFadeTime) time = kDefaultShareOfScreenFade * ScreenFadeTime();
  const Filter filter{audioType, voiceType, soundType, musicType};

  for (const Entry& entry : Matching(filter)) {
    if (!entry->audioSource || !entry->IsQueued()) continue;
    Drop(entry);  // First, or a listener that starts a voice would drop it over and over.
    Report(*entry, AUDIO_EVENT::play_start);
    Report(*entry, AUDIO_EVENT::play_complete);
  }

  int faded = 0;
  // The list is read afresh, because the reports above may have ended entries or added new ones.
  for (const Entry& entry : Matching(filter)) {
    if (!entry->audioSource) continue;
    // Set before the fade starts, since StartFade reads it to decide whether the fade completes
    // the entry. A fade-in clears it, and the entry lives on.
    entry->isEnding = fadeType == FADE_TYPE::fadeOut;
    if (entry->isEnding && time == 0) {
      // This removes the entry from the list at once, which the copy being walked allows.
      OnPlayComplete(entry->audioSource);
    } else {
      ReplaceFade(*entry, fadeType, time);
    }
    // With a limit of 2 and five matches, the two newest fade and the other three play on.
    if (fadeCount != kNoLimit && ++faded >= fadeCount) break;
  }
}

void AudioController::FadeMusicIn(MUSIC_TYPE type) { FadeMusicIn(type, ScreenFadeTime()); }
void AudioController::FadeMusicOut(MUSIC_TYPE type) { FadeMusicOut(type, ScreenFadeTime()); }

// The empty braces stand for NONE. They have no effect, as the filter compares only the music type
// here.
void AudioController::FadeMusicIn(MUSIC_TYPE type, float time) {
  FadeAudioByType(AUDIO_TYPE::music, {}, {}, type, FADE_TYPE::fadeIn, time);
}

void AudioController::FadeMusicOut(MUSIC_TYPE type, float time) {
  FadeAudioByType(AUDIO_TYPE::music, {}, {}, type, FADE_TYPE::fadeOut, time);
}

void AudioController::FadeSoundIn(SOUND_TYPE type, float time) {
  FadeAudioByType(AUDIO_TYPE::sound, {}, type, {}, FADE_TYPE::fadeIn, time);
}

void AudioController::FadeSoundOut(SOUND_TYPE type, float time, int fadeOutCount) {
  FadeAudioByType(AUDIO_TYPE::sound, {}, type, {}, FADE_TYPE::fadeOut, time, fadeOutCount);
}

void AudioController::FadeVoiceOut(VOICE_TYPE type, float time) {
  FadeAudioByType(AUDIO_TYPE::voice, type, {}, {}, FADE_TYPE::fadeOut, time);
}

// Leaves `isEnding` alone, so a fade-out brings the loop down to 0 without completing it. It stays
// in the list, silent, and a fade-in can raise it again.
void AudioController::FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
  for (const Entry& entry : listPlaySound) {
    const bool isLoopOfType = entry->isLoop && entry->selfAudioType == audioType;
    // An ending loop is passed over because ReplaceFade would stop the very fade that is to
    // complete it.
    if (isLoopOfType && entry->audioSource && !entry->isEnding) ReplaceFade(*entry, fadeType, time);
  }
}

void AudioController::FadeOutAll() {
  // A delayed call still pending would otherwise end whatever has been started since.
  CancelCalls(kFadeOutAllCall);
  // Drop takes entries off the list, so the walk needs a copy.
  for (const Entry& entry : std::vector(listPlaySound)) {
    if (!entry->audioSource || entry->IsQueued()) {
      Drop(entry);
    } else {
      entry->isEnding = true;
      StartFade(*entry, 0, ScreenFadeTime(), "");  // It has no name, so no later fade can stop it.
    }
  }
}

void AudioController::FadeOutAll(float delay) {
  CallAfter(kFadeOutAllCall, delay, [this] { FadeOutAll(); });
}

// The old fade is stopped first, or two fades would write to the same volume in turn. A fade-in
// aims at the volume settled in Play, not at one given later through SetVolume.
void AudioController::ReplaceFade(const PlaySoundClass& entry, FADE_TYPE fadeType, float time) {
  Tween::Stop(node(), FadeName(entry));
  StartFade(entry, fadeType == FADE_TYPE::fadeIn ? entry.volume : 0, time, FadeName(entry));
}

void AudioController::StartFade(const PlaySoundClass& entry, float volume, float time,
                                std::string name) {
  AudioSource& source = *entry.audioSource;
  auto fade = Tween::Value(node(), source.volume, volume);
  fade.Name(std::move(name)).Time(time).Unscaled();
  fade.OnUpdate(&source, [&source](float value) { source.volume = value; });
  if (entry.isEnding) fade.OnComplete(this, &AudioController::OnPlayComplete, source);
}

void AudioController::SetVolume(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                                MUSIC_TYPE musicType, float volume) {
  // Queued plays are changed too and begin at the new volume. A fade that is running writes its
  // own value again at its next step.
  for (const Entry& entry : Matching({audioType, voiceType, soundType, musicType})) {
    if (entry->audioSource) entry->audioSource->volume = volume;
  }
}

void AudioController::SetVolume(VOICE_TYPE type, float volume) {
  SetVolume(AUDIO_TYPE::voice, type, {}, {}, volume);
}

void AudioController::SetVolume(SOUND_TYPE type, float volume) {
  SetVolume(AUDIO_TYPE::sound, {}, type, {}, volume);
}

void AudioController::SetVolume(MUSIC_TYPE type, float volume) {
  SetVolume(AUDIO_TYPE::music, {}, {}, type, volume);
}

void AudioController::SetVoiceAllow(bool flag, float delay) {
  SetAllow(isCanPlayVoice, flag, delay, flag ? "AllowVoice" : "DenyVoice");
}

void AudioController::SetSxfAllow(bool flag, float delay) {
  SetAllow(isCanPlaySfx, flag, delay, flag ? "AllowSfx" : "DenySfx");
}

// Each direction has its own call name. Allowing voices at once therefore cancels a pending
// "AllowVoice" but leaves a pending "DenyVoice" to come.
void AudioController::SetAllow(bool& allowSwitch, bool flag, float delay, std::string callName) {
  if (delay == 0) {
    CancelCalls(callName);
    allowSwitch = flag;
  } else {
    // The switch is captured by reference, which holds because both switches are static members.
    CallAfter(std::move(callName), delay, [&allowSwitch, flag] { allowSwitch = flag; });
  }
}

}  // namespace orlo
