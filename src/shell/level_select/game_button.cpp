/*
 * Dresses one button of the level list: the level's wins become a row of stars under its picture,
 * with a medal once they exceed five. Giving the button its level sets the picture first and then
 * builds the stars. A new win is taken off a shared list, and its star may pop in with a sound.
 */
#include "shell/level_select/game_button.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr int kMostStars = 5;
constexpr float kStarY = -155, kStarZ = -0.3f;
constexpr float kPopDelay = 1, kPopSeconds = 0.5f, kPopSoundDelay = 2;

}  // namespace

void LevelSelect_AchivStar::Describe(TypeBuilder<LevelSelect_AchivStar>& type) {
  type.Field("selfSprite", &LevelSelect_AchivStar::selfSprite);
}

void LevelSelect_AchivStar::Show(float delay) {
  Tween::ScaleFrom(node(), {.x = 0, .y = 0}).Delay(delay).Time(kPopSeconds).Ease(Ease::OutBack);
}

void LevelSelect_GameButton::Describe(TypeBuilder<LevelSelect_GameButton>& type) {
  using Self = LevelSelect_GameButton;
  type.Base<GamesTouchableObject>()
      .Field("script_SpriteRenderControllier", &Self::script_SpriteRenderControllier)
      .Field("prefab_Star", &Self::prefab_Star)
      .Field("medalSprite", &Self::medalSprite);
}

void LevelSelect_GameButton::SetSelfGameType(GAME_LIST level) {
  selfGameType = level;
  script_SpriteRenderControllier->SetTextureByName("LevelSelect_" +
                                                   GamesConfig::GetStringByGameList(level));
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRenderControllier->selfSprite);
  GenerateStar();
}

void LevelSelect_GameButton::GenerateStar() {
  const int wins = GamesConfig::GetGameStar(selfGameType);
  // Without this return `star` would still be null when its position is read below.
  if (wins == 0) return;
  // `std::erase` takes the level off the list and tells whether it was there, so the news is used
  // up even if the medal or the view then rules out the pop.
  const bool isNew = std::erase(*GamesConfig::list_LevelAchievementReceive, selfGameType) > 0;
  const bool hasMedal = wins > kMostStars;
  if (hasMedal) {
    SpriteTexturesController::ChangeSpriteRenderTexture(medalSprite);
    medalSprite->node().SetActive(true);
  }

  const int count = std::min(wins, kMostStars);
  const float width = prefab_Star->selfSprite->Size().x;
  LevelSelect_AchivStar* star = nullptr;
  for (int i = 0; i < count; ++i) {
    star = &Instantiate(*prefab_Star, &node());
    SpriteTexturesController::ChangeSpriteRenderTexture(star->selfSprite->selfSprite);
    // The row is centred on the button: three stars stand at -1, 0 and 1 widths, two at -0.5 and
    // 0.5.
    star->node().SetLocalPosition({(i - (count - 1) / 2.0f) * width, kStarY, kStarZ});
  }

  const bool isInView =
      std::abs(star->node().Position().x) - width / 4 <= UsefulFeatures::CameraSize().x / 2;
  if (!isNew || hasMedal || !isInView) return;
  star->Show(kPopDelay);
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_AchivmentStar,
                                              {.delay = kPopSoundDelay});
}

}  // namespace orlo
