#pragma once

#include <string>
#include <string_view>

namespace orlo {

enum class DeviceType { Desktop, Handheld };

/// How a handheld holds the picture; `AutoRotation` follows the device among the allowed ones.
enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

/// What the game asks of the device that it runs on. Until `Connect`, as in the tests and the
/// driver, that is an English desktop on which requests only reach the journal.
class Device {
 public:
  /// Lets requests reach the real device, and takes its type and locale.
  static void Connect();

  static DeviceType Type();
  /// The operating system, as "Android" or "Linux".
  static std::string PlatformName();
  static void SetType(DeviceType type);

  /// The user's language as an ISO 639 code without region or script: every Chinese locale is "zh".
  static const std::string& Language();
  /// Takes the language from a locale name such as "pt_BR.UTF-8" or "zh-Hant".
  static void SetLocale(std::string_view locale);
  /// The name of the locale that the user has chosen; "" when there is none.
  static std::string SystemLocale();

  static void KeepAwake(bool keepAwake);
  /// A short buzz, on a handheld.
  static void Vibrate();
  /// Opens a web or store address in the app that handles it.
  static void OpenAddress(const std::string& url);

  /// The orientation asked for last; a desktop window keeps its shape whatever it is.
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  /// Whether auto-rotation may turn to a fixed orientation; at first only the two landscapes.
  static bool AutoRotates(ScreenOrientation orientation);
  static void SetAutoRotates(ScreenOrientation orientation, bool allowed);
};

}  // namespace orlo
