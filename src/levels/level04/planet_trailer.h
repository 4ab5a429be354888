#pragma once

#include "engine/animation/skeleton.h"

namespace orlo {

/// The travelling theatre in which the puzzle stands. Its curtains hide the change of pictures.
class Level_04_PlanetTrailer : public Component {
 public:
  static void Describe(TypeBuilder<Level_04_PlanetTrailer>& type);

  Callback<> OnPlanetTrailerOpenComplete;
  Callback<> OnPlanetTrailerCloseComplete;

  void Open(float delay);
  void Close(float delay);

  void OnStart() override;

 private:
  void PlayAfter(std::string_view animation, float delay);
  void animationEventComplete(const Playback& entry);
  void HandleEvent(const Playback& entry, const AnimationEvent& e);

  Ref<Skeleton> skeletonAnimation;
};

}  // namespace orlo
