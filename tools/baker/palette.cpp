#include "baker/palette.h"

#include <algorithm>
#include <cctype>

namespace orlo::baker {
namespace {

/// Six lower-case digits, or nothing if `word` is no colour.
std::string CanonicalColour(std::string_view word) {
  if (!word.starts_with('#') || (word.size() != 4 && word.size() != 7)) return {};
  std::string digits;
  for (const unsigned char digit : word.substr(1)) {
    if (!std::isxdigit(digit)) return {};
    digits.append(word.size() == 4 ? 2 : 1, static_cast<char>(std::tolower(digit)));
  }
  return digits;
}

bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }

/// An id such as "bed" or "facade" reads like a colour; what stands before it tells them apart.
bool LeadsToId(std::string_view before) {
  return before.ends_with("url(") || before.ends_with("href=\"") || before.ends_with("href='");
}

}  // namespace

bool Palette::Add(std::string_view from, std::string to) {
  const std::string colour = CanonicalColour(from);
  if (!colour.empty()) replacements_[colour] = std::move(to);
  return !colour.empty();
}

std::string Palette::Recolour(std::string_view svg) const {
  std::string result;
  for (size_t hash; (hash = svg.find('#')) != svg.npos;) {
    const auto end = std::find_if_not(svg.begin() + hash + 1, svg.end(), IsNameCharacter);
    const std::string_view word(svg.begin() + hash, end);
    result += svg.substr(0, hash);
    const auto found = replacements_.find(CanonicalColour(word));
    result += found == replacements_.end() || LeadsToId(result) ? word : found->second;
    svg.remove_prefix(hash + word.size());
  }
  return result += svg;
}

}  // namespace orlo::baker
