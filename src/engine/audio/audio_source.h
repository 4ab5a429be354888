#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace orlo {

/// Plays clips. It goes on while the game is paused, and falls silent when it stops running.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  // What `Play` starts.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  // These also change what is already sounding.
  /// From 0 to 1.
  float volume = 1;
  bool mute = false;
  /// From 0, heard from all around, to 1, heard from the side of the world that the node is on.
  float spatialBlend = 0;

  /// Plays `clip` from its beginning, in place of whatever the source was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// How loud it is heard, from 0 to 1.
  float Gain() const;
  /// Where it is heard, from -1 (left) to 1 (right).
  float Pan() const;

  void OnDisable() override { Stop(); }
};

}  // namespace orlo
