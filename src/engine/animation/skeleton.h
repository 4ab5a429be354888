#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/playback.h"
#include "engine/base/event.h"
#include "engine/render/renderer.h"

namespace orlo {

class Figure;

/// Draws a character and plays its animations, on game time, seen or not.
///
///     "Skeleton": {"rig": "Level_01_Cow", "skin": "Brown", "animation": "Idle"}
///
///     skeleton->completed.Add(this, &Cow::OnAnimationComplete);
///     skeleton->Play(0, "Tap");
///     skeleton->Queue(0, "Idle", {.loop = true});
///
/// Animations play on numbered tracks. A higher track overrides only what it keys, and what no
/// track keys is as it was drawn. A finished animation stays current and holds its last pose.
/// Naming an animation, skin, slot, part or bone that the rig lacks is a logged error and changes
/// nothing. All of this also works on a node that has never been active.
class Skeleton : public Renderer {
 public:
  static void Describe(TypeBuilder<Skeleton>& type);

  Skeleton();
  ~Skeleton() override;

  // Tracks.

  /// Replaces, at once but with a short blend, all that plays or waits on the track.
  void Play(int track, std::string_view name, PlayOptions options = {});
  /// Follows the last animation of the track when its pass ends; starts at once if there is none,
  /// or if that has finished.
  void Queue(int track, std::string_view name, PlayOptions options = {});
  /// Empties the track, without a notice. With no track left playing, the pose stays as it is.
  void Stop(int track);
  void StopAll();

  /// Null on an empty track. Do not keep it: it lasts only until the tracks next change.
  const Playback* Current(int track) const;
  /// No track from this number on has been used.
  int TrackCount() const;
  /// Jumps, without a blend or notices; those from there on will come again.
  void SetTrackTime(int track, float seconds);
  void SetTrackTimeScale(int track, float scale);
  /// Moves all tracks on as a tick does; for playing while the game is paused.
  void Advance(float seconds);

  /// An animation's length in seconds.
  float DurationOf(std::string_view name) const;

  // Looks. The names of the slots are in `rig->slots`.

  /// "" is the drawing itself.
  void UseSkin(std::string_view name);
  /// The slot draws nothing from now on, whatever is keyed and whichever skin is used.
  void RemovePart(std::string_view slot);
  /// The part's slot shows it whenever no animation keys the slot; this undoes `RemovePart`.
  void ShowPart(std::string_view part);
  /// The name of the part in the slot now; "" for none.
  std::string_view PartIn(std::string_view slot) const;
  /// Multiplies the keyed alpha of each slot.
  void SetAllSlotsAlpha(float alpha);

  // Bones. To hang a node on one, or to move one, see `BoneLink`.

  /// Its joint, in the world.
  Vec3 BonePosition(std::string_view bone) const;

  /// Around the parts that the present pose shows.
  Rect LocalBounds() const override;
  void Draw(Canvas& canvas) override;
  /// The atlas's placeholder, until the material has a texture.
  TexturePtr MainTexture() const override;

  void OnCreate() override;
  void OnDisable() override;

  /// For the engine's loop: advances every running skeleton, in order of creation.
  static void Tick();

  /// An animation became current; raised within `Play`, and within a `Queue` that starts at once.
  Event<const Playback&> started;
  /// Once for a one-shot and each pass for a loop, before what is queued starts. Never for an
  /// animation that was replaced or stopped first.
  Event<const Playback&> completed;
  Event<const Playback&, const AnimationEvent&> eventReached;

  /// The scene's fields. Those before `timeScale` are read once, at first use.
  std::shared_ptr<const Rig> rig;
  std::string skin;
  /// Plays on track 0 from the start.
  std::string animation;
  bool loop = true;
  /// Multiplies the speed of every track.
  float timeScale = 1;
  /// It plays on while the game is paused.
  bool isUnscaled = false;

 private:
  friend class BoneLink;
  struct State;

  State& state() const;
  Figure& figure() const;
  Track& TrackAt(int index) const;
  int FindBone(std::string_view name) const;
  std::optional<Playback> Prepare(int track, std::string_view name, PlayOptions options) const;

  void Start(const Playback& playback);
  void StartNextIfDue(int track);
  void AdvanceTrack(int track, float seconds);
  /// Stops at the end of the pass, and answers the seconds that were left over.
  float AdvancePass(int track, float seconds);

  mutable std::unique_ptr<State> state_;
};

}  // namespace orlo
