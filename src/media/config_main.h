#pragma once

#include <string>

namespace orlo {

/// The user's choices, and the door through which the game stores its progress and counters.
/// The choices are loaded at their first reading; every write is saved at once.
class ConfigMain {
 public:
  /// Loads the choices and the texts of the chosen language, once a run.
  static void OnInit();

  /// The stored code, whatever it is; else the supported language nearest to the system's.
  static std::string CurrentLanguage();
  /// The caller then loads the texts, with `Localization::setLanguageCode`.
  static void SetCurrentLanguage(const std::string& lang);

  static bool IsPlayMusic();
  /// Always false in a language that is not voiced; the stored choice is kept for one that is.
  static bool IsPlayVoice();
  static bool IsPlaySfx();
  /// Whether the loading screen narrates the story. Off at first.
  static bool IsPlayStory();
  static void SetIsPlayMusic(bool isOn);
  static void SetIsPlayVoice(bool isOn);
  static void SetIsPlaySfx(bool isOn);
  static void SetIsPlayStory(bool isOn);

  static std::string GetString(const std::string& key, std::string defVal);
  static int GetInt(const std::string& key, int defVal);
  static void SetString(const std::string& key, const std::string& val);
  static void SetInt(const std::string& key, int val);
  static void SaveSettings();

  /// Stored as 1 once the rating prompt must never ask again.
  static constexpr const char* kRateNotShowKey = "RateNotShow";
  /// Switches the rating prompt off for good, then opens the game's store page, whose id is the
  /// setting "storeId". Only for a grown-up who has passed the parental gate.
  static bool RateApp();
};

}  // namespace orlo
