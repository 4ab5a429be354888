/*
 * Keeps a list of what is sounding, each entry with the unscaled time at which it ends. `Start`
 * adds an entry; `Stop`, or a tick that finds it over or its source destroyed, removes it and
 * journals the end. Where there is a mixer, an entry also owns a channel, which each tick gives
 * the source's present gain and pan.
 */
#include "engine/audio/audio.h"

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/journal.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"

namespace orlo {
namespace {

struct Playback {
  Ref<AudioSource> source;
  std::shared_ptr<const AudioClip> clip;
  double endTime;
  /// None when nobody listens.
  std::unique_ptr<Channel> channel;

  bool IsOver() const { return Clock::Unscaled() + Clock::kSlack >= endTime; }
};

// Members are destroyed from last to first, so the channels in both lists go before the mixer they
// play through.
struct State {
  std::unique_ptr<Mixer> mixer;
  std::vector<Playback> playbacks;
  /// Clips that are over for the game, while a device that lags behind it plays their last moments.
  std::vector<std::unique_ptr<Channel>> tails;
};

RunLong<State> state;

// A finished channel moves to the tails to play out. One that is stopped early dies with its
// entry, which cuts the sound.
void EndIf(auto shouldEnd) {
  for (Playback& playback : state->playbacks) {
    if (!shouldEnd(playback)) continue;
    Journal::Record("audio_end", {{"path", playback.clip->path}});
    if (playback.channel && playback.IsOver()) state->tails.push_back(std::move(playback.channel));
    playback.clip = nullptr;
  }
  std::erase_if(state->playbacks, [](const Playback& playback) { return !playback.clip; });
}

}  // namespace

void Audio::OpenDevice() {
  state->mixer = Mixer::ForDevice();
  if (!state->mixer) Log::Warning("there is no sound device, so the game will be silent");
}

void Audio::StartRecording(const std::filesystem::path& wavFile) {
  state->mixer = Mixer::ForFile(wavFile);
  if (!state->mixer) Log::Error("cannot record to {}", wavFile.string());
}

void Audio::Tick() {
  // This comes first because the loop below dereferences each source, so entries of destroyed ones
  // must be gone.
  EndIf([](const Playback& playback) { return !playback.source || playback.IsOver(); });
  if (!state->mixer) return;

  for (const Playback& playback : state->playbacks) {
    if (!playback.channel) continue;
    playback.channel->SetLevel(playback.source->Gain(), playback.source->Pan());
    playback.channel->Update();
  }
  std::erase_if(state->tails, [](const std::unique_ptr<Channel>& tail) { return !tail->Update(); });
  // Last, so that a recorded tick includes the levels and starts set above.
  state->mixer->Tick();
}

void Audio::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loops) {
  Journal::Record("audio", {{"path", clip->path}, {"volume", source.Gain()}, {"loop", loops}});
  // A loop ends at infinity, so `IsOver` stays false for it.
  const double length = loops ? std::numeric_limits<double>::infinity() : clip->length;
  auto channel = state->mixer ? std::make_unique<Channel>(*state->mixer, *clip, loops) : nullptr;
  state->playbacks.push_back(
      {source, std::move(clip), Clock::Unscaled() + length, std::move(channel)});
}

void Audio::Stop(const AudioSource& source) {
  EndIf([&](const Playback& playback) { return playback.source.get() == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) {
  return std::ranges::any_of(state->playbacks, [&](const Playback& playback) {
    // An entry whose time is up stays listed until the next tick, hence the second test.
    return playback.source.get() == &source && !playback.IsOver();
  });
}

}  // namespace orlo
