// Playing and queueing. The fades and allowances are in audio_controller_fades.cpp.

#include "media/audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "media/audio_catalogues.h"
#include "media/config_main.h"

namespace orlo {
namespace {

// It ends in a slash, so an empty clip name leaves a path that ends in one too, which is what
// ShouldHaveClip looks for.
std::string VoiceFolder() { return "Sounds/Voice/" + ConfigMain::CurrentLanguage() + '/'; }
// A type with variants draws one at each call, so two calls for the same type can give different
// paths.
std::string VoicePath(VOICE_TYPE type) {
  return VoiceFolder() + VoiceDefines::GetVoiceStrByType(type);
}

// Play calls this when the volume is exactly 1, the marker for "use the catalogue". Music asked
// for at 1 thus plays at 0.15 and a voice at 0.85. A request of none of the three kinds keeps its
// 1.
float DefaultVolume(const PlaySoundClass& request) {
  if (request.selfAudioType == AUDIO_TYPE::sound)
    return SoundDefines::GetVolume(request.selfSoundType);
  if (request.selfAudioType == AUDIO_TYPE::music)
    return MusicDefine::GetVolume(request.selfMusicType);
  return request.selfAudioType == AUDIO_TYPE::voice ? VoiceDefines::GetVolume() : request.volume;
}

/// Some identifiers have no clip by design, and a language without any recording is just unvoiced.
bool ShouldHaveClip(const PlaySoundClass& request) {
  // The catalogue answered "", so the path is only a folder, such as "Sounds/Music/".
  if (request.audioPath.ends_with('/')) return false;
  // A missing voice counts as an error only if the current language has at least one recording.
  return request.selfAudioType != AUDIO_TYPE::voice ||
         !Resources::List(VoiceFolder(), AudioClip::kExtension).empty();
}

// The full length until the entry has begun, then what is left of it: a clip of 3 seconds that
// began 1 second ago gives 2. The entry's delay is not included, and without a source nothing
// remains.
float RemainingTime(const PlaySoundClass& entry) {
  if (!entry.audioSource) return 0;
  const double played = entry.HasBegun() ? Clock::Fixed() - entry.timePlayBegin : 0;
  return entry.audioSource->clip->length - static_cast<float>(played);
}

template <class Id>
bool IsMatch(Id wanted, Id id) {
  return wanted == Id::ALL || wanted == id;
}

}  // namespace

// The new component enters itself as the instance in OnCreate, not here.
AudioController& AudioController::Instance() {
  return instance ? *instance : Node::Create("AudioController").AddComponent<AudioController>();
}

void AudioController::OnCreate() {
  // The first controller keeps the place; a later one does not take it over.
  if (!instance) instance = this;
  node().KeepAcrossScenes();
}

// The music loops and does not queue. Music that is already playing goes on beside it until
// someone fades it out.
void AudioController::PlayMusic(MUSIC_TYPE type, float volume) {
  Play({.audioPath = "Sounds/Music/" + MusicDefine::GetMusicStrByType(type),
        .selfAudioType = AUDIO_TYPE::music,
        .volume = volume,
        .isLoop = true,
        .selfMusicType = type});
}

float AudioController::PlaySoundEffect(SOUND_TYPE type) {
  return type == SOUND_TYPE::NONE ? -1 : PlaySoundEffect(type, {});
}

float AudioController::PlaySoundEffect(SOUND_TYPE type, const SoundOptions& options) {
  return Play({.audioPath = "Sounds/Effects/" + SoundDefines::GetSoundStrByType(type),
               .isAddToStack = options.isAddToStack,
               .selfAudioType = AUDIO_TYPE::sound,
               .delay = options.delay,
               .volume = options.volume,
               .isLoop = options.isLoop,
               .selfSoundType = type});
}

// The variant is drawn once, here, so the path kept in the entry is that of the clip that is
// heard.
float AudioController::PlayVoice(VOICE_TYPE type, VoiceOptions options) {
  return Play({.OnAudioSoundClass = std::move(options.callback),
               .audioPath = VoicePath(type),
               .isAddToStack = options.isAddToStack,
               .selfAudioType = AUDIO_TYPE::voice,
               .delay = options.delay,
               .volume = options.volume,
               .selfVoiceType = type});
}

// Settles the volume, turns away what is not allowed, makes room for an unstacked voice, then
// lists the play and starts it if nothing is ahead. With 2 seconds to wait, a clip of 3 and a
// delay of 0.5, the answer is 5.5. A play that starts at once answers the clip's length alone.
float AudioController::Play(PlaySoundClass request) {
  if (request.volume == kDefaultVolume) request.volume = DefaultVolume(request);
  // This comes before the fade below, so a refused voice leaves the others playing.
  if (!IsAllowed(request)) {
    ReportSkipped(request);
    return 0;
  }

  const bool isVoice = request.selfAudioType == AUDIO_TYPE::voice;
  // The new voice must not be in the list yet, or it would be faded along with the rest. The fade
  // can run callbacks, which may themselves start plays.
  if (isVoice && !request.isAddToStack) FadeVoiceOut(VOICE_TYPE::ALL);

  const auto clip = AudioClip::Load(request.audioPath);
  if (!clip) {
    if (ShouldHaveClip(request)) Log::Error("the clip {} is missing", request.audioPath);
    // Levels wait for their voices to end.
    if (isVoice && !IsStoryVoice(request.selfVoiceType)) ReportSkipped(request);
    return 0;
  }

  // Each play has a source of its own, so fades and volumes act on one play at a time.
  // OnPlayComplete or Drop destroys it.
  AudioSource& source = node().AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = request.volume;
  source.loop = request.isLoop;
  request.audioSource = source;
  const Entry entry =
      listPlaySound.emplace_back(std::make_shared<PlaySoundClass>(std::move(request)));

  // An entry that has to wait stays in the list unstarted until PlayNext finds its way free.
  if (const float wait = GetTimeToPlay(*entry); wait != 0)
    return wait + clip->length + entry->delay;
  Start(entry);
  return clip->length;
}

bool AudioController::IsVoicePlayNow(VOICE_TYPE type) const {
  return !Matching({.audioType = AUDIO_TYPE::voice, .voiceType = type}).empty();
}

bool AudioController::IsSoundPlayNow(SOUND_TYPE type) const {
  return !Matching({.audioType = AUDIO_TYPE::sound, .soundType = type}).empty();
}

std::vector<VOICE_TYPE> AudioController::GetVoicePlayAll() const {
  std::vector<VOICE_TYPE> voices;
  for (const Entry& entry : listPlaySound) {
    if (entry->selfAudioType == AUDIO_TYPE::voice && entry->HasBegun()) {
      voices.push_back(entry->selfVoiceType);
    }
  }
  return voices;
}

float AudioController::GetVoiceLength(VOICE_TYPE type) const {
  if (!ConfigMain::IsPlayVoice()) return 0;
  const auto clip = AudioClip::Load(VoicePath(type));
  return clip ? clip->length : 0;
}

// Voices and effects need both the player's setting and the switch set by SetVoiceAllow or
// SetSxfAllow. Music has a setting only, and a request of no listed kind passes.
bool AudioController::IsAllowed(const PlaySoundClass& request) {
  switch (request.selfAudioType) {
    case AUDIO_TYPE::voice:
      return IsStoryVoice(request.selfVoiceType) || (ConfigMain::IsPlayVoice() && *isCanPlayVoice);
    case AUDIO_TYPE::music:
      return ConfigMain::IsPlayMusic();
    case AUDIO_TYPE::sound:
      return ConfigMain::IsPlaySfx() && *isCanPlaySfx;
    default:
      return true;
  }
}

void AudioController::Report(const PlaySoundClass& entry, AUDIO_EVENT event) const {
  // A listener that fails must not hold up the queue.
  Guarded(*this, [&] { entry.OnAudioSoundClass(entry, event); });
}

// Keeps the order of a real play, so a caller that waits for completion goes on. Only voices get
// the event before the delay here.
void AudioController::ReportSkipped(const PlaySoundClass& request) const {
  if (request.selfAudioType == AUDIO_TYPE::voice)
    Report(request, AUDIO_EVENT::play_start_defore_delay);
  Report(request, AUDIO_EVENT::play_start);
  Report(request, AUDIO_EVENT::play_complete);
}

bool AudioController::Filter::Matches(const PlaySoundClass& entry) const {
  if (entry.selfAudioType != audioType) return false;
  return (audioType == AUDIO_TYPE::voice && IsMatch(voiceType, entry.selfVoiceType)) ||
         (audioType == AUDIO_TYPE::sound && IsMatch(soundType, entry.selfSoundType)) ||
         (audioType == AUDIO_TYPE::music && IsMatch(musicType, entry.selfMusicType));
}

// The shared pointers keep an entry alive after it leaves the list. Its source may be gone by
// then, so the walks over this copy test `audioSource` first.
std::vector<AudioController::Entry> AudioController::Matching(const Filter& filter) const {
  std::vector<Entry> matching(listPlaySound.rbegin(), listPlaySound.rend());
  std::erase_if(matching, [&](const Entry& entry) { return !filter.Matches(*entry); });
  return matching;
}

// Unstacked plays of the same kind sound together, so only the longest counts; stacked plays
// follow one another, so those ahead add up. With unstacked rests of 2 and 4 seconds and stacked
// ones of 3 and 1 ahead, the wait is 4 + 4 = 8. Delays of the others are not counted.
float AudioController::GetTimeToPlay(const PlaySoundClass& entry) const {
  if (!entry.isAddToStack) return 0;
  float longestUnstacked = 0;
  float stackedAhead = 0;
  bool isAhead = true;
  for (const Entry& other : listPlaySound) {
    // From the entry itself onwards nothing stacked is ahead, so it never waits for itself or for
    // later requests.
    if (other.get() == &entry) isAhead = false;
    if (other->isAddToStack) {
      if (isAhead) stackedAhead += RemainingTime(*other);
    } else if (other->selfAudioType == entry.selfAudioType) {
      longestUnstacked = std::max(longestUnstacked, RemainingTime(*other));
    }
  }
  return longestUnstacked + stackedAhead;
}

void AudioController::Start(Entry entry) {
  // Set before the delay begins, so that PlayNext does not start the entry again while it is still
  // silent.
  entry->isStarted = true;
  StartRoutine("PlaySoundWithDelay", PlaySoundWithDelay(std::move(entry)));
}

// Carries one play from its delay to its end. The source is held as a Ref, which reads as null
// once the source is destroyed; that is how the routine learns, after each wait or callback, that
// the play was ended from elsewhere.
Routine AudioController::PlaySoundWithDelay(Entry entry) {
  const Ref<AudioSource> source = entry->audioSource;
  Report(*entry, AUDIO_EVENT::play_start_defore_delay);
  co_await Wait::UnscaledSeconds(entry->delay);
  if (!source) co_return;

  Report(*entry, AUDIO_EVENT::play_start);
  // The listener may have ended the entry, and the queue may start one for a second time.
  if (!source || entry->HasBegun()) co_return;
  source->Play();
  // A loop has no end to wait for. It stays in the list until a fade-out completes it or it is
  // dropped.
  if (entry->isLoop) co_return;

  // From here on RemainingTime can subtract what has been heard.
  entry->timePlayBegin = Clock::Fixed();
  const Wait silence = Wait::Until([source] { return !source || !source->IsPlaying(); });
  co_await silence;
  OnPlayComplete(source);
}

// Reached from the routine when the clip ends and from a fade-out when it is done. Whichever comes
// second finds no entry and returns, so completion is reported once.
void AudioController::OnPlayComplete(Ref<AudioSource> source) {
  // The source outlives the callbacks below, and with a fade time of 0 it may still be playing.
  if (source) source->volume = 0;
  // This must precede the search: a null `source` would otherwise match an entry whose own source
  // is gone.
  std::erase_if(listPlaySound, [](const Entry& entry) { return !entry->audioSource; });
  const auto found = std::ranges::find(listPlaySound, source, &PlaySoundClass::audioSource);
  if (found == listPlaySound.end()) return;

  const Entry entry = *found;
  // The entry leaves the list before the callbacks, so a listener that asks or starts a new play
  // no longer finds it in the way.
  listPlaySound.erase(found);
  OnAudioControllerPlayComplete(*entry);
  Report(*entry, AUDIO_EVENT::play_complete);
  DestroyNow(source);
  // A stacked play waits for the stacked ones of every kind ahead of it, so any end may free it.
  for (const AUDIO_TYPE audioType : {AUDIO_TYPE::voice, AUDIO_TYPE::music, AUDIO_TYPE::sound}) {
    PlayNext(audioType);
  }
}

// Looks only at the first stacked entry of the kind. If that one is under way or still has to
// wait, those behind it stay queued.
void AudioController::PlayNext(AUDIO_TYPE audioType) {
  const auto next = std::ranges::find_if(listPlaySound, [audioType](const Entry& entry) {
    return entry->isAddToStack && entry->selfAudioType == audioType;
  });
  // One that is under way already must not report its start a second time.
  if (next != listPlaySound.end() && !(*next)->isStarted && GetTimeToPlay(**next) == 0) {
    Start(*next);
  }
}

// The entry is taken by value because a reference into the list would not survive the erase, and
// its source is still needed afterwards.
void AudioController::Drop(Entry entry) {
  std::erase(listPlaySound, entry);
  DestroyNow(entry->audioSource);
}

}  // namespace orlo
