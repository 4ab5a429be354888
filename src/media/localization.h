#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace orlo {

/// The game's texts in the current language, with English behind them.
///
/// A language is four files, Localization/<code>/<file>-<code>.txt, with one entry a line:
///
///     "PopUpExit_Yes" = "Yes";  // a comment
///
/// A text knows the escapes \n and \t, and cannot hold a double quote or two slashes in a row.
class Localization {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view folderName = "Localization";
  /// A key that stands in two files is answered from the earlier.
  static constexpr std::string_view filesName[] = {"popupsLocalizable", "tutorialLocalizable",
                                                   "storyLocalizable", "spaceFactsLocalizable"};
  /// What a key that no file holds reads as.
  static constexpr std::string_view kMissingText = "[NULL]";

  /// Loads a language's texts; "" is the system's language. Labels on screen keep their old texts.
  static void setLanguageCode(std::string_view lang);
  /// With `useBaseLang`, a key that the current language lacks is answered in English.
  static std::string getLocalizedString(std::string_view key, bool useBaseLang = true);
  /// The code of the system's language, supported or not; "" when it cannot be told.
  static std::string GetSystemLanguages();

  /// Adds the entries of a text resource, if it exists. Of a repeated key, the first entry holds.
  static void FillDictionary(std::string_view path, Dictionary& dict);
  /// The first dictionary that holds the key, or null.
  static const Dictionary* GetDictionaryByKey(std::string_view key,
                                              std::span<const Dictionary> list);

 private:
  // The steps of reading one line.
  static std::string_view RemoveComment(std::string_view line);
  static std::string_view GetKey(std::string_view line);
  static std::string_view GetValue(std::string_view line);
  static std::string EditSpecCharacter(std::string_view text);
};

}  // namespace orlo
