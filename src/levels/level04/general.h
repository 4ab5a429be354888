#pragma once

#include "levels/common/level_controller.h"

namespace orlo {

class Level_04_ClasicPuzzleGeneral;
class Level_04_DisplayCenter;
class Level_04_PlanetCapture;
class Level_04_PlanetTrailer;

/// Level 4. In each round the trailer opens on a planet's picture, which gets mixed up. Once the
/// child has restored it, the planet comes to life and is told about, and the trailer closes.
class Level_04_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_04_General>& type);

  Ref<Level_04_ClasicPuzzleGeneral> script_ClasicPuzzle;
  Ref<Level_04_PlanetTrailer> script_PlanetTrailer;
  Ref<Level_04_DisplayCenter> script_DisplayCenter;
  /// The planet is on show at least this long, however short its story.
  float MIN_ANIMATION_TIME = 4;

  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchUpOutside() override;
  Vec3 OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) override;

 protected:
  void Init() override;
  void StartLevel() override;
  /// The task is spoken after each mixing instead.
  void OnRoundCompleteTutorialVoice() override {}

 private:
  // A round, in order: each step starts what calls the next.

  void OnPuzzleGenerationGenerationStart();
  void OnPuzzleGenerationBlocksReduceComplete();
  void OnPlanetTrailerOpenComplete();
  void OnPuzzleGenerationMixComplete();
  void OnPuzzleGenerationCollectComplete();
  void OnPlanetCollectTrueComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  void OnPuzzleGenerationBlocksExpandComplete();
  void OnPlanetStoryComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  void OnPlanetTrailerCloseComplete();

  Level_04_PlanetCapture& RoundPlanet() const;

  /// By `Clock::Fixed`.
  double startAnimationPlay = 0;
};

}  // namespace orlo
