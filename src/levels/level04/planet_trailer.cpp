/*
 * Plays the opening and closing of the trailer and tells the level when each has ended. Open and
 * Close both go through PlayAfter, and the skeleton's completion event then selects the callback
 * by animation name. The names compared there must therefore match those passed to PlayAfter.
 */
#include "levels/level04/planet_trailer.h"

#include "engine/scene/describe.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// Into the opening.
constexpr float kShowSoundSeconds = 0.5f;

}  // namespace

void Level_04_PlanetTrailer::Describe(TypeBuilder<Level_04_PlanetTrailer>& type) {
  type.Field("skeletonAnimation", &Level_04_PlanetTrailer::skeletonAnimation);
}

void Level_04_PlanetTrailer::OnStart() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
  skeletonAnimation->completed.Add(this, &Level_04_PlanetTrailer::animationEventComplete);
  skeletonAnimation->eventReached.Add(this, &Level_04_PlanetTrailer::HandleEvent);
}

void Level_04_PlanetTrailer::Open(float delay) {
  PlayAfter("Open", delay);
  // Counted from the call, like the animation's delay: Open(0.5) moves the trailer at 0.5 s and
  // sounds at 1 s.
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show,
                                              {.delay = delay + kShowSoundSeconds});
}

void Level_04_PlanetTrailer::Close(float delay) { PlayAfter("Close", delay); }

void Level_04_PlanetTrailer::PlayAfter(std::string_view animation, float delay) {
  // Clears the tracks first, so the new animation isn't queued behind an earlier one.
  skeletonAnimation->StopAll();
  skeletonAnimation->Queue(0, animation, {.delay = delay});
}

void Level_04_PlanetTrailer::animationEventComplete(const Playback& entry) {
  if (entry.Name() == "Open") {
    OnPlanetTrailerOpenComplete();
  } else if (entry.Name() == "Close") {
    OnPlanetTrailerCloseComplete();
  }
}

void Level_04_PlanetTrailer::HandleEvent(const Playback&, const AnimationEvent& e) {
  // The closing sound hangs on an event inside the animation, so it needs no delay of its own.
  if (e.name == "Close_Effect")
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Hide);
}

}  // namespace orlo
