/*
 * Turns elapsed time into poses: each tick moves the tracks of the running skeletons on, pass by
 * pass, raising events on the way, and a `Figure` built over those same tracks gives the parts and
 * bone frames that drawing, bounds and bone queries ask for. Both live in a state that is made
 * from the rig at first use. Listeners run in the middle of an advance and may change the tracks
 * or end the skeleton, so the advancing code checks again after it raises an event.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/figure.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

// In order of creation. An entry may turn empty at any moment, but only `Tick` removes it, before
// its walk.
RunLong<std::vector<Ref<Skeleton>>> skeletons;

/// As `IndexOfName`, but a name that is missing is an error.
int Find(const Skeleton& skeleton, const auto& list, std::string_view kind, std::string_view name) {
  const int index = IndexOfName(list, name);
  if (index == Rig::kNone) {
    Log::Error("{}: the skeleton {} has no {} \"{}\"", skeleton.Description(), skeleton.rig->name,
               kind, name);
  }
  return index;
}

Mat4 AsMatrix(const BoneFrame& frame) {
  return {Vec4(frame.xAxis, 0, 0), Vec4(frame.yAxis, 0, 0), Vec4(0, 0, 1, 0),
          Vec4(frame.origin, 0, 1)};
}

}  // namespace

struct Skeleton::State {
  explicit State(std::shared_ptr<const Rig> used) : rig(std::move(used)), figure(*rig, tracks) {}

  // The order matters: members are made as declared, and `figure` is built from the two before it.
  std::shared_ptr<const Rig> rig;
  std::vector<Track> tracks;
  Figure figure;
  /// Until then nobody has seen a pose, so there is none to blend from.
  bool hasRun = false;
};

void Skeleton::Describe(TypeBuilder<Skeleton>& type) {
  type.Base<Renderer>()
      .Field("rig", &Skeleton::rig)
      .Field("skin", &Skeleton::skin)
      .Field("animation", &Skeleton::animation)
      .Field("loop", &Skeleton::loop)
      .Field("timeScale", &Skeleton::timeScale)
      .Field("isUnscaled", &Skeleton::isUnscaled);
}

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

// Made at first use, because others may call on a skeleton before its own creation step has run.
Skeleton::State& Skeleton::state() const {
  if (state_) [[likely]]
    return *state_;
  if (!rig) throw ContentError(Description() + " has no rig");
  // Set before the lookups below, since `Prepare` and `TrackAt` call `state()` again and would
  // otherwise recurse without end.
  state_ = std::make_unique<State>(rig);
  // A wrong name gives -1, which becomes 0, the drawing itself.
  state_->figure.skin = std::max(0, Find(*this, rig->skins, "skin", skin));
  // Put in place without `Start`, so this first animation raises no `started` and has no blend.
  if (!animation.empty()) TrackAt(0).current = Prepare(0, animation, {.loop = loop});
  return *state_;
}

Figure& Skeleton::figure() const { return state().figure; }

// Asking for track 2 of an empty list makes tracks 0 to 2. Growing can move them all, so keep no
// reference across a call with a higher index. A negative index throws.
Track& Skeleton::TrackAt(int index) const {
  std::vector<Track>& tracks = state().tracks;
  if (index >= std::ssize(tracks)) tracks.resize(index + 1);
  return tracks.at(index);
}

std::optional<Playback> Skeleton::Prepare(int track, std::string_view name,
                                          PlayOptions options) const {
  const int index = Find(*this, state().rig->animations, "animation", name);
  if (index == Rig::kNone) return std::nullopt;
  return Playback{&state().rig->animations[index], track, options.loop, options.timeScale};
}

void Skeleton::Play(int track, std::string_view name, PlayOptions options) {
  if (const std::optional<Playback> playback = Prepare(track, name, options)) {
    // After `Prepare`, so that a wrong name leaves the track alone, and before `Start`, so that
    // what a `started` listener queues is kept.
    TrackAt(track).queue.clear();
    Start(*playback);
  }
}

void Skeleton::Queue(int track, std::string_view name, PlayOptions options) {
  if (const std::optional<Playback> playback = Prepare(track, name, options)) {
    // Even one that can start at once goes through the queue, behind any that wait already.
    TrackAt(track).queue.push_back({*playback, options.delay});
    StartNextIfDue(track);
  }
}

void Skeleton::Start(const Playback& playback) {
  Track& track = TrackAt(playback.track);
  const auto begin = [&] {
    track.Restart(playback);
    figure().Release();
    figure().Invalidate();
  };
  if (state().hasRun && (track.current || figure().IsHolding())) {
    figure().BlendAcross(begin);
  } else {
    begin();
  }
  // Last, because a listener may play something else or add tracks, after which `track` may no
  // longer be valid.
  started.Raise(playback);
}

void Skeleton::StartNextIfDue(int index) {
  Track& track = TrackAt(index);
  if (!track.IsNextDue() || track.queue.front().delay > Clock::kSlack) return;
  // A copy, since erasing destroys the queued one.
  const Playback next = track.queue.front().playback;
  track.queue.erase(track.queue.begin());
  Start(next);
}

void Skeleton::Stop(int index) {
  Track& track = TrackAt(index);
  track.queue.clear();
  if (!track.current) return;
  // Counted before the track is cleared, so 1 means that no other track will be left playing.
  if (std::ranges::count_if(state().tracks, &Track::IsPlaying) == 1) figure().Hold();
  figure().BlendAcross([&] { track.Clear(); });
  if (!state().hasRun) figure().EndBlend();
}

void Skeleton::StopAll() {
  if (std::ranges::any_of(state().tracks, &Track::IsPlaying)) figure().Hold();
  for (Track& track : state().tracks) track.Clear();
}

const Playback* Skeleton::Current(int track) const {
  // Checked first because `TrackAt` would create the missing track.
  if (track < 0 || track >= TrackCount()) return nullptr;
  const std::optional<Playback>& current = TrackAt(track).current;
  return current ? &*current : nullptr;
}

int Skeleton::TrackCount() const { return std::ssize(state().tracks); }

void Skeleton::SetTrackTime(int index, float seconds) {
  if (!Current(index)) return;
  Track& track = TrackAt(index);
  Playback& playback = *track.current;
  const float duration = playback.Duration();
  // With a duration of 1, a time of 2.5 becomes 0.5 in a loop but is clamped to 1 in a one-shot. A
  // duration of 0 is left out, as `fmod` would give NaN.
  if (playback.loop && duration > 0) seconds = std::fmod(seconds, duration);
  playback.time = std::clamp(seconds, 0.0f, duration);
  if (playback.time < duration) playback.passes = 0;
  // The events are sorted, so the number of earlier ones is the index of the next. With events at
  // 0.2 and 0.5, a jump to 0.5 gives 1, and the second is raised again.
  track.nextEvent = std::ranges::count_if(
      playback.animation->events, [&](const auto& event) { return event.time < playback.time; });
  // Tells an `AdvancePass` whose listener made this jump to drop the rest of its step.
  ++track.restarts;
  figure().EndBlend();
}

void Skeleton::SetTrackTimeScale(int track, float scale) {
  if (Current(track)) TrackAt(track).current->timeScale = scale;
}

void Skeleton::Advance(float seconds) {
  if (seconds <= 0) return;
  state().hasRun = true;
  // Blends run on the plain seconds, so they end even when `timeScale` is 0.
  figure().AdvanceBlend(seconds);
  if (timeScale <= 0) return;
  const float scaled = seconds * timeScale;
  // The count is read anew each time, as listeners may add tracks.
  for (int track = 0; track < TrackCount() && IsAlive(); ++track) AdvanceTrack(track, scaled);
}

void Skeleton::AdvanceTrack(int index, float seconds) {
  if (Track& track = TrackAt(index); track.IsNextDue()) {
    float& delay = track.queue.front().delay;
    delay -= seconds;
    // The next animation gets what the wait did not use: a delay of 0.1 and a step of 0.25 leave
    // it 0.15.
    if (delay <= Clock::kSlack) seconds = -delay;
    StartNextIfDue(index);
  }
  // Each round ends at most one pass; the remainder goes to the next pass or the next animation,
  // so a long tick loses no time between them.
  while (seconds > 0 && Current(index) && IsAlive()) {
    seconds = AdvancePass(index, seconds);
    if (IsAlive()) StartNextIfDue(index);
  }
}

// Listeners may do anything to the tracks, so they get a copy, and the track is looked up afresh.
float Skeleton::AdvancePass(int index, float seconds) {
  Playback playback = *Current(index);
  // This also keeps the division at the end from meeting a `timeScale` of 0.
  if (playback.IsFinished() || playback.timeScale <= 0) return 0;
  const int restarts = TrackAt(index).restarts;
  const auto isInterrupted = [&] { return !IsAlive() || TrackAt(index).restarts != restarts; };

  const float duration = playback.Duration();
  // At 0.9 of a duration of 1, 0.3 seconds at double speed reach 1.5. The time stops at 1, and
  // (1.5 - 1) / 2 = 0.25 seconds are left over.
  const float reached = playback.time + seconds * playback.timeScale;
  const bool passEnds = reached >= duration - Clock::kSlack;
  TrackAt(index).current->time = playback.time = passEnds ? duration : reached;
  figure().Invalidate();

  const std::vector<AnimationEvent>& events = playback.animation->events;
  while (TrackAt(index).nextEvent < std::ssize(events)) {
    const AnimationEvent& event = events[TrackAt(index).nextEvent];
    if (event.time > playback.time + Clock::kSlack) break;
    // Moved on before the notice, so that a listener's jump, which sets `nextEvent` itself, is not
    // disturbed.
    ++TrackAt(index).nextEvent;
    eventReached.Raise(playback, event);
    if (isInterrupted()) return 0;
  }
  if (!passEnds) return 0;

  TrackAt(index).current->passes = ++playback.passes;
  completed.Raise(playback);
  if (isInterrupted()) return 0;
  // Rewound only after `completed`, whose listeners thus still see the time at the end. A one-shot
  // stays there.
  if (Track& track = TrackAt(index); playback.loop) {
    track.current->time = 0;
    track.nextEvent = 0;
    // Read after `completed`, so what a listener has just queued counts too.
    track.hasLoopYielded = !track.queue.empty();
    figure().Invalidate();
  }
  // An empty animation leaves nothing over; otherwise, as a loop, it would keep `AdvanceTrack`
  // going forever within one tick.
  return duration > 0 ? (reached - duration) / playback.timeScale : 0;
}

float Skeleton::DurationOf(std::string_view name) const {
  const std::optional<Playback> playback = Prepare(0, name, {});
  return playback ? playback->Duration() : 0;
}

void Skeleton::UseSkin(std::string_view name) {
  const int index = Find(*this, state().rig->skins, "skin", name);
  if (index == Rig::kNone) return;
  figure().skin = index;
  skin = name;
}

void Skeleton::RemovePart(std::string_view slot) {
  const int index = Find(*this, state().rig->slots, "slot", slot);
  if (index != Rig::kNone) figure().slots[index].isRemoved = true;
}

void Skeleton::ShowPart(std::string_view part) {
  const int index = Find(*this, state().rig->parts, "part", part);
  if (index == Rig::kNone) return;
  const int slot = state().rig->parts[index].slot;
  figure().slots[slot].isRemoved = false;
  figure().SetRestingPart(slot, index);
}

std::string_view Skeleton::PartIn(std::string_view slot) const {
  const int index = Find(*this, state().rig->slots, "slot", slot);
  const int part = index == Rig::kNone ? Rig::kNone : figure().PartIn(index);
  // The view points into the rig's own string, so it must not outlive the rig.
  return part == Rig::kNone ? std::string_view() : state().rig->parts[part].name;
}

void Skeleton::SetAllSlotsAlpha(float alpha) {
  for (Figure::SlotState& slot : figure().slots) slot.alpha = alpha;
}

int Skeleton::FindBone(std::string_view name) const {
  return Find(*this, state().rig->bones, "bone", name);
}

Vec3 Skeleton::BonePosition(std::string_view bone) const {
  const int index = FindBone(bone);
  // For an unknown bone this is the node's own place.
  return node().ToWorld({index == Rig::kNone ? Vec2() : figure().FrameOf(index).origin, 0});
}

Rect Skeleton::LocalBounds() const {
  if (!rig) return {};
  // Empty until the first part with an area, so that the origin is not drawn into the bounds.
  std::optional<Rect> bounds;
  figure().ForEachPart([&](const AtlasRegion& region, const BoneFrame& frame, float) {
    const Rect part = region.quad.Transformed(AsMatrix(frame));
    if (part.width > 0 && part.height > 0) bounds = bounds ? bounds->Including(part) : part;
  });
  return bounds.value_or(Rect());
}

void Skeleton::Draw(Canvas& canvas) {
  if (!rig) return;
  const Mat4& world = node().WorldMatrix();
  // Only the flat part of the node's matrix counts: its depth and any tilt out of the plane are
  // dropped.
  const BoneFrame toWorld{Vec2(world[3]), Vec2(world[0]), Vec2(world[1])};
  const TexturePtr texture = MainTexture();
  const Color tint = TintedColor();
  figure().ForEachPart([&](const AtlasRegion& region, const BoneFrame& frame, float alpha) {
    canvas.DrawQuad(texture, AsMatrix(toWorld * frame), region.quad, region.uv,
                    tint.WithAlpha(tint.a * alpha),
                    region.blend == Blend::Additive ? Blend::Additive : MaterialBlend());
  });
}

TexturePtr Skeleton::MainTexture() const {
  TexturePtr texture = Renderer::MainTexture();
  return texture || !rig ? texture : rig->atlas->placeholder;
}

void Skeleton::OnCreate() {
  skeletons->push_back(this);
  if (rig) state();  // So that a wrong skin or animation in the scene is told at once.
}

void Skeleton::OnDisable() {
  if (!state_) return;
  // The pose goes unseen from here on, so the next animation starts without a blend from it.
  state_->hasRun = false;
  state_->figure.EndBlend();
}

void Skeleton::Tick() {
  EraseEmpty(*skeletons);
  // By index and up to a fixed count, because listeners may create skeletons, which can move the
  // list; the new ones wait for the next tick.
  for (std::size_t i = 0, count = skeletons->size(); i < count; ++i) {
    Skeleton* skeleton = (*skeletons)[i].get();
    if (!skeleton || !skeleton->IsRunning() || !skeleton->rig) continue;
    const float seconds = skeleton->isUnscaled ? Clock::UnscaledDelta() : Clock::Delta();
    Guarded(*skeleton, [&] { skeleton->Advance(seconds); });
  }
}

}  // namespace orlo
