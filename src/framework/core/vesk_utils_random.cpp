// Random numbers and identifiers.

#include <cctype>

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/run_long.h"
#include "engine/platform/device.h"
#include "engine/platform/digest.h"
#include "framework/core/key_serializer.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

RunLong<bool> _needGenerateSeed{true};
RunLong<std::string> _targetDeviceUID;
RunLong<bool> v_appIconNotFound{false};
RunLong<bool> v_appNameNotFound{false};

/// The icon that the app ships with, a picture of the content.
constexpr std::string_view kAppIconResource = "Images/Icon";

constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// The upper bound of the random part of an identifier.
constexpr int kUidRange = 1073741823;

}  // namespace

void VeskUtils::CheckIfNeedGenerateSeed(bool p_force) {
  if (!*_needGenerateSeed && !p_force) return;
  _needGenerateSeed = false;
  // The tick count comes from the game's own clock, so that a seed and a script of touches still
  // give the same game every time.
  const auto milliseconds = static_cast<std::uint32_t>(Clock::Unscaled() * 1000);
  Random::Shared() = Generator(Random::RunSeed() ^ milliseconds);
}

int VeskUtils::RandomRange(int p_min, int p_maxExcluding) {
  CheckIfNeedGenerateSeed(false);
  if (p_maxExcluding <= p_min) return p_min;
  return p_min + Random::Index(static_cast<std::size_t>(p_maxExcluding - p_min));
}

float VeskUtils::RandomRange(float p_min, float p_maxIncluding) {
  CheckIfNeedGenerateSeed(false);
  return Random::Range(p_min, p_maxIncluding);
}

std::string VeskUtils::RandomString(std::string_view p_possibleChars, int p_minLength,
                                    int p_maxLength) {
  if (p_possibleChars.empty()) return "";
  const int length = std::max(0, RandomRange(p_minLength, p_maxLength + 1));
  std::string text;
  const int count = static_cast<int>(p_possibleChars.size());
  for (int i = 0; i < length; ++i) text += p_possibleChars[RandomRange(0, count)];
  return text;
}

std::string VeskUtils::RandomString(int p_minLength, int p_maxLength) {
  return RandomString(kLettersAndDigits, p_minLength, p_maxLength);
}

int VeskUtils::GenerateUID() {
  const auto random = static_cast<std::uint32_t>(RandomRange(0, kUidRange));
  const auto milliseconds =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(Clock::Scaled() * 1000));
  return static_cast<int>(random + milliseconds);
}

std::string VeskUtils::GetTargetDeviceUID() {
  if (!_targetDeviceUID->empty()) return _targetDeviceUID;
  _targetDeviceUID = KeySerializer::GetString(UID_TARGET_DEVICE_KEYNAME);
  if (_targetDeviceUID->empty()) _targetDeviceUID = GenerateTargetDeviceUID();
  return _targetDeviceUID;
}

std::string VeskUtils::GenerateTargetDeviceUID() {
  const std::string value = fmt::format("{}_{}", Device::PlatformName(), GenerateUID());
  KeySerializer::SetString(UID_TARGET_DEVICE_KEYNAME, value);
  return value;
}

TexturePtr VeskUtils::GetAppIcon(std::string_view p_defaultResourcesFile) {
  if (*v_appIconNotFound) return nullptr;
  TexturePtr icon =
      p_defaultResourcesFile.empty() ? nullptr : Texture::Load(p_defaultResourcesFile);
  if (!icon) icon = Texture::Load(kAppIconResource);
  if (!icon) v_appIconNotFound = true;
  return icon;
}

std::string VeskUtils::GetAppName(bool p_canSaveOrLoadFromKeySerializer) {
  if (*v_appNameNotFound) return "";
  // Without leave to read the key store nothing was looked at, so nothing is known to be missing.
  if (!p_canSaveOrLoadFromKeySerializer) return "";
  const std::string name = KeySerializer::GetBaseString(APP_NAME_KEY);
  if (name.empty()) v_appNameNotFound = true;
  return name;
}

std::string VeskUtils::GenerateMd5Hash(std::string_view p_string) {
  // One "?" for each character of UTF-8 beyond ASCII, however many bytes it takes.
  constexpr unsigned char kAsciiEnd = 0x80, kContinuation = 0xc0;
  std::string ascii;
  for (const char c : p_string) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kAsciiEnd) {
      ascii += c;
    } else if (byte >= kContinuation) {
      ascii += '?';
    }
  }
  std::string digest = Md5Hex(ascii);
  for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return digest;
}

}  // namespace orlo
