#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "framework/input/buttons_main.h"
#include "levels/common/scene_root.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {

class PopUp_MainContainer;

class MainMenu_Buttons : public ButtonsMain {
 public:
  enum class MENU_BUTTONS_TYPE { play, settings, rate, exit = 4 };

  static void Describe(TypeBuilder<MainMenu_Buttons>& type);

  /// Its width is the button's in the row.
  Ref<SpriteRenderControllier> script_Sprite;
  MENU_BUTTONS_TYPE buttonType = MENU_BUTTONS_TYPE::play;
};

/// The scene "MainMenu": the title, the hero, scenery to play with, and the buttons. Play leads
/// straight into the first level until a level has been entered, and then to the level select.
class MainMenu_General : public GamesMainTouchableController {
 public:
  static void Describe(TypeBuilder<MainMenu_General>& type);

  Ref<PopUp_MainContainer> script_PopUpMainContainer;
  Ref<SpriteRenderControllier> spriteCaption;
  Ref<Skeleton> flagAniation;
  /// All but the play button form a row, in this order.
  std::vector<Ref<MainMenu_Buttons>> list_ButtonsMenu;
  std::vector<Ref<GamesTouchableObject>> list_DecorationObj;

  static bool IsFirstStart();
  /// Shows the title in the current language, or else in English.
  void SetCaption();

  void OnStart() override;
  void OnEscapeClick() override;
  void OnLanguageChange() override { SetCaption(); }

 private:
  void SetButtonPos();
  void PlayBgMusic();

  void OnButtonTouchUp(ButtonsMain& selfButton);
  void OnPlay();
  void OnSettings();
  void OnRate();
  void OnExit() {}
  void OnFadeOutComplete() {}
  void OnSceneChange();
};

}  // namespace orlo
