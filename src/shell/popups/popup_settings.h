#pragma once

#include "engine/render/label.h"
#include "media/pictures/sprite_render_controllier.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

/// The main menu's settings: the language, and switches for music, story and voice. It keeps
/// nothing itself: each change goes to `ConfigMain` at once, and what it shows is read from there.
class PopUp_Settings : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_Settings>& type);

 private:
  void Init() override;
  void OnShowStart() override {
    SetLanguagesTxt();
    SetMusic();
    SetVoice();
  }
  /// Closes as any pop-up does: every change is already stored.
  void OnButtonCloseClick() override { PopUp_Controller::OnButtonCloseClick(); }
  void AddButtonEvent() override;

  /// Goes round the supported languages.
  void OnButtonLanguageClick();
  /// Switches the effects too.
  void OnButtonMusicClick();
  void OnButtonStoryClick();
  void OnButtonVoiceClick();

  /// Refreshes the whole panel.
  void SetLanguagesTxt();
  void SetMusic();
  void SetStory();
  void SetVoice();

  Ref<ButtonsMain> buttonLanguage, buttonMusic, buttonStory, buttonVoice;
  Ref<Label> captionTxt, languageTxt, musicTxt, storyTxt, voiceTxt;
  Ref<SpriteRenderControllier> buttonLanguageSprite, buttonMusicSprite, buttonStorySprite,
      buttonVoiceSprite;
  /// Shown only in a language that is voiced.
  Ref<Node> voiceContanerGO;
};

}  // namespace orlo
