/*
 * Ties a planet to its spoken story and prepares its backdrop. The story is looked up by the
 * planet's number, so the table must keep the order of PLANET_TYPE. Level_04_General skips the
 * voice when the answer is NONE.
 */
#include "levels/level04/planet_capture.h"

#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// By `PLANET_TYPE`.
constexpr VOICE_TYPE kStories[] = {
    VOICE_TYPE::NONE,
    VOICE_TYPE::LEVEL_04_PLANET_MERCURY,
    VOICE_TYPE::LEVEL_04_PLANET_VENUS,
    VOICE_TYPE::LEVEL_04_PLANET_EARTH,
    VOICE_TYPE::LEVEL_04_PLANET_MARS,
    VOICE_TYPE::LEVEL_04_PLANET_JUPITER,
    VOICE_TYPE::LEVEL_04_PLANET_SATURN,
    VOICE_TYPE::LEVEL_04_PLANET_URANUS,
    VOICE_TYPE::LEVEL_04_PLANET_NEPTUNE,
    VOICE_TYPE::LEVEL_04_PLANET_PLUTO,
};

}  // namespace

void Level_04_PlanetCapture::Describe(TypeBuilder<Level_04_PlanetCapture>& type) {
  type.Base<ClasicPuzzle_ImageCapture>()
      .Field("selfPlanet", &Level_04_PlanetCapture::selfPlanet)
      .Field("spriteBG", &Level_04_PlanetCapture::spriteBG);
}

VOICE_TYPE Level_04_PlanetCapture::Story() const {
  // Keeps COUNT and anything above it from reading past the table; none is number 0 and finds NONE
  // there.
  return selfPlanet < PLANET_TYPE::COUNT ? kStories[static_cast<int>(selfPlanet)]
                                         : VOICE_TYPE::NONE;
}

void Level_04_PlanetCapture::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(spriteBG);
}

}  // namespace orlo
