/*
 * Adds sounds to the base decoration: the leaves rustle at the tap itself, while the squeak and
 * the second rustle wait for events in the animation.
 */
#include "levels/level01/rabbit.h"

#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kSqueakVolume = 0.1f;

}  // namespace

void Level_01_Rabbit::OnPlayTapAnimation(const std::string& animationStr) {
  GamesMainDecoration::OnPlayTapAnimation(animationStr);
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_LeafsShake);
}

void Level_01_Rabbit::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  AudioController& audio = AudioController::Instance();
  // The names must match the animation's events; others pass without a sound.
  if (e.name == "ShowComplete") {
    audio.PlaySoundEffect(SOUND_TYPE::Level_01_Rabbit, {.volume = kSqueakVolume});
  } else if (e.name == "HideStart") {
    audio.PlaySoundEffect(SOUND_TYPE::Level_01_LeafsShake);
  }
}

}  // namespace orlo
