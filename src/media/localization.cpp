/*
 * Reads text files into dictionaries and answers keys from them. There are two lists of
 * dictionaries, one for the chosen language and one for English; setLanguageCode replaces the
 * first at each call and fills the second once. getLocalizedString searches the chosen list and
 * then, if allowed, the English one. Each line of a file passes through RemoveComment, GetKey,
 * GetValue and EditSpecCharacter, in that order.
 */
#include "media/localization.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/base/run_long.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "engine/render/label.h"
#include "media/languages.h"

namespace orlo {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

/// The system languages that the game can tell apart.
constexpr std::string_view kSystemLanguages[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
/// Other codes under which systems report some of them.
constexpr std::pair<std::string_view, std::string_view> kSystemLanguageAliases[] = {
    {"nb", "no"}, {"nn", "no"}, {"sr", "hr"}, {"bs", "hr"}, {"iw", "he"}, {"in", "id"}};

/// One dictionary a file; empty until a language is loaded.
using Dictionaries = std::vector<Localization::Dictionary>;

RunLong<Dictionaries> list_currentLangDictionary;
RunLong<Dictionaries> list_baseLangDictionary;

// Gives one dictionary for each name in filesName, in that order, even where a file is missing. A
// loaded list is therefore never empty, which lets empty() mean "not loaded yet". For "de" the
// first path is "Localization/de/popupsLocalizable-de".
Dictionaries LoadLanguage(std::string_view lang) {
  Dictionaries list;
  for (const std::string_view file : Localization::filesName) {
    Localization::FillDictionary(
        fmt::format("{0}/{1}/{2}-{1}", Localization::folderName, lang, file), list.emplace_back());
  }
  return list;
}

/// What stands between the first two double quotes.
std::string_view FirstQuoted(std::string_view text) {
  // A quote that is never closed counts as no text at all.
  const std::size_t open = text.find('"');
  const std::size_t close = open == kNotFound ? kNotFound : text.find('"', open + 1);
  return close == kNotFound ? "" : text.substr(open + 1, close - open - 1);
}

}  // namespace

void Localization::setLanguageCode(std::string_view lang) {
  if (list_baseLangDictionary->empty()) list_baseLangDictionary = LoadLanguage(kBaseLanguage);
  const std::string code = lang.empty() ? GetSystemLanguages() : std::string(lang);
  list_currentLangDictionary = LoadLanguage(code);
  Label::SetLanguage(code);  // Chinese, Japanese and Korean draw some characters differently.
}

std::string Localization::getLocalizedString(std::string_view key, bool useBaseLang) {
  // A text asked for before any language was chosen loads the system's language first.
  if (list_currentLangDictionary->empty()) setLanguageCode("");
  const Dictionary* dict = GetDictionaryByKey(key, *list_currentLangDictionary);
  if (!dict && useBaseLang) dict = GetDictionaryByKey(key, *list_baseLangDictionary);
  // The find cannot miss, since GetDictionaryByKey returns only a dictionary that holds the key.
  return dict ? dict->find(key)->second : std::string(kMissingText);
}

std::string Localization::GetSystemLanguages() {
  const std::string& language = Device::Language();
  // Aliases come first because their codes are not in kSystemLanguages: "nb" becomes "no" here,
  // but would read as English below.
  for (const auto& [alias, code] : kSystemLanguageAliases) {
    if (alias == language) return std::string(code);
  }
  // An undetermined language stays unnamed; one that the game cannot tell apart reads as English.
  if (language.empty()) return "";
  return std::ranges::count(kSystemLanguages, language) > 0 ? language : std::string(kBaseLanguage);
}

void Localization::FillDictionary(std::string_view path, Dictionary& dict) {
  const std::string text = Resources::Read(path, ".txt").value_or("");
  for (std::size_t begin = 0, end; begin < text.size(); begin = end + 1) {
    // The last line may lack a line break, hence the limit to the text's size. A "\r\n" yields an
    // empty line between its two characters, which has no key and is skipped.
    end = std::min(text.find_first_of("\r\n", begin), text.size());
    const std::string_view line = RemoveComment(std::string_view(text).substr(begin, end - begin));
    const std::string_view key = GetKey(line);
    if (!key.empty()) dict.emplace(key, EditSpecCharacter(GetValue(line)));
  }
}

const Localization::Dictionary* Localization::GetDictionaryByKey(std::string_view key,
                                                                 std::span<const Dictionary> list) {
  for (const Dictionary& dict : list) {
    if (dict.contains(key)) return &dict;
  }
  return nullptr;
}

std::string_view Localization::RemoveComment(std::string_view line) {
  return line.substr(0, line.find("//"));
}

std::string_view Localization::GetKey(std::string_view line) { return FirstQuoted(line); }

std::string_view Localization::GetValue(std::string_view line) {
  // The search starts at the line's first equals sign, so a key must not contain one.
  const std::size_t equals = line.find('=');
  return equals == kNotFound ? "" : FirstQuoted(line.substr(equals));
}

std::string Localization::EditSpecCharacter(std::string_view text) {
  std::string edited(text);
  for (const auto& [escape, meaning] : {std::pair{"\\n", "\n"}, {"\\t", "\t"}}) {
    // The position need not move on after a replacement: what now stands there is a line break or
    // a tab, which cannot begin another escape.
    for (std::size_t at = 0; (at = edited.find(escape, at)) != kNotFound;) {
      edited.replace(at, 2, meaning);
    }
  }
  return edited;
}

}  // namespace orlo
