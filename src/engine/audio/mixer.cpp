/*
 * Plays clips through OpenAL, whose calls act on the context that `Open` made current. A channel
 * sounds from one cached buffer or from a queue of chunks, which `Update` extends by at most one.
 * A device pulls the mix by itself; for a recording, a loopback device renders one tick's frames
 * in `Tick`, so channels must be updated before it.
 */
#include "engine/audio/mixer.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace orlo {
namespace {

constexpr int kRecordingRate = 48000;
// 48000 / 60 = 800 frames. A rate that 60 does not divide would make the recording drift from the
// game.
constexpr int kFramesPerTick = kRecordingRate / Clock::kTicksPerSecond;

/// Seconds. Decoding more than this at once would make the game stutter.
constexpr float kLongestCachedClip = 2;
/// A stream is decoded a chunk a tick, until it is far enough ahead to outlast a scene change.
constexpr int kChunksPerSecond = 3;
// Six chunks of a third of a second are two seconds of sound.
constexpr std::size_t kChunksAhead = 6;

constexpr float kSpeakerAngle = Radians(30);

ALuint MakeBuffer(const std::vector<Decoder::Frame>& frames, int rate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(),
               static_cast<ALsizei>(frames.size() * sizeof(Decoder::Frame)), rate);
  return buffer;
}

ALint SourceProperty(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

// Takes over the device: if a later step fails, the half-built mixer's destructor closes it.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  std::unique_ptr<Mixer> mixer(new Mixer);
  mixer->device_ = device;
  mixer->context_ = alcCreateContext(device, attributes);
  if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_)) return nullptr;
  return mixer;
}

std::unique_ptr<Mixer> Mixer::ForDevice() { return Open(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<Mixer> Mixer::ForFile(const std::filesystem::path& wavFile) {
  // No limiter: a recording is there to show what is wrong with the mix.
  constexpr ALCint kAttributes[] = {ALC_FREQUENCY,
                                    kRecordingRate,  //
                                    ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,  //
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,  //
                                    ALC_OUTPUT_LIMITER_SOFT,
                                    ALC_FALSE,  //
                                    0};
  auto mixer = Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  if (!mixer) return nullptr;

  SF_INFO info{};
  info.samplerate = kRecordingRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  mixer->recording_.reset(sf_open(wavFile.c_str(), SFM_WRITE, &info));
  if (!mixer->recording_) return nullptr;
  // With no limiter, samples can pass full scale. Clipping holds them at the limit, where the
  // conversion to 16 bits could otherwise wrap round.
  sf_command(mixer->recording_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  return mixer;
}

Mixer::~Mixer() {
  // Deleting buffers needs a current context, so they go before it is released.
  for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Mixer::Tick() {
  if (!recording_) return;
  std::array<float, 2 * kFramesPerTick> samples;
  alcRenderSamplesSOFT(device_, samples.data(), kFramesPerTick);
  sf_writef_float(recording_.get(), samples.data(), kFramesPerTick);
}

ALuint Mixer::CachedBuffer(const AudioClip& clip) {
  const auto [entry, isNew] = buffers_.try_emplace(clip.path);
  if (isNew) {
    Decoder decoder(clip.file);
    entry->second = MakeBuffer(decoder.Read(decoder.FrameCount()), decoder.Rate());
  }
  return entry->second;
}

Channel::Channel(Mixer& mixer, const AudioClip& clip, bool loops) : loops_(loops) {
  alGenSources(1, &source_);
  if (clip.length > kLongestCachedClip) {
    stream_.emplace(clip.file);
  } else {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(mixer.CachedBuffer(clip)));
    alSourcei(source_, AL_LOOPING, loops);
  }
}

Channel::~Channel() {
  // The source goes first, as OpenAL refuses to delete a buffer that is still queued on one.
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(queued_.size()), queued_.data());
}

void Channel::SetLevel(float gain, float pan) {
  alSourcef(source_, AL_GAIN, gain);
  // A sound from nowhere in particular goes to the speakers just as it was mastered.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, pan == 0);
  // Angles run anticlockwise, so left is +30 degrees and right is -30. Pan 0.5 turns the pair by
  // -30, to 0 and -60, which the limits make 0 and -30; pan 1 puts both at -30.
  const float turn = -2 * kSpeakerAngle * pan;
  const ALfloat angles[] = {std::min(turn + kSpeakerAngle, kSpeakerAngle),
                            std::max(turn - kSpeakerAngle, -kSpeakerAngle)};
  alSourcefv(source_, AL_STEREO_ANGLES, angles);
}

bool Channel::Update() {
  // Read the state first: a stream that runs dry after this is restarted in the next tick.
  const ALint state = SourceProperty(source_, AL_SOURCE_STATE);
  if (stream_) FeedStream();
  if (state == AL_PLAYING) return true;

  // A cached clip that is not playing has either yet to start, which is AL_INITIAL, or ended. A
  // stream has ended when its queue is empty even after feeding.
  const bool hasSoundLeft = stream_ ? !queued_.empty() : state == AL_INITIAL;
  if (hasSoundLeft) alSourcePlay(source_);
  return hasSoundLeft;
}

void Channel::FeedStream() {
  for (ALint heard = SourceProperty(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
    std::erase(queued_, buffer);
  }
  if (queued_.size() >= kChunksAhead) return;

  const int chunkSize = stream_->Rate() / kChunksPerSecond;
  std::vector<Decoder::Frame> chunk = stream_->Read(chunkSize);
  // An empty read means the end of the file, and a loop goes on from the start. If that is empty
  // too, nothing is queued.
  if (chunk.empty() && loops_) {
    stream_->Rewind();
    chunk = stream_->Read(chunkSize);
  }
  if (chunk.empty()) return;
  alSourceQueueBuffers(source_, 1, &queued_.emplace_back(MakeBuffer(chunk, stream_->Rate())));
}

}  // namespace orlo
