/*
 * Holds the player's choices in memory and mirrors them in the settings store. Reading a choice
 * goes through Loaded(), which runs OnInit() the first time; changing one updates the memory and
 * writes it through SetInt or SetString, which save at once. OnInit() also hands the language to
 * Localization, so the first reading of any choice loads the texts too.
 */
#include "media/config_main.h"

#include <algorithm>

#include "engine/base/run_long.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "media/languages.h"
#include "media/localization.h"

namespace orlo {
namespace {

constexpr const char* kLanguageKey = "currentLanguage";
constexpr const char* kStoreIdKey = "storeId";
constexpr const char* kDefaultStoreId = "org.orlo.game";

/// A choice that is stored as 1 or 0.
struct Flag {
  const char* key;
  bool isOn;

  // The present value serves as the default, so a key that was never stored leaves the flag as
  // Choices set it. Any stored number but 0 reads as on.
  void Load() { isOn = ConfigMain::GetInt(key, isOn) != 0; }
  void Set(bool on) {
    isOn = on;
    ConfigMain::SetInt(key, on);
  }
};

struct Choices {
  std::string currentLanguage;
  Flag isPlayMusic{"isPlayMusic", true};
  Flag isPlayVoice{"isPlayVoice", true};
  Flag isPlaySfx{"isPlaySfx", true};
  Flag isPlayStory{"isPlayStory", false};
  bool isInit = false;
};

RunLong<Choices> choices;

const Choices& Loaded() {
  ConfigMain::OnInit();
  return *choices;
}

// Used when no language is stored. A system in "de" gives "de", one in "uk" gives "ru", and "pl"
// or an undetermined language gives "en".
std::string DefaultLanguage() {
  std::string system = Localization::GetSystemLanguages();
  if (std::ranges::count(kLanguagesSupported, system) > 0) return system;
  return system == "uk" || system == "be" ? "ru" : std::string(kBaseLanguage);
}

}  // namespace

void ConfigMain::OnInit() {
  if (choices->isInit) return;
  choices->currentLanguage = GetString(kLanguageKey, DefaultLanguage());
  Localization::setLanguageCode(choices->currentLanguage);
  choices->isPlayMusic.Load();
  choices->isPlayVoice.Load();
  choices->isPlaySfx.Load();
  choices->isPlayStory.Load();
  choices->isInit = true;
}

std::string ConfigMain::CurrentLanguage() { return Loaded().currentLanguage; }

void ConfigMain::SetCurrentLanguage(const std::string& lang) {
  // The store is written as well, so a language set before the first reading is what OnInit() then
  // finds.
  choices->currentLanguage = lang;
  SetString(kLanguageKey, lang);
}

bool ConfigMain::IsPlayMusic() { return Loaded().isPlayMusic.isOn; }
bool ConfigMain::IsPlaySfx() { return Loaded().isPlaySfx.isOn; }
bool ConfigMain::IsPlayStory() { return Loaded().isPlayStory.isOn; }

bool ConfigMain::IsPlayVoice() {
  return Loaded().isPlayVoice.isOn && IsVoicedLanguage(CurrentLanguage());
}

void ConfigMain::SetIsPlayMusic(bool isOn) { choices->isPlayMusic.Set(isOn); }
void ConfigMain::SetIsPlayVoice(bool isOn) { choices->isPlayVoice.Set(isOn); }
void ConfigMain::SetIsPlaySfx(bool isOn) { choices->isPlaySfx.Set(isOn); }
void ConfigMain::SetIsPlayStory(bool isOn) { choices->isPlayStory.Set(isOn); }

std::string ConfigMain::GetString(const std::string& key, std::string defVal) {
  return SettingsStore::GetString(key, std::move(defVal));
}

int ConfigMain::GetInt(const std::string& key, int defVal) {
  return SettingsStore::GetInt(key, defVal);
}

void ConfigMain::SetString(const std::string& key, const std::string& val) {
  SettingsStore::SetString(key, val);
  SaveSettings();
}

void ConfigMain::SetInt(const std::string& key, int val) {
  SettingsStore::SetInt(key, val);
  SaveSettings();
}

void ConfigMain::SaveSettings() { SettingsStore::Save(); }

bool ConfigMain::RateApp() {
  // Saved before the store page opens, so the prompt stays off even if the game is closed while
  // the player is away.
  SetInt(kRateNotShowKey, 1);
  Device::OpenAddress("market://details?id=" + GetString(kStoreIdKey, kDefaultStoreId));
  return true;
}

}  // namespace orlo
