/*
 * Edits and classifies texts without keeping any state. The two replacing methods differ only in
 * the direction of their search and share `Replace`, while the full white space test steps through
 * the UTF-8 bytes with `IsSpaceAt`. The remaining tests work on single bytes or on a pattern.
 */
#include "framework/core/string_helpers.h"

#include <algorithm>
#include <regex>

namespace orlo {
namespace {

std::string Replace(std::string_view text, std::size_t at, std::string_view oldText,
                    std::string_view newText) {
  // Searching for an empty text succeeds with a valid position, so without this test `newText`
  // would be inserted there.
  if (oldText.empty() || at == text.npos) return std::string(text);
  std::string result(text);
  result.replace(at, oldText.size(), newText);
  return result;
}

/// The white space of Unicode, in UTF-8.
bool IsSpaceAt(std::string_view text, std::size_t& at) {
  // Each of these takes two or three bytes, so a match moves `at` past the whole character; on a
  // mismatch `at` stays put.
  static constexpr std::string_view kWide[] = {"\u0085", "\u00a0", "\u1680", "\u2000", "\u2001",
                                               "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                               "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                               "\u2029", "\u202f", "\u205f", "\u3000"};
  const char first = text[at];
  if (first == ' ' || (first >= '\t' && first <= '\r')) {
    ++at;
    return true;
  }
  for (const std::string_view space : kWide) {
    if (text.substr(at).starts_with(space)) {
      at += space.size();
      return true;
    }
  }
  return false;
}

}  // namespace

std::string StringHelper::ReplaceFirst(std::string_view p_text, std::string_view p_oldText,
                                       std::string_view p_newText) {
  return Replace(p_text, p_text.find(p_oldText), p_oldText, p_newText);
}

std::string StringHelper::ReplaceLast(std::string_view p_text, std::string_view p_oldText,
                                      std::string_view p_newText) {
  // Replacing "-" by "+" in "a-b-c" finds position 3 and gives "a-b+c".
  return Replace(p_text, p_text.rfind(p_oldText), p_oldText, p_newText);
}

bool StringHelper::IsUrl(std::string_view p_string) {
  std::string lower(p_string);
  // The `unsigned char` parameter matters: `std::tolower` is undefined for the negative values
  // that bytes above 127 can have as `char`.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("http://") != lower.npos || lower.find("https://") != lower.npos;
}

bool RegexUtils::IsValidEmail(std::string_view inputEmail) {
  const std::regex pattern(
      R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
  // The whole text must match, so surrounding spaces fail, as does a last part of more than four
  // letters.
  return std::regex_match(inputEmail.begin(), inputEmail.end(), pattern);
}

bool _String::IsNullOrWhiteSpace(std::string_view value) {
  for (std::size_t at = 0; at < value.size();) {
    if (!IsSpaceAt(value, at)) return false;
  }
  return true;
}

bool _String::IsNullOrEmptyOrWhiteSpace(std::string_view value) {
  return std::ranges::all_of(value, [](char c) { return c == ' '; });
}

std::string _String::RemoveLastWord(std::string_view value) {
  // "one two" becomes "one", but "one two " loses only its trailing space.
  const std::size_t last = value.rfind(' ');
  return std::string(last == value.npos ? value : value.substr(0, last));
}

}  // namespace orlo
