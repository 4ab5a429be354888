/*
 * Turns each tap into a stored setting and then redraws what it affects. The handlers write to
 * `ConfigMain` first and call the `Set...` methods after, because those read the stored value and
 * take no argument. A change of language reaches furthest: it goes to the localization and the
 * scene's touch controller, and then the whole panel is written anew.
 */
#include "shell/popups/popup_settings.h"

#include "engine/scene/describe.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "media/languages.h"
#include "media/localization.h"

namespace orlo {
namespace {

/// The first follows the last, and any that is not supported.
std::string_view LanguageAfter(std::string_view language) {
  // A language that is not found gives the end of the list, so `next` is past the size and wraps
  // to 0. With three languages, index 2 gives 3 and an unknown one gives 4; both lead to the
  // first.
  const std::size_t next =
      std::ranges::find(kLanguagesSupported, language) - kLanguagesSupported.begin() + 1;
  return kLanguagesSupported[next < kLanguagesSupported.size() ? next : 0];
}

void ShowSwitch(Label& label, SpriteRenderControllier& picture, std::string_view captionKey,
                bool isOn) {
  picture.SetTextureByName(isOn ? "Button_ApplyEnable" : "Button_NotUse");
  // Both halves are translated, so the label has to be built again after a change of language as
  // well as after a switch.
  label.text = Localization::getLocalizedString(captionKey) + " " +
               Localization::getLocalizedString(isOn ? "PopUpSettings_On" : "PopUpSettings_Off");
}

}  // namespace

void PopUp_Settings::Describe(TypeBuilder<PopUp_Settings>& type) {
  using Self = PopUp_Settings;
  type.Base<PopUp_Controller>()
      .Field("buttonLanguage", &Self::buttonLanguage)
      .Field("buttonMusic", &Self::buttonMusic)
      .Field("buttonStory", &Self::buttonStory)
      .Field("buttonVoice", &Self::buttonVoice)
      .Field("captionTxt", &Self::captionTxt)
      .Field("languageTxt", &Self::languageTxt)
      .Field("musicTxt", &Self::musicTxt)
      .Field("storyTxt", &Self::storyTxt)
      .Field("voiceTxt", &Self::voiceTxt)
      .Field("buttonLanguageSprite", &Self::buttonLanguageSprite)
      .Field("buttonMusicSprite", &Self::buttonMusicSprite)
      .Field("buttonStorySprite", &Self::buttonStorySprite)
      .Field("buttonVoiceSprite", &Self::buttonVoiceSprite)
      .Field("voiceContanerGO", &Self::voiceContanerGO);
}

void PopUp_Settings::Init() {
  Bind(*buttonLanguage, &PopUp_Settings::OnButtonLanguageClick);
  Bind(*buttonMusic, &PopUp_Settings::OnButtonMusicClick);
  Bind(*buttonStory, &PopUp_Settings::OnButtonStoryClick);
  Bind(*buttonVoice, &PopUp_Settings::OnButtonVoiceClick);
}

void PopUp_Settings::AddButtonEvent() {
  PopUp_Controller::AddButtonEvent();
  Watch({buttonLanguage, buttonMusic, buttonStory, buttonVoice});
}

void PopUp_Settings::OnButtonLanguageClick() {
  PlaySoundTap();
  // The view returned points into the supported list and not into the argument, so it outlives the
  // temporary string passed in.
  const std::string language(LanguageAfter(ConfigMain::CurrentLanguage()));
  ConfigMain::SetCurrentLanguage(language);
  // Must come before the two calls below, as `SetLanguagesTxt` looks its texts up in the language
  // set here.
  Localization::setLanguageCode(language);
  Script_GamesMainTouchableController->OnLanguageChange();
  SetLanguagesTxt();
}

void PopUp_Settings::OnButtonMusicClick() {
  PlaySoundTap();  // While the effects may still be on.
  // Each flag is flipped by itself, so music and effects stay equal as long as they start equal.
  // The switch on the panel shows the music flag.
  ConfigMain::SetIsPlayMusic(!ConfigMain::IsPlayMusic());
  ConfigMain::SetIsPlaySfx(!ConfigMain::IsPlaySfx());

  AudioController& audio = AudioController::Instance();
  // Reads the flag after the flip, so this is the new state.
  if (ConfigMain::IsPlayMusic()) {
    audio.PlayMusic(MUSIC_TYPE::MAIN_MENU);
    // Silent at first, so that the fade below brings the music in from nothing.
    audio.SetVolume(MUSIC_TYPE::MAIN_MENU, 0);
    audio.FadeMusicIn(MUSIC_TYPE::MAIN_MENU, AudioController::kDefaultFadeTime);
  } else {
    audio.FadeMusicOut(MUSIC_TYPE::MAIN_MENU, 0);
  }
  SetMusic();
}

void PopUp_Settings::OnButtonStoryClick() {
  PlaySoundTap();
  // Only the stored flag changes here; no sound is started or stopped.
  ConfigMain::SetIsPlayStory(!ConfigMain::IsPlayStory());
  SetStory();
}

void PopUp_Settings::OnButtonVoiceClick() {
  PlaySoundTap();
  ConfigMain::SetIsPlayVoice(!ConfigMain::IsPlayVoice());
  SetVoice();
}

void PopUp_Settings::SetLanguagesTxt() {
  const std::string language = ConfigMain::CurrentLanguage();
  // The voice switch is hidden in an unvoiced language, but its stored flag is kept and comes back
  // with a voiced one.
  voiceContanerGO->SetActive(IsVoicedLanguage(language));
  // The texture is found by name: a language stored as "en" needs "LanguagesFlag_en".
  buttonLanguageSprite->SetTextureByName("LanguagesFlag_" + language);
  captionTxt->text = Localization::getLocalizedString("PopUpSettings_Caption");
  languageTxt->text = Localization::getLocalizedString("PopUpSettings_Language");
  SetMusic();
  SetStory();
  SetVoice();
}

void PopUp_Settings::SetMusic() {
  ShowSwitch(*musicTxt, *buttonMusicSprite, "PopUpSettings_Music", ConfigMain::IsPlayMusic());
}

void PopUp_Settings::SetStory() {
  ShowSwitch(*storyTxt, *buttonStorySprite, "PopUpSettings_Story", ConfigMain::IsPlayStory());
}

void PopUp_Settings::SetVoice() {
  ShowSwitch(*voiceTxt, *buttonVoiceSprite, "PopUpSettings_Voice", ConfigMain::IsPlayVoice());
}

}  // namespace orlo
