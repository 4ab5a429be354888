#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"
#include "media/play_sound_class.h"

namespace orlo {

/// As a volume: the one that the catalogue gives the identifier.
inline constexpr float kDefaultVolume = 1;

struct SoundOptions {
  float volume = kDefaultVolume;
  /// Seconds of real time, counted once it is the play's turn.
  float delay = 0;
  /// Waits for the plays of its kind that are under way, and for all stacked ones.
  bool isAddToStack = false;
  /// Goes on until it is faded out.
  bool isLoop = false;
};

struct VoiceOptions {
  float volume = kDefaultVolume;
  float delay = 0;
  /// A voice that is not stacked fades out all other voices.
  bool isAddToStack = false;
  PlaySoundClass::actionSoundClass callback = {};
};

/// Plays all of the game's music, voices and effects, as far as the settings allow. It lasts for
/// the run, and its delays and fades go on while the game is paused.
///
///     AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Tap);
///     AudioController::Instance().PlayVoice(
///         VOICE_TYPE::WELL_DONE, {.isAddToStack = true, .callback = {this, &Level::OnPraise}});
class AudioController : public Component {
 public:
  enum class FADE_TYPE { fadeIn, fadeOut };

  /// As a fade time: three quarters of the screen fade's.
  static constexpr float kDefaultFadeTime = -1;
  static constexpr int kNoLimit = -1;

  static AudioController& Instance();

  /// Told of every completed entry, before the entry's own callback.
  Callback<void(const PlaySoundClass&)> OnAudioControllerPlayComplete;

  // Playing. Sound begins in the next tick at the earliest. A play answers its clip's length, plus
  // its wait and delay when it has to queue, or 0 when it is refused or has no clip.
  //
  // A refused play reports its events before the call returns, and so does a voice without a clip.
  // The exception is the story: it is never refused, and without a clip it reports nothing.

  void PlayMusic(MUSIC_TYPE type, float volume = kDefaultVolume);
  /// Answers -1 for `NONE`.
  float PlaySoundEffect(SOUND_TYPE type);
  float PlaySoundEffect(SOUND_TYPE type, const SoundOptions& options);
  float PlayVoice(VOICE_TYPE type, VoiceOptions options = {});
  /// Plays the clip at the request's `audioPath`.
  float Play(PlaySoundClass request);

  // Queries. What is queued or in its delay already counts as playing.

  bool IsVoicePlayNow(VOICE_TYPE type = VOICE_TYPE::ALL) const;
  bool IsSoundPlayNow(SOUND_TYPE type = SOUND_TYPE::ALL) const;
  /// The voices that have begun to sound, oldest first.
  std::vector<VOICE_TYPE> GetVoicePlayAll() const;
  /// 0 when voices are off or there is no clip. It draws a variant, as a play does.
  float GetVoiceLength(VOICE_TYPE type) const;

  // Fades and volumes. Only the identifier that belongs to `audioType` is compared.

  /// Drops the matching plays that are still queued, reporting their start and completion, then
  /// fades the newest `fadeCount` others. A fade-out completes its entry; with time 0, at once.
  void FadeAudioByType(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                       MUSIC_TYPE musicType, FADE_TYPE fadeType, float time = kDefaultFadeTime,
                       int fadeCount = kNoLimit);
  /// Without a time, music fades as long as the screen does.
  void FadeMusicIn(MUSIC_TYPE type);
  void FadeMusicOut(MUSIC_TYPE type);
  void FadeMusicIn(MUSIC_TYPE type, float time);
  void FadeMusicOut(MUSIC_TYPE type, float time);
  void FadeSoundIn(SOUND_TYPE type, float time);
  void FadeSoundOut(SOUND_TYPE type, float time, int fadeOutCount = kNoLimit);
  void FadeVoiceOut(VOICE_TYPE type, float time = kDefaultFadeTime);

  /// Hushes the loops of a kind for a pause, or brings them back. Those that are ending just end.
  void FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
  /// Ends everything along with the screen's fade; what is queued is dropped without a report.
  void FadeOutAll();
  /// The same after `delay` seconds of game time, unless `FadeOutAll()` comes first.
  void FadeOutAll(float delay);

  /// Changes what is heard now; a fade-in still returns to the volume of the play.
  void SetVolume(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                 MUSIC_TYPE musicType, float volume);
  void SetVolume(VOICE_TYPE type, float volume);
  void SetVolume(SOUND_TYPE type, float volume);
  void SetVolume(MUSIC_TYPE type, float volume);

  // Allow or refuse new plays, after `delay` seconds of game time. A pending change to the opposite
  // still happens.

  void SetVoiceAllow(bool flag, float delay = 0);
  void SetSxfAllow(bool flag, float delay = 0);

  void OnCreate() override;

 private:
  /// Shared with the routines and walks that a callback may overtake.
  using Entry = std::shared_ptr<PlaySoundClass>;

  /// Which entries a query, fade or volume change is about.
  struct Filter {
    AUDIO_TYPE audioType;
    VOICE_TYPE voiceType = VOICE_TYPE::NONE;
    SOUND_TYPE soundType = SOUND_TYPE::NONE;
    MUSIC_TYPE musicType = MUSIC_TYPE::NONE;

    bool Matches(const PlaySoundClass& entry) const;
  };

  static bool IsAllowed(const PlaySoundClass& request);
  void Report(const PlaySoundClass& entry, AUDIO_EVENT event) const;
  /// Reports a play that will not be heard as if it had been.
  void ReportSkipped(const PlaySoundClass& request) const;

  /// A copy, newest first, so that callbacks may change the list meanwhile.
  std::vector<Entry> Matching(const Filter& filter) const;
  float GetTimeToPlay(const PlaySoundClass& entry) const;

  void Start(Entry entry);
  Routine PlaySoundWithDelay(Entry entry);
  void OnPlayComplete(Ref<AudioSource> source);
  void PlayNext(AUDIO_TYPE audioType);
  /// Takes the entry off the list and silences it, without a report.
  void Drop(Entry entry);

  void ReplaceFade(const PlaySoundClass& entry, FADE_TYPE fadeType, float time);
  /// The fade of an entry that is ending completes it.
  void StartFade(const PlaySoundClass& entry, float volume, float time, std::string name);
  void SetAllow(bool& allowSwitch, bool flag, float delay, std::string callName);

  static inline Ref<AudioController> instance;
  static inline RunLong<bool> isCanPlaySfx{true};
  static inline RunLong<bool> isCanPlayVoice{true};

  /// In the order of the requests.
  std::vector<Entry> listPlaySound;
};

using FADE_TYPE = AudioController::FADE_TYPE;

}  // namespace orlo
