#pragma once

#include "engine/render/sprite_renderer.h"
#include "levels/level04/puzzle/image_capture.h"
#include "media/audio_ids.h"

namespace orlo {

/// A planet on its backdrop. It waits off screen, and takes the puzzle's place once that is solved.
class Level_04_PlanetCapture : public ClasicPuzzle_ImageCapture {
 public:
  static void Describe(TypeBuilder<Level_04_PlanetCapture>& type);

  /// The voice that tells about it.
  VOICE_TYPE Story() const;

  void OnStart() override;

  /// `none` has no story.
  PLANET_TYPE selfPlanet = PLANET_TYPE::none;

 private:
  Ref<SpriteRenderer> spriteBG;
};

}  // namespace orlo
