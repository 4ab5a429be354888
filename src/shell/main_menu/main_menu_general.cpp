/*
 * Runs the main menu from its fade-in to the scene change. OnStart puts in the pictures, lays out
 * the buttons and registers them and the scenery for touches; a tap then goes through
 * OnButtonTouchUp to the action for its type. Play shuts off touches, fades the camera and changes
 * scene when the fade ends. Whether a level has been entered before decides both the sound on
 * leaving and the destination.
 */
#include "shell/main_menu/main_menu_general.h"

#include "engine/platform/resources.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/common/games_config.h"
#include "media/config_main.h"
#include "media/languages.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/loading/loading_general.h"
#include "shell/menu_music.h"
#include "shell/popups/popup_main_container.h"

namespace orlo {
namespace {

constexpr float kButtonGap = 30;
const std::string kCaptionStem = "MainMenu_Caption_Orlo_";

/// The long titles are shown smaller.
float CaptionScale(std::string_view language) {
  if (language == "es" || language == "fr") return 0.8f;
  return language == "ru" ? 0.9f : 1;
}

}  // namespace

using ButtonType = MainMenu_Buttons::MENU_BUTTONS_TYPE;

void MainMenu_Buttons::Describe(TypeBuilder<MainMenu_Buttons>& type) {
  type.Base<ButtonsMain>()
      .Field("script_Sprite", &MainMenu_Buttons::script_Sprite)
      .Field("buttonType", &MainMenu_Buttons::buttonType);
}

void MainMenu_General::Describe(TypeBuilder<MainMenu_General>& type) {
  using Self = MainMenu_General;
  type.Base<GamesMainTouchableController>()
      .Field("script_PopUpMainContainer", &Self::script_PopUpMainContainer)
      .Field("spriteCaption", &Self::spriteCaption)
      .Field("flagAniation", &Self::flagAniation)
      .Field("list_ButtonsMenu", &Self::list_ButtonsMenu)
      .Field("list_DecorationObj", &Self::list_DecorationObj);
}

void MainMenu_General::OnStart() {
  SpriteTexturesController::ChangeAllSpriteRenderTexturesInScene();
  SpriteTexturesController::ChangeSkeletonTexture(flagAniation);
  SetCaption();
  GamesMainTouchableController::OnStart();
  script_BoyController->IsBoyMenu = true;
  script_BoyController->AnimIdleMenu();
  CameraFadeController::CameraFadeOut({this, &MainMenu_General::OnFadeOutComplete});
  // Comes after the pictures have been exchanged, because the row is measured from the sprites'
  // sizes.
  SetButtonPos();
  CallAfter("PlayBgMusic", kMenuMusicDelay, &MainMenu_General::PlayBgMusic);

  for (const Ref<MainMenu_Buttons>& button : list_ButtonsMenu) {
    script_TouchableObjectController->AddWatchObject(*button);
    button->OnButtonsMainAction = {this, &MainMenu_General::OnButtonTouchUp};
  }
  for (const Ref<GamesTouchableObject>& decoration : list_DecorationObj) {
    script_TouchableObjectController->AddWatchObject(*decoration);
  }
}

// True until a last played level is stored. OnPlay and OnSceneChange both ask it, on either side
// of the fade, and must get the same answer.
bool MainMenu_General::IsFirstStart() { return GamesConfig::GetPlayLastLevel() == GAME_LIST::NONE; }

// Runs at the start and again on each language change, so it also has to let go of the title shown
// before.
void MainMenu_General::SetCaption() {
  // Each title is an atlas of its own, named like its one picture, so that only the title shown
  // is loaded.
  const std::string language = ConfigMain::CurrentLanguage();
  const auto isBaked = [](const std::string& name) {
    return Resources::Locate(std::string(Atlas::kFolder) + '/' + name, ".json").has_value();
  };
  std::string name = kCaptionStem + language;
  // A language without a title of its own falls back to the base language.
  if (!isBaked(name)) name = kCaptionStem + std::string(kBaseLanguage);

  // Taken before the exchange, since afterwards the sprite no longer refers to the old texture.
  const TexturePtr shown = spriteCaption->selfSprite->sprite.texture;
  spriteCaption->SetTextureByName(name, Atlas::Load(name));
  SpriteTexturesController::ChangeSpriteRenderTexture(spriteCaption->selfSprite);
  // The old title is released only once it is replaced. A placeholder is left alone, and so is a
  // texture that is still in use, as when two languages both fall back to the same title.
  if (shown && !shown->isPlaceholder && shown != spriteCaption->selfSprite->sprite.texture) {
    SpriteTexturesController::removeTexture(shown);
  }
  spriteCaption->node().SetLocalScale(Vec3(CaptionScale(language)));
}

// Centres the row on x = 0 whatever the widths. Widths of 100, 200 and 100 with gaps of 30 make a
// row of 460, which starts at -230 and puts the centres at -180, 0 and 180.
void MainMenu_General::SetButtonPos() {
  std::vector<Ref<MainMenu_Buttons>> row = list_ButtonsMenu;
  std::erase_if(row, [](const auto& button) { return button->buttonType == ButtonType::play; });

  // Starts one gap below zero because the loop adds a gap for every button, one more than lies
  // between them.
  float rowWidth = -kButtonGap;
  for (const auto& button : row) rowWidth += button->script_Sprite->Size().x + kButtonGap;
  float left = -rowWidth / 2;
  for (const auto& button : row) {
    const float width = button->script_Sprite->Size().x;
    button->node().SetX(left + width / 2);
    left += width + kButtonGap;
  }
}

void MainMenu_General::PlayBgMusic() {
  CrossFadeMusic(MUSIC_TYPE::LEVEL_SELECT, MUSIC_TYPE::MAIN_MENU);
  script_BoyController->PlayAnim(BoyController::ANIMATION_TYPE::MENU_HAND);
}

void MainMenu_General::OnButtonTouchUp(ButtonsMain& selfButton) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Tap);
  // The cast holds because OnStart gives this handler to entries of list_ButtonsMenu only.
  switch (static_cast<MainMenu_Buttons&>(selfButton).buttonType) {
    case ButtonType::play:
      return OnPlay();
    case ButtonType::settings:
      return OnSettings();
    case ButtonType::rate:
      return OnRate();
    case ButtonType::exit:
      return OnExit();
  }
}

void MainMenu_General::OnSettings() { script_PopUpMainContainer->Settings(); }

void MainMenu_General::OnRate() { script_PopUpMainContainer->Rate(); }

void MainMenu_General::OnEscapeClick() { script_PopUpMainContainer->Exit(); }

void MainMenu_General::OnPlay() {
  // Done before the fade, so that a second tap during it cannot start another scene change.
  script_TouchableObjectController->RemoveAllWatchObject();
  // Only the first start goes on to the story; on the way to the level select the sound is left
  // running.
  if (IsFirstStart()) AudioController::Instance().FadeOutAll();
  CameraFadeController::CameraFadeIn({this, &MainMenu_General::OnSceneChange});
}

void MainMenu_General::OnSceneChange() {
  if (!IsFirstStart()) return Scenes::Load(GamesConfig::GetStringByGameList(GAME_LIST::SelectGame));
  // The loading scene reads its target from here, so this must be set before the load. The level
  // select above is loaded directly, without that scene.
  Loading_General::loadingScene = GAME_LIST::Level_01;
  Scenes::Load("Loading");
}

}  // namespace orlo
