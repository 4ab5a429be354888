#pragma once

#include <array>
#include <string_view>

namespace orlo {

/// The codes of the languages that the game offers, in the order in which the settings go round.
inline constexpr auto kLanguagesSupported = std::to_array<std::string_view>(
    {"zh", "ko", "ja", "es", "pt", "en", "ru", "de", "fr", "it", "ar", "beng", "hindi"});

/// The language that stands in wherever another lacks something.
inline constexpr std::string_view kBaseLanguage = "en";

/// Whether the game is spoken in this language, and not only written.
constexpr bool IsVoicedLanguage(std::string_view code) { return code == "en" || code == "ru"; }

}  // namespace orlo
