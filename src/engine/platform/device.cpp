/*
 * Answers questions about the device from one shared state and turns the game's requests into SDL
 * calls. Connect fills that state: the language from the system's locale and, on Android and iOS,
 * the handheld type and the vibrator. Its isConnected flag then gates the screen saver, address
 * and orientation calls, while a buzz needs only an open vibrator. Buzzes, addresses and
 * orientations are journalled before SDL is asked.
 */
#include "engine/platform/device.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/base/journal.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"

namespace orlo {
namespace {

constexpr float kBuzzStrength = 0.5f;
constexpr Uint32 kBuzzMilliseconds = 150;

struct State {
  bool isConnected = false;
  DeviceType type = DeviceType::Desktop;
  std::string language = "en";
  /// SDL closes it when it quits.
  SDL_Haptic* vibrator = nullptr;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  /// Indexed by the fixed orientations.
  std::array<bool, 4> autoRotates{false, false, true, true};
};

// In the order of ScreenOrientation, whose fixed values index this table and autoRotates. SDL
// knows the orientations by these names.
constexpr const char* kOrientationNames[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                             "LandscapeRight"};

RunLong<State> state;

// Null when any step fails. Rumble has to be initialised here before SDL_HapticRumblePlay can
// work.
SDL_Haptic* OpenVibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  SDL_Haptic* vibrator = SDL_HapticOpen(0);
  return vibrator && SDL_HapticRumbleInit(vibrator) == 0 ? vibrator : nullptr;
}

// Cuts at the first separator: "zh-Hant" gives "zh", and a name without one is kept whole.
// "C.UTF-8" gives "", as C and POSIX name no language. The view points into the argument.
std::string_view LanguageOf(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  return language == "C" || language == "POSIX" ? "" : language;
}

}  // namespace

void Device::Connect() {
  state->isConnected = true;
  SetLocale(SystemLocale());
  const std::string_view platform = SDL_GetPlatform();
  if (platform == "Android" || platform == "iOS") {
    state->type = DeviceType::Handheld;
    state->vibrator = OpenVibrator();
  }
}

std::string Device::PlatformName() { return SDL_GetPlatform(); }

DeviceType Device::Type() { return state->type; }
void Device::SetType(DeviceType type) { state->type = type; }

const std::string& Device::Language() { return state->language; }
void Device::SetLocale(std::string_view locale) { state->language = LanguageOf(locale); }

std::string Device::SystemLocale() {
  // These outrank LANG, but SDL does not look at them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
    // A variable set to "C" is passed over like an unset one, so LC_ALL=C still lets LC_MESSAGES
    // decide.
    const char* locale = std::getenv(variable);
    if (locale && !LanguageOf(locale).empty()) return locale;
  }
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(),
                                                               &SDL_free);
  // SDL ends the list with an entry whose language is null, so an empty list gives "" too.
  return first && first->language ? first->language : "";
}

void Device::KeepAwake(bool keepAwake) {
  if (state->isConnected) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Device::Vibrate() {
  Journal::Record("vibrate", {});
  if (state->vibrator) SDL_HapticRumblePlay(state->vibrator, kBuzzStrength, kBuzzMilliseconds);
}

void Device::OpenAddress(const std::string& url) {
  Journal::Record("open_url", {{"url", url}});
  if (state->isConnected && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace orlo

namespace orlo {

ScreenOrientation Device::Orientation() { return state->orientation; }

void Device::SetOrientation(ScreenOrientation orientation) {
  state->orientation = orientation;
  std::string allowed;
  // With the starting values, AutoRotation allows "LandscapeLeft LandscapeRight"; Portrait allows
  // "Portrait" alone, whatever autoRotates holds.
  for (int each = 0; each < 4; ++each) {
    const bool isAllowed = orientation == ScreenOrientation::AutoRotation
                               ? state->autoRotates[each]
                               : each == static_cast<int>(orientation);
    if (isAllowed) allowed += std::string(allowed.empty() ? "" : " ") + kOrientationNames[each];
  }
  Journal::Record("orientation", {{"allowed", allowed}});
  if (state->isConnected) SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed.c_str());
}

// AutoRotation is 4, one past the table's end, so it is answered before any indexing.
bool Device::AutoRotates(ScreenOrientation orientation) {
  return orientation != ScreenOrientation::AutoRotation &&
         state->autoRotates[static_cast<int>(orientation)];
}

// Changes only the table: SDL hears of it when SetOrientation next builds its list.
void Device::SetAutoRotates(ScreenOrientation orientation, bool allowed) {
  if (orientation != ScreenOrientation::AutoRotation) {
    state->autoRotates[static_cast<int>(orientation)] = allowed;
  }
}

}  // namespace orlo
