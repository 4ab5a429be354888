#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace orlo {

struct PlayOptions {
  bool loop = false;
  float timeScale = 1;
  /// Seconds to wait once its turn has come; only for `Skeleton::Queue`.
  float delay = 0;
};

/// One playing of an animation on a track.
struct Playback {
  const std::string& Name() const { return animation->name; }
  float Duration() const { return animation->duration; }
  /// It has reached its end at least once.
  bool IsComplete() const { return passes > 0; }
  bool IsFinished() const { return IsComplete() && !loop; }

  const Animation* animation;
  int track;
  bool loop;
  float timeScale;
  /// Seconds into the present pass. A finished animation stays at its duration.
  float time = 0;
  int passes = 0;
};

/// What plays on one numbered track of a skeleton, and what waits behind it.
struct Track {
  struct Waiting {
    Playback playback;
    float delay;
  };

  void Restart(std::optional<Playback> playback) {
    current = playback;
    hasLoopYielded = false;
    nextEvent = 0;
    ++restarts;
  }
  void Clear() {
    queue.clear();
    Restart(std::nullopt);
  }

  bool IsPlaying() const { return current.has_value(); }
  /// Only its own delay still holds back the first in the queue.
  bool IsNextDue() const {
    return !queue.empty() && (!current || current->IsFinished() || hasLoopYielded);
  }

  std::optional<Playback> current;
  std::vector<Waiting> queue;
  /// A loop has ended a pass while something was waiting.
  bool hasLoopYielded = false;
  /// The first of the current animation's events that is still to come in this pass.
  int nextEvent = 0;
  /// Rises whenever the track is restarted, which tells that a listener has done so.
  int restarts = 0;
};

}  // namespace orlo
